// What an attribute accepts, and what its values are called.
#include "core/declare.h"

#include <pcat/values.h>

using namespace pcat;

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_validateAttribute,
    ((in::String, attrName),
     (in::String, attrValue),
     (out::Boolean, result)),
    .request = "%O%0s%0s",
    .reply = "%n%0b",
    .copy = "%O%08s%08s",
    .lookup_fingerprint = "557a09510ee5e88cbb7eb63742150fd4",
    .call_fingerprint = "11dba78becb9483510ceea3785c46ec7",
    .provider = &fpPC_H_ValidateAttribute)

PCAT_FALLBACK_OPERATION(
    PCAT_getXSDType,
    ((in::String, attrName),
     (out::Int32, xsdType)),
    .request = "%O%0s",
    .reply = "%n%0n",
    .copy = "%O%08s",
    .lookup_fingerprint = "7d4d885cef5422fbff6d1f88454730ef",
    .call_fingerprint = "67dcd54464567c99196cf04001559875",
    .provider = &fpPC_H_GetXSDType)

PCAT_FALLBACK_OPERATION(
    PCAT_getEnumeration,
    ((in::String, langCode),
     (in::String, attrName),
     (out::Strings, values, valueCount),
     (out::Int32, valueCount)),
    .request = "%O%O%0s%0s",
    .reply = "%n%0n%0n@08*s",
    .copy = "%O%O%08s%08s",
    .lookup_fingerprint = "1307edb57341fab56dc1e4b7ca405d4a",
    .call_fingerprint = "389ccbe58f65dafee19f5c2b5db39475",
    .provider = &fpPC_H_GetEnumeration)

PCAT_FALLBACK_OPERATION(
    PCAT_getLocalizedString,
    ((in::String, langCode),
     (in::String, attribName),
     (in::String, attribValue),
     (out::String, localizedStr)),
    .request = "%O%0s%0s%0s",
    .reply = "%n%08s",
    .copy = "%O%08s%08s%08s",
    .lookup_fingerprint = "e16340fdc9151cb37e5a909a05279134",
    .call_fingerprint = "d33b2206d820dc5de4b60b052e1742ab",
    .provider = &fpPC_H_GetLocalizedString)
