#include "imports.h"

#include <pcat_settings.h>

#include <algorithm>
#include <string>

#include <unistd.h>

namespace pcat::test::imports {
namespace {

void *open_test_provider(const char *path, int mode) {
    const bool is_provider = path && path == std::string_view(PCAT_PROVIDER_PATH);
    return dlopen.real(is_provider ? FULL_PROVIDER_PATH : path, mode);
}

TessoraResult offer_nothing(std::string_view, TessoraServerHandle *, va_list &) {
    return TESSORA_RESULT_FUNCTION_NOT_AVAILABLE;
}

// The tests run as the provider's host application, spelled in another case.
[[maybe_unused]] const int host_identity = [] {
    std::string identifier = PCAT_PROVIDER_HOST_ID;
    std::transform(identifier.begin(), identifier.end(), identifier.begin(), toupper);
    return cf_set_main_bundle_identifier(identifier.c_str());
}();

} // namespace

constinit decltype(spawn) spawn("vexa_nb_spawn2");
constinit decltype(fingerprint_lookup) fingerprint_lookup("vexa_client_fingerprint_lookup");
constinit decltype(time) time("tessora_core_time");
constinit decltype(add_callback) add_callback("con_add_callback");
constinit decltype(main_bundle) main_bundle("CFBundleGetMainBundle");
constinit decltype(sleep) sleep("sleep");
constinit decltype(dlopen) dlopen("dlopen", open_test_provider);
constinit decltype(provider) provider("", offer_nothing);

} // namespace pcat::test::imports

namespace imports = pcat::test::imports;

#pragma GCC visibility push(default)
extern "C" {

TessoraResult vexa_nb_spawn2(TessoraNBTicket *ticket, int32 (*function)(void *), void *block,
                             int32 spawn_flag, const char *operation, int32 connection_id) {
    return imports::spawn(ticket, function, block, spawn_flag, operation, connection_id);
}

int32 vexa_client_fingerprint_lookup(TessoraServerHandle *handle, const char *lookup_fingerprint,
                                     const char *call_fingerprint) {
    return imports::fingerprint_lookup(handle, lookup_fingerprint, call_fingerprint);
}

int64_t tessora_core_time(int64_t *seconds) {
    return imports::time(seconds);
}

TessoraResult con_add_callback(int32 connection_id, VexaEventCallback callback, void *context) {
    return imports::add_callback(connection_id, callback, context);
}

CFBundleRef CFBundleGetMainBundle() {
    return imports::main_bundle();
}

unsigned sleep(unsigned seconds) {
    return imports::sleep(seconds);
}

void *dlopen(const char *path, int mode) noexcept {
    return imports::dlopen(path, mode);
}

TessoraResult test_provider_called(const char *entry_point, TessoraServerHandle *, va_list &);
TessoraResult test_provider_called(const char *entry_point, TessoraServerHandle *handle,
                                   va_list &arguments) {
    return imports::provider(entry_point, handle, arguments);
}

} // extern "C"
#pragma GCC visibility pop
