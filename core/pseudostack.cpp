#include "core/pseudostack.h"

namespace pcat::pseudostack {
namespace {

// Calls visit(variable, offset, width) for each slot, and returns the block's length.
template <class AnyCall, class Visit>
int32 for_each_slot(int32 &length, AnyCall &call, Extras &extras, Visit visit) {
    size_t offset = 0;
    const auto slot = [&](auto *variable, size_t width) {
        visit(variable, offset, width);
        offset += width;
    };
    void *reserved = nullptr;
    slot(&length, sizeof length);
    slot(&reserved, sizeof reserved);
    for (size_t i = 0; i < call.operation.parameters.size(); ++i)
        slot(call.values[i].address(), call.operation.parameters[i].kind->width());
    slot(&extras.copy_buffer, sizeof extras.copy_buffer);
    slot(&extras.call_id, sizeof extras.call_id);
    return static_cast<int32>(offset);
}

} // namespace

SystemOwned<std::byte> pack(const Call &call, Extras extras) {
    int32 length = 0;
    length = for_each_slot(length, call, extras, [](const void *, size_t, size_t) {});
    SystemOwned<std::byte> block(
        static_cast<std::byte *>(std::malloc(static_cast<size_t>(length))));
    if (block) {
        for_each_slot(length, call, extras, [&](const void *variable, size_t offset, size_t width) {
            std::memcpy(block.get() + offset, variable, width);
        });
    }
    return block;
}

Extras unpack(SystemOwned<std::byte> block, Call &call) {
    Extras extras;
    int32 stored_length = 0;
    const int32 length = for_each_slot(stored_length, call, extras,
                                       [&](void *variable, size_t offset, size_t width) {
                                           std::memcpy(variable, block.get() + offset, width);
                                       });
    if (length != stored_length)
        tessora_trace("ERROR: pseudostack overflow (%d != %d) for %s\n", length, stored_length,
                      call.operation.name);
    return extras;
}

} // namespace pcat::pseudostack
