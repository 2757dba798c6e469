// The frame's view of a handle, whose fields the core and other callers change under it.
#pragma once

#include <pcat/common.h>

#include <atomic>

namespace pcat {

template <class T>
T load_field(T &field) {
    return std::atomic_ref(field).load(std::memory_order_acquire);
}

inline bool is_valid(TessoraServerHandle *handle) {
    return handle && load_field(handle->self) == handle;
}

// NULL if the handle is not valid, or has no extension.
inline TessoraHandleExtension *extension_of(TessoraServerHandle *handle) {
    return is_valid(handle) ? tessora_get_tshx(handle) : nullptr;
}

// A setting of a handle's extension. Without an extension, everything is off.
template <class T>
T setting_of(TessoraServerHandle *handle, T TessoraHandleExtension::*setting) {
    TessoraHandleExtension *extension = extension_of(handle);
    return extension ? load_field(extension->*setting) : T{};
}

inline bool is_connected(TessoraServerHandle &handle) {
    return load_field(handle.connection_id) > 0 &&
           setting_of(&handle, &TessoraHandleExtension::connection_down) == 0;
}

inline void note_operation(TessoraServerHandle &handle, const char *name) {
    std::atomic_ref(handle.current_operation).store(name, std::memory_order_relaxed);
}

} // namespace pcat
