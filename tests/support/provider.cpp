// A local data provider that hands each of its calls to the test executable. All arguments are
// integers or pointers, which on our platforms reach a variadic function as they would any other.
#include <lumocore.h>

#include <cstdarg>

extern "C" TessoraResult test_provider_called(const char *, TessoraServerHandle *, va_list &);

#define ENTRY_POINT(name) \
    extern "C" [[gnu::visibility("default")]] TessoraResult name(TessoraServerHandle *, ...); \
    TessoraResult name(TessoraServerHandle *handle, ...) { \
        va_list arguments; \
        va_start(arguments, handle); \
        const TessoraResult result = test_provider_called(#name, handle, arguments); \
        va_end(arguments); \
        return result; \
    }

ENTRY_POINT(PC_H_getChecksum)

#ifndef SPARSE_PROVIDER
ENTRY_POINT(PC_H_AddNew)
ENTRY_POINT(PC_H_AddNewMediaToEng)
ENTRY_POINT(PC_H_AssignTrayInTable)
ENTRY_POINT(PC_H_CloneRow)
ENTRY_POINT(PC_H_DeleteMediaFromEng)
ENTRY_POINT(PC_H_DeleteRow)
ENTRY_POINT(PC_H_EditMediaInEng)
ENTRY_POINT(PC_H_Export)
ENTRY_POINT(PC_H_ExportSubset)
ENTRY_POINT(PC_H_GenericCall)
ENTRY_POINT(PC_H_GetAllProfiles)
ENTRY_POINT(PC_H_getAllRows)
ENTRY_POINT(PC_H_getAllRowsEx)
ENTRY_POINT(PC_H_GetAllTrayInfo)
ENTRY_POINT(PC_H_GetAllTrayInfoEx)
ENTRY_POINT(PC_H_GetColorProfileAssociation)
ENTRY_POINT(PC_H_GetColumnNames)
ENTRY_POINT(PC_H_GetEnumeration)
ENTRY_POINT(PC_H_getInternalValueForMID)
ENTRY_POINT(PC_H_GetLocalizedString)
ENTRY_POINT(PC_H_getMIDs)
ENTRY_POINT(PC_H_getMIDsEx)
ENTRY_POINT(PC_H_GetPCColumnAttributes)
ENTRY_POINT(PC_H_GetPCDataBase)
ENTRY_POINT(PC_H_GetPCRowStatus)
ENTRY_POINT(PC_H_GetPCValue)
ENTRY_POINT(PC_H_GetPCValues)
ENTRY_POINT(PC_H_getPPDKeys)
ENTRY_POINT(PC_H_getPPDValues)
ENTRY_POINT(PC_H_GetPPDValuesFromPCValues)
ENTRY_POINT(PC_H_getRowForMID)
ENTRY_POINT(PC_H_GetSysConfigProperty)
ENTRY_POINT(PC_H_getVersionString)
ENTRY_POINT(PC_H_getVisibleColumnNames)
ENTRY_POINT(PC_H_GetXSDType)
ENTRY_POINT(PC_H_Import)
ENTRY_POINT(PC_H_PutPCValue)
ENTRY_POINT(PC_H_ResetDefault)
ENTRY_POINT(PC_H_serialize)
ENTRY_POINT(PC_H_SetPCColumnAttributes)
ENTRY_POINT(PC_H_UpdateColorProfileAssociation)
ENTRY_POINT(PC_H_ValidateAttribute)
#endif
