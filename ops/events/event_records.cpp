// Copying and releasing event records.
#include "ops/events/event_records.h"

#include "core/declare.h"

using namespace pcat;

namespace {

// Stores through `dest` a new record that `fill` has filled from `src`, or else NULL.
template <class Event, class Fill>
void duplicate(Event **dest, const Event *src, Fill fill) {
    if (!dest)
        return;
    *dest = src ? allocate_zeroed<Event>() : nullptr;
    if (Event *copy = *dest) {
        copy->eventType = src->eventType;
        copy->server_handle = src->server_handle;
        fill(*copy);
    }
}

template <class Event, class Tray>
void duplicate_tray_event(Event **dest, const Event *src, void (*duplicate_tray)(Tray **, Tray *)) {
    duplicate(dest, src, [&](Event &copy) {
        copy.tray_num = src->tray_num;
        duplicate_tray(&copy.pcTrayInfo, src->pcTrayInfo);
        vexa_blocking_PCAT_dupDisplayRow(&copy.displayRows, src->displayRows);
    });
}

// The bodies of the two tray event releases leave the record itself alone, since the connection
// callbacks use them on records that are on the stack.
template <class Event, class Tray>
void release_nested(const Event *event, void (*release_tray)(Tray *)) {
    if (event) {
        release_tray(event->pcTrayInfo);
        vexa_blocking_PCAT_freeDisplayRow(event->displayRows);
    }
}

template <auto release_nested_records, class Event>
void release_with_record(Event *event) {
    release_nested_records(event);
    tessora_core_free(event);
}

} // namespace

PCAT_LOCAL_OPERATION(PCAT_duplicatePCATevent,
                     ((inout::Record<TessoraPCATEvent>, dest), (in::Record<TessoraPCATEvent>, src)))

void vexa_blocking_PCAT_duplicatePCATevent(TessoraPCATEvent **dest, TessoraPCATEvent *src) {
    duplicate(dest, src, [&](TessoraPCATEvent &copy) {
        copy.id = src->id;
        copy.columnCount = src->columnCount;
        copy.columnNames = copy_strings(src->columnNames, src->columnCount);
        copy.columnValues = copy_strings(src->columnValues, src->columnCount);
    });
}

PCAT_LOCAL_OPERATION(PCAT_freePCATevent, ((in::Record<TessoraPCATEvent>, oldEvt)))

void vexa_blocking_PCAT_freePCATevent(TessoraPCATEvent *oldEvt) {
    if (oldEvt)
        release_columns(*oldEvt);
    tessora_core_free(oldEvt);
}

PCAT_LOCAL_OPERATION(PCAT_duplicatePCATTrayInfoEvent,
                     ((inout::Record<TessoraPCATTrayInfoEvent>, dest),
                      (in::Record<TessoraPCATTrayInfoEvent>, src)))

void vexa_blocking_PCAT_duplicatePCATTrayInfoEvent(TessoraPCATTrayInfoEvent **dest,
                                                   TessoraPCATTrayInfoEvent *src) {
    duplicate_tray_event(dest, src, vexa_blocking_PCAT_dupPCATTrayInfo);
}

PCAT_LOCAL_OPERATION_DOING(PCAT_freePCATTrayInfoEvent,
                           ((in::Record<TessoraPCATTrayInfoEvent>, oldEvt)),
                           release_with_record<vexa_blocking_PCAT_freePCATTrayInfoEvent>)

void vexa_blocking_PCAT_freePCATTrayInfoEvent(TessoraPCATTrayInfoEvent *oldEvt) {
    release_nested(oldEvt, vexa_blocking_PCAT_freePCATTrayInfo);
}

PCAT_LOCAL_OPERATION(PCAT_duplicatePCATTrayEvent, ((inout::Record<TessoraPCATTrayEvent>, dest),
                                                   (in::Record<TessoraPCATTrayEvent>, src)))

void vexa_blocking_PCAT_duplicatePCATTrayEvent(TessoraPCATTrayEvent **dest,
                                               TessoraPCATTrayEvent *src) {
    duplicate_tray_event(dest, src, vexa_blocking_PCAT_dupTrayInfoEx);
}

PCAT_LOCAL_OPERATION_DOING(PCAT_freePCATTrayEvent, ((in::Record<TessoraPCATTrayEvent>, oldEvt)),
                           release_with_record<vexa_blocking_PCAT_freePCATTrayEvent>)

void vexa_blocking_PCAT_freePCATTrayEvent(TessoraPCATTrayEvent *oldEvt) {
    release_nested(oldEvt, vexa_blocking_PCAT_freeTrayInfoEx);
}
