// Reading one tray, or all of them.
#include "core/declare.h"
#include "ops/queries/display_rows.h"
#include "ops/trays/tray_records.h"

#include <pcat/trays.h>

using namespace pcat;

namespace {

// The provider takes the count before the rows.
TessoraResult trays_from_provider(Call &call) {
    const auto [handle, langCode, trays, rows, count, ticket] =
        call.arguments(PCAT_getAllTrayInfoEx);
    return call_provider(fpPC_H_GetAllTrayInfoEx, handle, langCode, trays, count, rows);
}

} // namespace

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_getAllTrayInfo,
    ((in::String, langCode),
     (out::RecordList<PC_TrayInfo>, pcTrayInfo, pcTrayInfoCount),
     (out::Int32, pcTrayInfoCount)),
    .request = "%O%O%0s",
    .reply = "%n%0n%0n@08**{",
    .copy = "%O%O%08s",
    .lookup_fingerprint = "463c20952700777e70ea21a727fc32d9",
    .call_fingerprint = "c6a6622ad85d92225c7c94db2ea5f8e5",
    .provider = &fpPC_H_GetAllTrayInfo)

PCAT_FALLBACK_OPERATION(
    PCAT_getAllTrayInfoEx,
    ((in::String, langCode),
     (out::RecordList<PC_TrayInfo>, pcTrayInfo, pcTrayInfoCount),
     (out::Records<PC_DisplayRow>, displayRows, pcTrayInfoCount),
     (out::Int32, pcTrayInfoCount)),
    .request = "%O%O%O%0s",
    .reply = "%n%0n%0n@8{%0n@08**{",
    .copy = "%O%O%O%08s",
    .lookup_fingerprint = "da7b608cf4da146d977d2afc77c7e32b",
    .call_fingerprint = "d42a75835d4700828abeb5ffaad90999",
    .local_fallback = trays_from_provider)

// clang-format on

namespace {

// The fallback of the two newer lists: gets the list in the first version, from the service or else
// from the provider, and converts it. The rows and the count go straight to the caller.
template <auto operation, class Tray, void (*convert)(Tray **, PC_TrayInfo *)>
TessoraResult convert_older_list(Call &call) {
    const auto [handle, langCode, trays, rows, callers_count, ticket] = call.arguments(operation);
    PC_TrayInfo **older = nullptr;
    int32 own_count = 0;
    int32 *count = callers_count ? callers_count : &own_count;

    Call older_call(PCAT_getAllTrayInfoEx_operation, handle, langCode, &older, rows, count, ticket);
    TessoraResult result = run_physical_chain(call, older_call);
    if (result == TESSORA_RESULT_FUNCTION_NOT_AVAILABLE)
        result = trays_from_provider(older_call);

    // A list is converted even with an error. Success never leaves the caller's variable unset.
    auto *list = reinterpret_cast<Tray ***>(trays);
    if (list && older && *count > 0) {
        *list = static_cast<Tray **>(tessora_calloc(static_cast<size_t>(*count), sizeof(Tray *)));
        for (int32 i = 0; *list && i < *count; ++i)
            convert(&(*list)[i], older[i]);
        if (!*list && result == TESSORA_RESULT_OK)
            result = TESSORA_RESULT_OUT_OF_MEMORY;
    } else if (list && result == TESSORA_RESULT_OK) {
        *list = nullptr;
    }
    if (older)
        vexa_blocking_PCAT_freeTrayInfo(older, *count);
    return result;
}

} // namespace

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_getAllTrayInfoV2,
    ((in::String, langCode),
     (out::RecordList<PC_TrayInfoEx>, pcTrayInfo, pcTrayInfoCount),
     (out::Records<PC_DisplayRow>, displayRows, pcTrayInfoCount),
     (out::Int32, pcTrayInfoCount)),
    .request = "%O%O%O%0s",
    .reply = "%n%0n%0n@8{%0n@08**{",
    .copy = "%O%O%O%08s",
    .lookup_fingerprint = "8b80bc58d9e9a578aa1aa48eba71a4f3",
    .call_fingerprint = "2e24b7692568ebea7b093c2baf7c6d1b",
    .local_fallback = convert_older_list<PCAT_getAllTrayInfoV2, PC_TrayInfoEx,
                                         PC_convert_PCTrayInfo_to_PCTrayInfoEx>)

PCAT_FALLBACK_OPERATION(
    PCAT_getAllPCATTrayInfo,
    ((in::String, langCode),
     (out::RecordList<PCATTrayInfo>, pcTrayInfo, pcTrayInfoCount),
     (out::Records<PC_DisplayRow>, displayRows, pcTrayInfoCount),
     (out::Int32, pcTrayInfoCount)),
    .request = "%O%O%O%0s",
    .reply = "%n%0n%0n@8{%0n@08**{",
    .copy = "%O%O%O%08s",
    .lookup_fingerprint = "3beca7c48034cb456fd577a16750da25",
    .call_fingerprint = "449a1075ab6bf159d935e42d85e936e8",
    .local_fallback = convert_older_list<PCAT_getAllPCATTrayInfo, PCATTrayInfo,
                                         PC_convert_PCTrayInfo_to_PCATTrayInfo>)

PCAT_SERVICE_OPERATION(
    PCAT_getTrayInfoEx,
    ((in::String, langCode),
     (in::Int32, tray_num),
     (out::Record<PC_TrayInfoEx>, pcTrayInfo),
     (out::Record<PC_DisplayRow>, displayRows)),
    .request = "%O%O%n%0s",
    .reply = "%n%08*{%08*{",
    .copy = "%O%O%8n%08s",
    .lookup_fingerprint = "5ef1396259e540f6962a405052aa4839",
    .call_fingerprint = "4af220c78249acaba9936e8676cc1624")

PCAT_SERVICE_OPERATION(
    PCAT_getPCATTrayInfo,
    ((in::String, langCode),
     (in::Int32, tray_num),
     (out::Record<PCATTrayInfo>, pcTrayInfo),
     (out::Record<PC_DisplayRow>, displayRows)),
    .request = "%O%O%n%0s",
    .reply = "%n%08*{%08*{",
    .copy = "%O%O%8n%08s",
    .lookup_fingerprint = "0d5c10b62c4d7740d3b7610f4dfd3bc6",
    .call_fingerprint = "55d9bba9427af0d5ac2de05c90eec231")
