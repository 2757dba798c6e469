// The system's configuration.
#include "core/declare.h"

#include <pcat/color.h>

using namespace pcat;

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_getSysConfigProperty,
    ((in::String, property_name),
     (out::String, value)),
    .request = "%O%0s",
    .reply = "%n%08s",
    .copy = "%O%08s",
    .lookup_fingerprint = "6932b11f7e802327f4d26143b5174713",
    .call_fingerprint = "f9f287b6e72e1906e6722f56308bd31a",
    .provider = &fpPC_H_GetSysConfigProperty)
