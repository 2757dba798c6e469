// The three version operations, and the check that the core is the one we were built for.
#include "core/declare.h"
#include "core/handle.h"

#include <pcat/version.h>
#include <pcat_settings.h>

#include <cstdlib>

using namespace pcat;

namespace {

[[gnu::constructor]] void tessora_lib_init() {
    if (tessora_core_check_lib_version("R3.3.069", PCAT_PASS_PHRASE) == 0) {
        std::fputs("\nERROR: tessora_core library version mismatch, Exiting!\n", stderr);
        std::exit(-1);
    }
}

// With no result to return, every refusal gets its EXIT record, and a bad copy switch is none.
Admission admit_version_query(Call &call) {
    TessoraServerHandle *handle = call.handle();
    if (!is_valid(handle))
        return {.refusal = TESSORA_RESULT_INVALID_HANDLE};
    const int32 copy_switch = read_copy_switch(call);
    if (!is_connected(*handle)) {
        call.values[0] = {}; // the EXIT record shows the refusal as a NULL handle
        return {.refusal = TESSORA_RESULT_CONNECTION_FAILED};
    }
    note_operation(*handle, call.operation.name);
    return {.copies_arguments = copy_switch != 0};
}

TessoraResult attempt_once_if_connected(Call &call, Step blocking) {
    if (!is_valid(call.handle()))
        return TESSORA_RESULT_INVALID_HANDLE;
    return is_connected(*call.handle()) ? blocking(call) : TESSORA_RESULT_CONNECTION_FAILED;
}

Admission admit_always(Call & /*call*/) {
    return {};
}

TessoraResult attempt_once(Call &call, Step blocking) {
    return blocking(call);
}

TessoraResult tell_client_version(Call &call) {
    const auto [major_version, minor_version, ticket] = call.arguments(PCAT_client_api_version);
    if (major_version)
        *major_version = interface_major_version;
    if (minor_version)
        *minor_version = interface_minor_version;
    return TESSORA_RESULT_OK;
}

} // namespace

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_getVersionString,
    ((out::String, version)),
    .request = "%O",
    .reply = "%n%08s",
    .copy = "%O",
    .lookup_fingerprint = "dbfc4031c589e89cccf2c8b9fc098f06",
    .call_fingerprint = "f11e1630408a59dda4899250c81174e0",
    .provider = &fpPC_H_getVersionString)

// It is never looked up: it has to work with a service of any version.
PCAT_SINGLE_CHAIN_OPERATION(
    void, PCAT_query_api_version, Route::service,
    PCAT_FRAMED((out::Int32, major_version),
                (out::Int32, minor_version)),
    .request = "%O%O",
    .reply = "%0n%0n",
    .copy = "%O%O",
    .call_fingerprint = "4b1653751c74e3eab36a891b93205a67",
    .admit = admit_version_query,
    .retry = attempt_once_if_connected)

PCAT_SINGLE_CHAIN_OPERATION(
    void, PCAT_client_api_version, Route::own,
    ((out::Int32, major_version),
     (out::Int32, minor_version),
     (inout::Ticket, nbticket)),
    .admit = admit_always,
    .retry = attempt_once,
    .blocking = tell_client_version)
