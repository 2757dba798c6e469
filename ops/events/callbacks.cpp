// The connection callbacks: each turns a message of the core into an event record, fetches what
// belongs in it, and lends it to the subscriber.
#include "core/foreign.h"
#include "ops/events/event_records.h"
#include "ops/events/subscription.h"

#include <pcat/values.h>

#include <cstdlib>
#include <optional>
#include <utility>

using namespace pcat;

namespace {

// Empty unless the message is of this interest.
std::optional<VexaEventMessage> head_of(const void *message, const void *context, int32 interest) {
    if (!message || !context)
        return std::nullopt;
    const auto head = read_at<VexaEventMessage>(message);
    return head.interest == interest ? std::optional(head) : std::nullopt;
}

// The number in a tray message's text, if it has one that a tray record may take. A text without
// digits counts as 0.
std::optional<int32> number_of(const void *message) {
    const char *text = static_cast<const char *>(message) + sizeof(VexaEventMessage);
    const long long number = std::strtoll(text, nullptr, 10);
    if (*text == '\0' || number < 0 || !std::in_range<int32>(number))
        return std::nullopt;
    return static_cast<int32>(number);
}

// Reports progress, which is how a subscription learns that it has been canceled.
bool is_still_wanted(const PCATEventSubscription &subscription) {
    return !subscription.nbticket || nb_update_progress(subscription.nbticket, 0.0F, 1) == 0;
}

template <class Event>
void lend(Event &event, const PCATEventSubscription &subscription) {
    if (subscription.callback)
        call_foreign<void>(subscription.callback, &event, subscription.local_state);
}

void release_fetched(TessoraPCATTrayInfoEvent &event) {
    if (event.pcTrayInfo)
        PC_free_TessoraAttributes(event.pcTrayInfo->attributes);
    vexa_blocking_PCAT_freePCATTrayInfoEvent(&event);
}

void release_fetched(TessoraPCATTrayEvent &event) {
    vexa_blocking_PCAT_freePCATTrayEvent(&event);
}

template <class Event, class Fetch>
void on_tray_message(const void *message, void *context, Fetch fetch) {
    const auto head = head_of(message, context, tray_interest);
    if (!head)
        return;
    const auto &subscription = *static_cast<const PCATEventSubscription *>(context);
    Event event{head->type, head->id, nullptr, nullptr, subscription.server_handle};

    const bool fetched = event.eventType == TESSORA_PCAT_EVENT_TYPE_TRAYINFOEX &&
                         fetch(event.server_handle, subscription.langCode, event.tray_num,
                               &event.pcTrayInfo, &event.displayRows, nullptr) == TESSORA_RESULT_OK;
    if (const auto number = number_of(message); number && event.pcTrayInfo)
        event.pcTrayInfo->extNumber0 = *number;

    if (is_still_wanted(subscription) && fetched)
        lend(event, subscription);
    release_fetched(event);
}

} // namespace

void vexa_callback_PCAT_getEvents(const void *message, void *context) {
    const auto head = head_of(message, context, catalog_interest);
    if (!head)
        return;
    const auto &subscription = *static_cast<const PCATEventSubscription *>(context);
    TessoraPCATEvent event{head->type, head->id, nullptr, nullptr, 0, subscription.server_handle};

    // If this fails the event still tells that the entry changed, so it goes out all the same.
    if (event.eventType == TESSORA_PCAT_EVENT_TYPE_NEW ||
        event.eventType == TESSORA_PCAT_EVENT_TYPE_CHANGED)
        PCAT_getPCValues(event.server_handle, subscription.langCode, event.id,
                         reinterpret_cast<char *(*)[]>(&event.columnNames),
                         reinterpret_cast<char *(*)[]>(&event.columnValues), &event.columnCount,
                         nullptr);

    if (is_still_wanted(subscription))
        lend(event, subscription);
    release_columns(event);
}

void vexa_callback_PCAT_getPCATTrayInfoEvents(const void *message, void *context) {
    on_tray_message<TessoraPCATTrayInfoEvent>(message, context, PCAT_getPCATTrayInfo);
}

void vexa_callback_PCAT_getTrayEvents(const void *message, void *context) {
    on_tray_message<TessoraPCATTrayEvent>(message, context, PCAT_getTrayInfoEx);
}
