// Small tools that the whole core uses.
#pragma once

#include <lumocore.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>
#include <type_traits>
#include <utility>

namespace lumo {

using Clock = std::chrono::steady_clock;
using Deadline = Clock::time_point;
inline constexpr Deadline no_deadline = Deadline::max();

inline Deadline deadline_in(int32 seconds) {
    return seconds > 0 ? Clock::now() + std::chrono::seconds(seconds) : no_deadline;
}

struct Free {
    void operator()(void *block) const { std::free(block); }
};
using HeapBytes = std::unique_ptr<char, Free>;

// Resizes `block`, or leaves it as it is and returns false.
[[nodiscard]] inline bool resize(HeapBytes &block, size_t size) {
    char *old = block.release();
    auto *resized = static_cast<char *>(std::realloc(old, size));
    block.reset(resized ? resized : old);
    return resized != nullptr;
}

// The process's one T. It is never destroyed, because our threads may outlive main().
template <class T>
T &immortal() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T *const instance = new (storage) T;
    return *instance;
}

// Access to the fields of the public C records, which other threads read and write.
template <class T>
T load_field(T &field) {
    return std::atomic_ref(field).load(std::memory_order_acquire);
}

template <class T>
void store_field(T &field, std::type_identity_t<T> value) {
    std::atomic_ref(field).store(value, std::memory_order_release);
}

// Runs `body` and turns an exception into a result, since our callers are C.
template <class Body>
TessoraResult without_exceptions(Body body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc &) {
        return TESSORA_RESULT_OUT_OF_MEMORY;
    } catch (...) {
        return TESSORA_RESULT_SYSTEM_ERROR;
    }
}

// Starts a thread that takes none of the application's signals, except for its own faults.
template <class Body>
std::thread start_thread(Body body) {
    struct BlockedSignals {
        BlockedSignals() {
            sigset_t blocked;
            sigfillset(&blocked);
            for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS})
                sigdelset(&blocked, fault);
            pthread_sigmask(SIG_BLOCK, &blocked, &previous);
        }
        ~BlockedSignals() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }
        sigset_t previous{};
    } const inherited_by_the_thread;
    return std::thread(std::move(body));
}

} // namespace lumo
