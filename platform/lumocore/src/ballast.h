// Keeps the memory of the last large reply with the allocator for a few seconds.
//
// When an application releases a large reply, the allocator hands the emptied end of its heap back
// to the system, and the next reply faults every page in again. That costs several times what
// decoding does. One block left in use at that end prevents it, and needs no change to the
// allocator's settings, which are the application's.
#pragma once

#include "support.h"

namespace lumo {

class Ballast {
public:
    // `block` was allocated near the end of a large decode. It takes the place of the one before.
    static void keep(void *block) {
        expiry_ = Clock::now() + lifetime;
        std::free(block_.exchange(block));
    }

    // For those who pass by anyway: every decode, and a worker that retires.
    static void drop_if_expired() {
        if (block_.load(std::memory_order_relaxed) && Clock::now() > expiry_.load())
            std::free(block_.exchange(nullptr));
    }

private:
    static constexpr std::chrono::seconds lifetime{5};
    static inline constinit std::atomic<void *> block_{nullptr};
    static inline constinit std::atomic<Deadline> expiry_{};
};

} // namespace lumo
