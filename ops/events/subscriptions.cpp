// The three subscriptions, each a call that lasts until its ticket is canceled.
#include "core/declare.h"
#include "core/handle.h"
#include "ops/events/subscription.h"

using namespace pcat;

namespace {

TessoraResult listen(const PCATEventSubscription &wanted, int32 interest,
                     VexaEventCallback on_message) {
    TessoraServerHandle *handle = wanted.server_handle;
    if (!handle)
        return TESSORA_RESULT_INVALID_HANDLE;
    const CoreOwned<PCATEventSubscription> subscription(allocate_zeroed<PCATEventSubscription>());
    if (!subscription)
        return TESSORA_RESULT_OUT_OF_MEMORY;
    *subscription = wanted;
    const int32 connection_id = load_field(handle->connection_id);
    const int32 context = load_field(handle->marshal_context);

    // A registration that the core refuses ends the call: it would listen, and never hear a thing.
    TessoraResult result = con_set_interest(handle, connection_id, interest, 1, 0, context);
    if (result < 0)
        return result;
    result = con_add_callback(connection_id, on_message, subscription.get());
    if (result >= 0) {
        result = nb_block_until_canceled(subscription->nbticket);
        con_delete_callback(connection_id, on_message, subscription.get());
    }
    con_unset_interest(handle, connection_id, interest, 1, 0, context);
    return result < 0 ? result : TESSORA_RESULT_OK;
}

template <auto operation, int32 interest, VexaEventCallback on_message>
TessoraResult subscribe(Call &call) {
    const auto [handle, langCode, callback, local_state, ticket] = call.arguments(operation);
    return listen({ticket, langCode, reinterpret_cast<VexaFunction>(callback), local_state, handle},
                  interest, on_message);
}

template <class Event>
constexpr auto callback_of(const char *declaration_suffix) {
    return in::value<void (*)(Event *, void *)>(elements::callback(declaration_suffix), "%v",
                                                "%8v");
}

constexpr auto CatalogCallback = callback_of<TessoraPCATEvent>(")( TessoraPCATEvent *, void * )");
constexpr auto TrayInfoCallback =
    callback_of<TessoraPCATTrayInfoEvent>(")( TessoraPCATTrayInfoEvent *, void * )");
constexpr auto TrayCallback =
    callback_of<TessoraPCATTrayEvent>(")( TessoraPCATTrayEvent *, void * )");

} // namespace

// clang-format off
PCAT_SUBSCRIPTION(
    PCAT_getEvents,
    ((in::String, langCode),
     (CatalogCallback, callback),
     (in::Pointer, local_state)),
    .request = "%v%v%0s",
    .copy = "%8v%8v%08s",
    .blocking = subscribe<PCAT_getEvents, catalog_interest, vexa_callback_PCAT_getEvents>)

PCAT_SUBSCRIPTION(
    PCAT_getPCATTrayInfoEvents,
    ((in::String, langCode),
     (TrayInfoCallback, callback),
     (in::Pointer, local_state)),
    .request = "%v%v%0s",
    .copy = "%8v%8v%08s",
    .blocking = subscribe<PCAT_getPCATTrayInfoEvents, tray_interest,
                          vexa_callback_PCAT_getPCATTrayInfoEvents>)

PCAT_SUBSCRIPTION(
    PCAT_getTrayEvents,
    ((in::String, langCode),
     (TrayCallback, callback),
     (in::Pointer, local_state)),
    .request = "%v%v%0s",
    .copy = "%8v%8v%08s",
    .blocking = subscribe<PCAT_getTrayEvents, tray_interest, vexa_callback_PCAT_getTrayEvents>)
