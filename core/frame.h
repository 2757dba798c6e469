// The layers that every operation with a ticket goes through, from the top down.
#pragma once

#include "core/call.h"

namespace pcat {

// On the caller's thread: checks the handle, starts the chain's nonblocking function on a worker
// and, for a call without a ticket, waits for it.
TessoraResult outer_wrapper(Call &call, const Chain &chain);

// On the worker: takes over the argument block and runs the retry layer.
TessoraResult nonblocking_function(const Operation &operation, const Chain &chain, void *block);

inline TessoraResult retry_layer(Call &call, const Chain &chain) {
    return call.operation.contract.retry(call, chain.blocking);
}

inline TessoraResult blocking_layer(Call &call, const Chain &chain) {
    return chain.blocking(call);
}

// The two blocking layers that the frame itself has.
TessoraResult ask_service_then_provider(Call &call);
TessoraResult call_service(Call &call);

// Runs `physical` through its operation's physical chain, as a blocking call made for `call`.
TessoraResult run_physical_chain(Call &call, Call physical);

bool goes_in_process(const Call &call);
TessoraResult call_in_process(const Call &call);

// The handle's argument-copy switch. A value other than 0 and 1 is reported to the core's trace.
int32 read_copy_switch(const Call &call);

} // namespace pcat
