// From a reply's bytes to the caller's outputs.
#pragma once

#include "core/call.h"

namespace pcat {

// Returns the call's result. The outputs get the whole reply, or stay as they were.
TessoraResult deliver_reply(const Call &call, CodecSettings settings, const char *reply);

} // namespace pcat
