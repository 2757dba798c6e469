// The local data provider: a library that answers for the service inside one host application.
#pragma once

#include "core/foreign.h"

#include <atomic>

namespace pcat {

struct ProviderSlot {
    const char *symbol;
    std::atomic<VexaFunction> entry_point = nullptr;
};

// The entry points, in the order in which they are looked up. Their case is irregular.
#define PCAT_PROVIDER_ENTRY_POINTS(X) \
    X(PC_H_getMIDs) \
    X(PC_H_getMIDsEx) \
    X(PC_H_getVisibleColumnNames) \
    X(PC_H_getRowForMID) \
    X(PC_H_getAllRows) \
    X(PC_H_getAllRowsEx) \
    X(PC_H_getInternalValueForMID) \
    X(PC_H_getPPDKeys) \
    X(PC_H_getPPDValues) \
    X(PC_H_getVersionString) \
    X(PC_H_serialize) \
    X(PC_H_AddNewMediaToEng) \
    X(PC_H_EditMediaInEng) \
    X(PC_H_DeleteMediaFromEng) \
    X(PC_H_getChecksum) \
    X(PC_H_GetSysConfigProperty) \
    X(PC_H_GetColorProfileAssociation) \
    X(PC_H_GetAllProfiles) \
    X(PC_H_UpdateColorProfileAssociation) \
    X(PC_H_Import) \
    X(PC_H_Export) \
    X(PC_H_ExportSubset) \
    X(PC_H_ResetDefault) \
    X(PC_H_GetPCColumnAttributes) \
    X(PC_H_SetPCColumnAttributes) \
    X(PC_H_GetPCRowStatus) \
    X(PC_H_GetPCValue) \
    X(PC_H_GetPCValues) \
    X(PC_H_PutPCValue) \
    X(PC_H_AddNew) \
    X(PC_H_DeleteRow) \
    X(PC_H_AssignTrayInTable) \
    X(PC_H_GetAllTrayInfo) \
    X(PC_H_GetAllTrayInfoEx) \
    X(PC_H_GenericCall) \
    X(PC_H_CloneRow) \
    X(PC_H_ValidateAttribute) \
    X(PC_H_GetEnumeration) \
    X(PC_H_GetXSDType) \
    X(PC_H_GetColumnNames) \
    X(PC_H_GetLocalizedString) \
    X(PC_H_GetPCDataBase) \
    X(PC_H_GetPPDValuesFromPCValues)

#define PCAT_DEFINE_SLOT(symbol) inline constinit ProviderSlot fp##symbol{#symbol};
PCAT_PROVIDER_ENTRY_POINTS(PCAT_DEFINE_SLOT)
#undef PCAT_DEFINE_SLOT

// Opens the provider if that has not been tried yet, and fills the slots that are still empty.
void pcat_init();

// NULL if there is no provider, or it lacks the entry point.
inline VexaFunction provider_entry_point(const ProviderSlot &slot) {
    pcat_init();
    return slot.entry_point;
}

template <class... Arguments>
TessoraResult call_provider(const ProviderSlot &slot, Arguments... arguments) {
    const VexaFunction entry_point = provider_entry_point(slot);
    return entry_point ? call_foreign(entry_point, arguments...)
                       : TESSORA_RESULT_FUNCTION_NOT_AVAILABLE;
}

} // namespace pcat
