#include "heap.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

#include <dlfcn.h>
#include <pthread.h>

#ifdef __SANITIZE_ADDRESS__
#define NEXT(function) __interceptor_##function
#else
#define NEXT(function) __libc_##function
#endif

// These run before a sanitizer has set itself up, so it must keep out of them.
#define UNINSTRUMENTED __attribute__((no_sanitize("address", "undefined")))

namespace {

size_t made = 0;
size_t doomed = 0;
bool fired = false;
thread_local bool exempt = false;

UNINSTRUMENTED bool must_fail() {
    if (exempt)
        return false;
    const size_t number = __atomic_add_fetch(&made, 1, __ATOMIC_SEQ_CST);
    if (number != __atomic_load_n(&doomed, __ATOMIC_SEQ_CST))
        return false;
    __atomic_store_n(&fired, true, __ATOMIC_SEQ_CST);
    errno = ENOMEM;
    return true;
}

} // namespace

namespace pcat::test::heap {

size_t allocations() {
    return std::atomic_ref(made);
}

void fail_allocation(size_t nth) {
    std::atomic_ref(fired).store(false);
    std::atomic_ref(doomed).store(allocations() + nth);
}

bool failure_has_fired() {
    return std::atomic_ref(fired);
}

bool disarm() {
    std::atomic_ref(doomed).store(0);
    return failure_has_fired();
}

} // namespace pcat::test::heap

#pragma GCC visibility push(default)
extern "C" {

// NOLINTBEGIN(bugprone-reserved-identifier)
void *NEXT(malloc)(size_t);
void *NEXT(calloc)(size_t, size_t);
void *NEXT(realloc)(void *, size_t);
// NOLINTEND(bugprone-reserved-identifier)

UNINSTRUMENTED void *malloc(size_t size) noexcept {
    return must_fail() ? nullptr : NEXT(malloc)(size);
}

UNINSTRUMENTED void *calloc(size_t count, size_t size) noexcept {
    return must_fail() ? nullptr : NEXT(calloc)(count, size);
}

UNINSTRUMENTED void *realloc(void *block, size_t size) noexcept {
    return must_fail() ? nullptr : NEXT(realloc)(block, size);
}

// AddressSanitizer calls this in every new thread, and dies if it fails.
UNINSTRUMENTED int pthread_getattr_np(pthread_t thread, pthread_attr_t *attributes) noexcept {
    exempt = true;
    const auto next = reinterpret_cast<decltype(&pthread_getattr_np)>(dlsym(RTLD_NEXT, __func__));
    const int error = next(thread, attributes);
    exempt = false;
    return error;
}

} // extern "C"

#ifdef __SANITIZE_ADDRESS__ // whose own operator new does not go through malloc
void *operator new(size_t size) {
    if (void *block = malloc(size))
        return block;
    throw std::bad_alloc();
}
void *operator new(size_t size, const std::nothrow_t &) noexcept {
    return malloc(size);
}
void operator delete(void *block) noexcept {
    free(block);
}
void operator delete(void *block, size_t) noexcept {
    free(block);
}
#endif
#pragma GCC visibility pop
