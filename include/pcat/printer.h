/* How entries map to the printer: its PPD keys and values, and its engine's media. */
#ifndef PCAT_PRINTER_H
#define PCAT_PRINTER_H

#include "common.h"

PCAT_BEGIN_DECLARATIONS

/* The catalog's PPD keys. [provider]
 * *numKeys must be 0 or more on entry. Release vecPPDKeys with freeStringList(). */
PCAT_API TessoraResult PCAT_getPPDKeys(TessoraServerHandle *server_handle, char *(*vecPPDKeys)[],
                                       int32 *numKeys, TessoraNBTicket *nbticket);

/* An entry's PPD values. [provider]
 * *numVals must be 0 or more on entry. Release vecPPDValues with freeStringList(). */
PCAT_API TessoraResult PCAT_getPPDValues(TessoraServerHandle *server_handle, int32 MID,
                                         char *(*vecPPDValues)[], int32 *numVals,
                                         TessoraNBTicket *nbticket);

/* The family, the id and the PPD page size of the default entry. [in-process]
 * Release pageSizePPDValue with tessora_core_free(). */
PCAT_API TessoraResult PCAT_getDefaultPPDEntry(TessoraServerHandle *server_handle, int32 *fmid,
                                               int32 *mid, char **pageSizePPDValue,
                                               TessoraNBTicket *nbticket);

/* Maps catalog key/value pairs to PPD pairs. [provider]
 * Release both lists with freeStringList(). */
PCAT_API TessoraResult PCAT_getPPDValuesFromPCValues(TessoraServerHandle *server_handle,
                                                     char *pcKeysVec[], char *pcValuesVec[],
                                                     int32 pcCount, char *(*ppdKeysVec)[],
                                                     char *(*ppdValuesVec)[], int32 *ppdCount,
                                                     TessoraNBTicket *nbticket);

/* Adds an entry's medium to the print engine. [provider] */
PCAT_API TessoraResult PCAT_AddNewMediaToEng(TessoraServerHandle *server_handle, int32 MID,
                                             TessoraNBTicket *nbticket);

/* Updates an entry's medium in the print engine. Unlike its neighbours it never reaches the
 * provider, though it is as slow as they are to notice a cancellation. */
PCAT_API TessoraResult PCAT_EditMediaInEng(TessoraServerHandle *server_handle, int32 MID,
                                           TessoraNBTicket *nbticket);

/* Removes the media of some entries from the print engine. [provider] */
PCAT_API TessoraResult PCAT_DeleteMediaFromEng(TessoraServerHandle *server_handle, int32 vecMIDs[],
                                               int32 numMIDs, TessoraNBTicket *nbticket);

PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getPPDKeys);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getPPDValues);
PCAT_DECLARE_LAYERS(PCAT_getDefaultPPDEntry);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getPPDValuesFromPCValues);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_AddNewMediaToEng);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_EditMediaInEng);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_DeleteMediaFromEng);

PCAT_END_DECLARATIONS

#endif
