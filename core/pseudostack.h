// The argument block in which a call travels from its outer wrapper to a worker.
//
// Its slots are packed without gaps: the length (int32), a reserved pointer, each parameter at its
// own width, the copy buffer (a pointer) and the call id (int32).
#pragma once

#include "core/call.h"
#include "core/memory.h"

namespace pcat::pseudostack {

// The slots beside the parameters.
struct Extras {
    char *copy_buffer = nullptr;
    int32 call_id = 0;
};

// Empty if there is no memory.
SystemOwned<std::byte> pack(const Call &call, Extras extras);

// Fills in the call's values.
Extras unpack(SystemOwned<std::byte> block, Call &call);

} // namespace pcat::pseudostack
