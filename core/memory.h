// Owning pointers for the two heaps that the interface names, and the copies that records share.
#pragma once

#include <pcat/common.h>

#include <cstdlib>
#include <memory>

namespace pcat {

struct CoreFree {
    void operator()(void *block) const { tessora_core_free(block); }
};
template <class T>
using CoreOwned = std::unique_ptr<T, CoreFree>;

struct SystemFree {
    void operator()(void *block) const { std::free(block); }
};
template <class T>
using SystemOwned = std::unique_ptr<T, SystemFree>;

// `count` zeroed values from the core, or NULL. The count must be positive.
template <class T>
T *allocate_zeroed(int32 count = 1) {
    return static_cast<T *>(tessora_core_calloc(static_cast<size_t>(count), sizeof(T)));
}

// NULL if there is nothing to copy, or no memory for the list. A string that cannot be copied
// becomes a NULL entry.
inline char **copy_strings(char *const *strings, int32 count) {
    char **copy = strings && count > 0 ? allocate_zeroed<char *>(count) : nullptr;
    for (int32 i = 0; copy && i < count; ++i)
        copy[i] = tessora_core_strdup(strings[i]);
    return copy;
}

} // namespace pcat
