// PPD keys and values.
#include "core/declare.h"

#include <pcat/printer.h>

using namespace pcat;

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_getPPDKeys,
    ((out::Strings, vecPPDKeys, numKeys),
     (inout::Count, numKeys)),
    .request = "%0*n%O",
    .reply = "%n%0n%0n@08*s",
    .copy = "%08n%O",
    .lookup_fingerprint = "f144b630f98143500fa41d58f025b5ef",
    .call_fingerprint = "77520d960945c47d9d19a39bdae31523",
    .provider = &fpPC_H_getPPDKeys)

PCAT_FALLBACK_OPERATION(
    PCAT_getPPDValues,
    ((in::Int32, MID),
     (out::Strings, vecPPDValues, numVals),
     (inout::Count, numVals)),
    .request = "%0*n%O%n",
    .reply = "%n%0n%0n@08*s",
    .copy = "%08n%O%8n",
    .lookup_fingerprint = "8913879dca6b55b16dd1bdb13da86672",
    .call_fingerprint = "66a62390d0752e243cb292816dbab18b",
    .provider = &fpPC_H_getPPDValues)

PCAT_SERVICE_OPERATION(
    PCAT_getDefaultPPDEntry,
    ((out::Int32, fmid),
     (out::Int32, mid),
     (out::String, pageSizePPDValue)),
    .request = "%O%O%O",
    .reply = "%n%08s%0n%0n",
    .copy = "%O%O%O",
    .lookup_fingerprint = "6b99d39b85c14abfeb3844d3af131a01",
    .call_fingerprint = "5737a770c77f295fe09a788d2e19be05")

PCAT_FALLBACK_OPERATION(
    PCAT_getPPDValuesFromPCValues,
    ((in::Strings, pcKeysVec, pcCount),
     (in::Strings, pcValuesVec, pcCount),
     (in::Int32, pcCount),
     (out::Strings, ppdKeysVec, ppdCount),
     (out::Strings, ppdValuesVec, ppdCount),
     (out::Int32, ppdCount)),
    .request = "%O%O%O%n%0n@0s%0n@0s",
    .reply = "%n%0n%0n@08*s%0n@08*s",
    .copy = "%O%O%O%8n%0n@08s%0n@08s",
    .lookup_fingerprint = "7fd80e9f7097d9498404f37d465792b3",
    .call_fingerprint = "8080859a072283e57ee64e7f21264082",
    .provider = &fpPC_H_GetPPDValuesFromPCValues)
