// Reading one entry, or all of them.
#include "core/declare.h"
#include "ops/queries/display_rows.h"

#include <pcat/queries.h>

using namespace pcat;

namespace {

// The provider takes the two counts before the names and the rows.
TessoraResult database_from_provider(Call &call) {
    const auto [handle, langCode, vecMIDs, vecRowStatus, columnNames, displayRows, numRows,
                numColumns, ticket] = call.arguments(PCAT_getPCDataBase);
    return call_provider(fpPC_H_GetPCDataBase, handle, langCode, vecMIDs, vecRowStatus, numRows,
                         numColumns, columnNames, displayRows);
}

} // namespace

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_getRowForMID,
    ((in::Int32, MID),
     (in::String, langCode),
     (in::Strings, vecColInternalNames, numColumns),
     (out::Strings, vecDisplayVals, numColumns),
     (inout::Count, numColumns)),
    .request = "%0*n%O%0n@0s%0s%n",
    .reply = "%n%0n%0n@08*s",
    .copy = "%08n%O%0n@08s%08s%8n",
    .lookup_fingerprint = "2c2fb8d7882320afa212302b93651ab4",
    .call_fingerprint = "23d48012393b3f571e87db56e9c47737",
    .provider = &fpPC_H_getRowForMID)

PCAT_FALLBACK_OPERATION(
    PCAT_getInternalValueForMID,
    ((in::Int32, MID),
     (in::String, columnName),
     (out::String, internalVal)),
    .request = "%O%0s%n",
    .reply = "%n%08s",
    .copy = "%O%08s%8n",
    .lookup_fingerprint = "f77d0f7a6ebd2681d526b64b3b59307b",
    .call_fingerprint = "04dded0b42e5ffd5b8c756f710e37b6f",
    .provider = &fpPC_H_getInternalValueForMID)

PCAT_FALLBACK_OPERATION(
    PCAT_getAllRows,
    ((in::String, langCode),
     (in::Strings, vecInternalColNames, numColumns),
     (in::Int32, numColumns),
     (out::Int32s, vecMIDs, numMIDs),
     (out::Strings, vecNames, numMIDs),
     (out::Records<PC_DisplayRow>, displayRows, numMIDs),
     (out::Int32, numMIDs)),
    .request = "%O%O%O%O%n%0n@0s%0s",
    .reply = "%n%0n%0n@8{%0n@08*s%0n@8n",
    .copy = "%O%O%O%O%8n%0n@08s%08s",
    .lookup_fingerprint = "291f6ce8ce0d35427afbe5ff18bef5de",
    .call_fingerprint = "e8c6720a0b7a6731f944a2b560882c0b",
    .provider = &fpPC_H_getAllRows)

PCAT_FALLBACK_OPERATION(
    PCAT_getAllRowsEx,
    ((in::String, langCode),
     (in::Strings, vecInternalColNames, numColumns),
     (in::Int32, numColumns),
     (out::Int32s, vecMIDs, numMIDs),
     (out::Strings, vecNames, numMIDs),
     (out::Strings, vecPPDPageSizes, numMIDs),
     (out::Records<PC_DisplayRow>, displayRows, numMIDs),
     (out::Int32, numMIDs)),
    .request = "%O%O%O%O%O%n%0n@0s%0s",
    .reply = "%n%0n%0n@8{%0n@08*s%0n@08*s%0n@8n",
    .copy = "%O%O%O%O%O%8n%0n@08s%08s",
    .lookup_fingerprint = "f7983cb543504ffe5e4ab5a66d6035dc",
    .call_fingerprint = "f497bcb1fa61abed989fa327ed948e69",
    .provider = &fpPC_H_getAllRowsEx)

PCAT_FALLBACK_OPERATION(
    PCAT_getPCDataBase,
    ((in::String, langCode),
     (out::Int32s, vecMIDs, numRows),
     (out::Statuses, vecRowStatus, numRows),
     (out::Strings, columnNames, numColumns),
     (out::Records<PC_DisplayRow>, displayRows, numRows),
     (out::Int32, numRows),
     (out::Int32, numColumns)),
    .request = "%O%O%O%O%O%O%0s",
    .reply = "%n%0n%0n%0n@8{%0n@08*s%0n@8n%0n@8n",
    .copy = "%O%O%O%O%O%O%08s",
    .lookup_fingerprint = "544edbe499b26896c8dc8866a3080602",
    .call_fingerprint = "cfad9cdcc256d27a7f2d962c58add4b3",
    .local_fallback = database_from_provider)

PCAT_SERVICE_OPERATION(
    PCAT_getPCDataBaseEx,
    ((in::String, langCode),
     (out::Int32s, vecMIDs, numRows),
     (out::Statuses, vecRowStatus, numRows),
     (out::Strings, columnNames, numColumns),
     (out::Records<PC_DisplayRow>, displayRows, numRows),
     (out::Int32, numRows),
     (out::Int32, numColumns)),
    .request = "%O%O%O%O%O%O%0s",
    .reply = "%n%0n%0n%0n@8{%0n@08*s%0n@8n%0n@8n",
    .copy = "%O%O%O%O%O%O%08s",
    .lookup_fingerprint = "f4262a549aa13f4026868f325d9d6d51",
    .call_fingerprint = "d88db9ba4621b01d603127d35ee1ad40")
