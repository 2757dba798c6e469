/* Being told of changes.
 *
 * A subscription is a call that lasts until nb_cancel() of its ticket, and then ends with
 * TESSORA_RESULT_CANCELED. nb_wait_until_listening() waits until it is in place. Once the wait
 * for its ticket has returned, its callback is not running and will not run again. Without a
 * ticket, it blocks until its handle is closed.
 *
 * The callbacks of one handle run one at a time, in the order of the events, on a thread of the
 * core. A callback may call the library and cancel its own ticket. It borrows its event, and
 * must duplicate it to keep it.
 *
 * A cancellation does not interrupt the fetch of an event's data. With a stalled service, the end
 * of a subscription can therefore take as long as the handle's time limit. */
#ifndef PCAT_EVENTS_H
#define PCAT_EVENTS_H

#include "common.h"
#include "trays.h"

PCAT_BEGIN_DECLARATIONS

typedef int32 TessoraPCATEventType;
enum {
    TESSORA_PCAT_EVENT_TYPE_NEW = 0,
    TESSORA_PCAT_EVENT_TYPE_CHANGED = 1,
    TESSORA_PCAT_EVENT_TYPE_DELETED = 2,
    TESSORA_PCAT_EVENT_TYPE_TRAYINFO = 3,
    TESSORA_PCAT_EVENT_TYPE_TRAYINFOEX = 4,
    TESSORA_PCAT_EVENT_TYPE_FAMILY_NEW = 5,
    TESSORA_PCAT_EVENT_TYPE_FAMILY_CHANGED = 6,
    TESSORA_PCAT_EVENT_TYPE_FAMILY_DELETED = 7,
};

/* A constant text that is never released, or NULL for a value that has no name. */
PCAT_API char *vexa_enum_TessoraPCATEventType_get_name(TessoraPCATEventType enum_value);
PCAT_API char *vexa_enum_TessoraPCATEventType_get_description(TessoraPCATEventType enum_value);

/* An event record owns what it points to, except for the handle of its subscription. */

typedef struct TessoraPCATEvent {
    TessoraPCATEventType eventType;
    int32 id;
    char **columnNames;
    char **columnValues;
    int32 columnCount;
    TessoraServerHandle *server_handle;
} TessoraPCATEvent;

typedef struct TessoraPCATTrayEvent {
    TessoraPCATEventType eventType;
    int32 tray_num;
    PC_TrayInfoEx *pcTrayInfo;  /* may be NULL */
    PC_DisplayRow *displayRows; /* one row, or NULL */
    TessoraServerHandle *server_handle;
} TessoraPCATTrayEvent;

typedef struct TessoraPCATTrayInfoEvent {
    TessoraPCATEventType eventType;
    int32 tray_num;
    PCATTrayInfo *pcTrayInfo;   /* may be NULL */
    PC_DisplayRow *displayRows; /* one row, or NULL */
    TessoraServerHandle *server_handle;
} TessoraPCATTrayInfoEvent;

/* Subscribes to changes of entries and families. A NEW or CHANGED event has the entry's columns,
 * as PCAT_getPCValues gives them; if they cannot be fetched, it comes without. */
PCAT_API TessoraResult PCAT_getEvents(TessoraServerHandle *server_handle, char *langCode,
                                      void (*callback)(TessoraPCATEvent *, void *),
                                      void *local_state, TessoraNBTicket *nbticket);

/* Subscribes to changes of trays. Only TRAYINFOEX events come, each with the tray as
 * PCAT_getTrayInfoEx gives it; if that fails, the event is dropped. A text that the service sent
 * with the event is read as a decimal number (0 if it has no digits), and replaces extNumber0 if
 * that number is an int32 of 0 or more. */
PCAT_API TessoraResult PCAT_getTrayEvents(TessoraServerHandle *server_handle, char *langCode,
                                          void (*callback)(TessoraPCATTrayEvent *, void *),
                                          void *local_state, TessoraNBTicket *nbticket);

/* Likewise, with the tray as PCAT_getPCATTrayInfo gives it. */
PCAT_API TessoraResult PCAT_getPCATTrayInfoEvents(TessoraServerHandle *server_handle,
                                                  char *langCode,
                                                  void (*callback)(TessoraPCATTrayInfoEvent *,
                                                                   void *),
                                                  void *local_state, TessoraNBTicket *nbticket);

/* Each stores a deep copy of src in *dest, or NULL if src is NULL or there is no memory for the
 * record. A part that cannot be copied is NULL, and a tray's attributes are not copied. */
PCAT_API void PCAT_duplicatePCATevent(TessoraPCATEvent **dest, TessoraPCATEvent *src);
PCAT_API void PCAT_duplicatePCATTrayEvent(TessoraPCATTrayEvent **dest, TessoraPCATTrayEvent *src);
PCAT_API void PCAT_duplicatePCATTrayInfoEvent(TessoraPCATTrayInfoEvent **dest,
                                              TessoraPCATTrayInfoEvent *src);

/* Each releases such a copy. */
PCAT_API void PCAT_freePCATevent(TessoraPCATEvent *oldEvt);
PCAT_API void PCAT_freePCATTrayEvent(TessoraPCATTrayEvent *oldEvt);
PCAT_API void PCAT_freePCATTrayInfoEvent(TessoraPCATTrayInfoEvent *oldEvt);

PCAT_DECLARE_ENUMERATION_LAYERS(TessoraPCATEventType);
PCAT_DECLARE_SUBSCRIPTION_LAYERS(PCAT_getEvents);
PCAT_DECLARE_SUBSCRIPTION_LAYERS(PCAT_getTrayEvents);
PCAT_DECLARE_SUBSCRIPTION_LAYERS(PCAT_getPCATTrayInfoEvents);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_duplicatePCATevent);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_duplicatePCATTrayEvent);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_duplicatePCATTrayInfoEvent);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_freePCATevent);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_freePCATTrayEvent);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_freePCATTrayInfoEvent);

PCAT_END_DECLARATIONS

#endif
