// The names and descriptions of the event types.
#include "core/enumeration.h"

#include <pcat/events.h>

using namespace pcat;

namespace {

#define DESCRIBED(name, description) \
    Enumerator { \
        name, #name, description \
    }

constexpr std::array event_types{
    DESCRIBED(TESSORA_PCAT_EVENT_TYPE_NEW,
              "an entry for a new media ID is created in the paper catalog"),
    DESCRIBED(TESSORA_PCAT_EVENT_TYPE_CHANGED, "the entry for a media ID is changed"),
    DESCRIBED(TESSORA_PCAT_EVENT_TYPE_DELETED, "the entry for a media ID is deleted"),
    DESCRIBED(TESSORA_PCAT_EVENT_TYPE_TRAYINFO,
              "tray association or attributes are modified - call PCAT_getAllTrayInfo for details"),
    DESCRIBED(TESSORA_PCAT_EVENT_TYPE_TRAYINFOEX,
              "tray association or attributes are modified the info is returned with the event"),
    DESCRIBED(TESSORA_PCAT_EVENT_TYPE_FAMILY_NEW,
              "an entry for a new Family media ID is created in the paper catalog"),
    DESCRIBED(TESSORA_PCAT_EVENT_TYPE_FAMILY_CHANGED,
              "an entry for a Family media ID is modified in the paper catalog"),
    DESCRIBED(TESSORA_PCAT_EVENT_TYPE_FAMILY_DELETED,
              "an entry for a Family media ID is removed from the paper catalog"),
};

} // namespace

PCAT_ENUMERATION(TessoraPCATEventType, event_types)
