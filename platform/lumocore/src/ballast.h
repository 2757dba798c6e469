// Keeps the memory of the last large reply with the allocator for a few seconds.
//
// When an application releases a large reply, the allocator hands the emptied regions of its heap
// back to the system, and the next reply faults every page in again. That can cost several times
// what decoding does. A few blocks left in use among the reply's prevent it, and need no change to
// the allocator's settings, which are the application's.
#pragma once

#include "support.h"

namespace lumo {

class Ballast {
public:
    // Takes over a block that was allocated in the course of a large decode.
    void add(void *block) { blocks_ = new (block) Block{blocks_}; }

    // Takes the place of the ballast that was kept before.
    void keep() {
        expiry_ = Clock::now() + lifetime;
        release(kept_.exchange(std::exchange(blocks_, nullptr)));
    }

    // For those who pass by anyway: every decode, and a worker that retires.
    static void drop_if_expired() {
        if (kept_.load(std::memory_order_relaxed) && Clock::now() > expiry_.load())
            release(kept_.exchange(nullptr));
    }

private:
    struct Block {
        Block *next;
    };

    static void release(Block *blocks) {
        while (blocks)
            std::free(std::exchange(blocks, blocks->next));
    }

    static constexpr std::chrono::seconds lifetime{5};
    static inline constinit std::atomic<Block *> kept_{nullptr};
    static inline constinit std::atomic<Deadline> expiry_{};

    Block *blocks_ = nullptr;
};

} // namespace lumo
