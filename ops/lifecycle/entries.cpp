// Adding, cloning and deleting entries.
#include "core/declare.h"

#include <pcat/lifecycle.h>

using namespace pcat;

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_addNew,
    ((in::String, langCode),
     (in::Strings, pcKeysVec, pcCount),
     (in::Strings, pcValuesVec, pcCount),
     (in::Int32, pcCount),
     (in::Strings, ppdKeysVec, ppdCount),
     (in::Strings, ppdValuesVec, ppdCount),
     (in::Int32, ppdCount),
     (in::Boolean, withDefault),
     (in::Boolean, syncServer),
     (out::Int32, mid)),
    .request = "%O%b%b%n%0n@0s%0n@0s%n%0n@0s%0n@0s%0s",
    .reply = "%n%0n",
    .copy = "%O%8b%8b%8n%0n@08s%0n@08s%8n%0n@08s%0n@08s%08s",
    .lookup_fingerprint = "84d398b04df0ff6cf1cba18c5b1d0da3",
    .call_fingerprint = "10ad8f2106c1b6dcb01377585bb374a7",
    .provider = &fpPC_H_AddNew)

PCAT_FALLBACK_OPERATION(
    PCAT_cloneRow,
    ((in::Int32, MID),
     (out::Int32, newMID)),
    .request = "%O%n",
    .reply = "%n%0n",
    .copy = "%O%8n",
    .lookup_fingerprint = "3f601933b5e59c8d75799b6784cb47b3",
    .call_fingerprint = "2e0d6323058e6a41e74f492d5e326cc4",
    .provider = &fpPC_H_CloneRow)

PCAT_FALLBACK_OPERATION(
    PCAT_deleteRow,
    ((in::Int32, MID),
     (in::Boolean, syncServer)),
    .request = "%b%n",
    .reply = "%n",
    .copy = "%8b%8n",
    .lookup_fingerprint = "dd884b2004308309cb4fc3c18d63bf39",
    .call_fingerprint = "07f7c7076184fbb861f7c9261df85331",
    .provider = &fpPC_H_DeleteRow)
