// Reading and writing the values of one entry.
#include "core/declare.h"

#include <pcat/values.h>

using namespace pcat;

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_getPCValue,
    ((in::String, langCode),
     (in::Int32, MID),
     (in::String, fieldName),
     (out::String, value)),
    .request = "%O%0s%n%0s",
    .reply = "%n%08s",
    .copy = "%O%08s%8n%08s",
    .lookup_fingerprint = "0bf5021a96c29162554093bf9e2ff900",
    .call_fingerprint = "df6489866beddff36de5ce89b30ba248",
    .provider = &fpPC_H_GetPCValue)

PCAT_FALLBACK_OPERATION(
    PCAT_getPCValues,
    ((in::String, langCode),
     (in::Int32, MID),
     (out::Strings, columnNames, columnCount),
     (out::Strings, columnValues, columnCount),
     (out::Int32, columnCount)),
    .request = "%O%O%O%n%0s",
    .reply = "%n%0n%0n@08*s%0n@08*s",
    .copy = "%O%O%O%8n%08s",
    .lookup_fingerprint = "46d1d5468656a6afd3986fddaf85c8f3",
    .call_fingerprint = "bd4761180cfb3b19496aff515b71340c",
    .provider = &fpPC_H_GetPCValues)

PCAT_FALLBACK_OPERATION(
    PCAT_putPCValue,
    ((in::String, langCode),
     (in::Int32, MID),
     (in::String, fieldName),
     (in::String, value)),
    .request = "%0s%0s%n%0s",
    .reply = "%n",
    .copy = "%08s%08s%8n%08s",
    .lookup_fingerprint = "03eecab9ed1025615d04a8ae11a7e0ce",
    .call_fingerprint = "cc1402addf2ee8ae5c33ef72e7201817",
    .provider = &fpPC_H_PutPCValue)

PCAT_SERVICE_OPERATION(
    PCAT_putPCValues,
    ((in::String, langCode),
     (in::Int32, ID),
     (in::Strings, fieldNames, count),
     (in::Strings, values, count),
     (in::Int32, count)),
    .request = "%n%0n@0s%0n@0s%n%0s",
    .reply = "%n",
    .copy = "%8n%0n@08s%0n@08s%8n%08s",
    .lookup_fingerprint = "7361e31ac84f89a2218119ad67721987",
    .call_fingerprint = "073e72384f5da6cc05cda3dc94dda5ec")

PCAT_FALLBACK_OPERATION(
    PCAT_getPCRowStatus,
    ((in::Int32, MID),
     (out::Status, row_status)),
    .request = "%O%n",
    .reply = "%n%0n",
    .copy = "%O%8n",
    .lookup_fingerprint = "e12055b74a5219204dc32e180fbba080",
    .call_fingerprint = "f3628766ebd6e08e1e4e00b35ec3bd16",
    .provider = &fpPC_H_GetPCRowStatus)
