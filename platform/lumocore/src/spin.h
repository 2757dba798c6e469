// Waking a parked thread costs about as much as a whole round trip over a socket. These two avoid
// parking when the wait is likely to be short.
#pragma once

#include "support.h"

#include <mutex>

namespace lumo {

// Waits a little for `ready()`, yielding so that whoever makes it true can use this CPU.
template <class Predicate>
bool spin_until(Predicate ready) {
    using namespace std::chrono_literals;
    constexpr auto patience = 60us;
    // On a busy machine a yield gives a stranger a whole time slice, where a parked thread would
    // be woken at once. So after one slow yield this thread parks straight away for a while.
    constexpr auto slow_yield = 500us;
    constexpr int rest_per_time_lost = 20;
    thread_local Deadline resting_until{};

    const auto start = Clock::now();
    if (start < resting_until)
        return ready();
    while (!ready()) {
        std::this_thread::yield();
        const auto now = Clock::now();
        if (now - start > slow_yield)
            resting_until = now + std::min<Clock::duration>((now - start) * rest_per_time_lost, 1s);
        if (now - start > patience)
            return ready();
    }
    return true;
}

// For a mutex that is only ever held for a moment.
inline std::unique_lock<std::mutex> lock_eagerly(std::mutex &mutex) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        if (mutex.try_lock())
            return {mutex, std::adopt_lock};
    }
    if (spin_until([&] { return mutex.try_lock(); }))
        return {mutex, std::adopt_lock};
    return std::unique_lock(mutex);
}

} // namespace lumo
