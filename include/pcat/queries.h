/* Reading the catalog: its entries, each named by a media id (MID), and its columns. */
#ifndef PCAT_QUERIES_H
#define PCAT_QUERIES_H

#include "common.h"
#include "enums.h"

PCAT_BEGIN_DECLARATIONS

/* What one entry shows in a list: a string, or NULL, for each column. It owns the array and the
 * strings. */
typedef struct PC_DisplayRow {
    char **vecValues;
    int32 numValues;
} PC_DisplayRow;

/* The id and the name of every entry. [provider]
 * *numMIDS must be 0 or more on entry. Release vecMIDS with tessora_core_free(), vecNames with
 * freeStringList(). */
PCAT_API TessoraResult PCAT_getMIDs(TessoraServerHandle *server_handle, int32 (*vecMIDS)[],
                                    char *(*vecNames)[], int32 *numMIDS, TessoraNBTicket *nbticket);

/* PCAT_getMIDs, with each entry's PPD page size. [provider]
 * Release vecPPDPageSizes with freeStringList(). */
PCAT_API TessoraResult PCAT_getMIDsEx(TessoraServerHandle *server_handle, int32 (*vecMIDS)[],
                                      char *(*vecNames)[], char *(*vecPPDPageSizes)[],
                                      int32 *numMIDS, TessoraNBTicket *nbticket);

/* PCAT_getMIDs for the entries that the service selects by key/value pairs. [in-process]
 * The outputs and *numMIDS are as there. */
PCAT_API TessoraResult PCAT_getMIDsWithSelectedKeys(TessoraServerHandle *server_handle,
                                                    char *filter_keys[], char *filter_values[],
                                                    int32 num_filterkeys, int32 is_ppd,
                                                    int32 (*vecMIDS)[], char *(*vecNames)[],
                                                    int32 *numMIDS, TessoraNBTicket *nbticket);

/* The internal and the display name of every visible column. [provider]
 * *numColumns must be 0 or more on entry. Release both lists with freeStringList(). */
PCAT_API TessoraResult PCAT_getVisibleColumnNames(TessoraServerHandle *server_handle,
                                                  char *langCode, char *(*vecInternalNames)[],
                                                  char *(*vecDisplayNames)[], int32 *numColumns,
                                                  TessoraNBTicket *nbticket);

/* The name of every column. [provider]
 * Release columnNames with freeStringList(). */
PCAT_API TessoraResult PCAT_getColumnNames(TessoraServerHandle *server_handle,
                                           char *(*columnNames)[], int32 *count,
                                           TessoraNBTicket *nbticket);

/* One entry's display values for the named columns. [provider]
 * *numColumns counts the names on entry and the values on return. Release vecDisplayVals with
 * freeStringList(). */
PCAT_API TessoraResult PCAT_getRowForMID(TessoraServerHandle *server_handle, int32 MID,
                                         char *langCode, char *vecColInternalNames[],
                                         char *(*vecDisplayVals)[], int32 *numColumns,
                                         TessoraNBTicket *nbticket);

/* One entry's internal value of one column. [provider]
 * Release internalVal with tessora_core_free(). */
PCAT_API TessoraResult PCAT_getInternalValueForMID(TessoraServerHandle *server_handle, int32 MID,
                                                   char *columnName, char **internalVal,
                                                   TessoraNBTicket *nbticket);

/* Every entry's id, name and display values for the named columns. [provider]
 * Release vecMIDs with tessora_core_free(), vecNames with freeStringList(), displayRows with
 * PCAT_freeRows(). */
PCAT_API TessoraResult PCAT_getAllRows(TessoraServerHandle *server_handle, char *langCode,
                                       char *vecInternalColNames[], int32 numColumns,
                                       int32 (*vecMIDs)[], char *(*vecNames)[],
                                       PC_DisplayRow (*displayRows)[], int32 *numMIDs,
                                       TessoraNBTicket *nbticket);

/* PCAT_getAllRows, with each entry's PPD page size. [provider]
 * Release vecPPDPageSizes with freeStringList(). */
PCAT_API TessoraResult PCAT_getAllRowsEx(TessoraServerHandle *server_handle, char *langCode,
                                         char *vecInternalColNames[], int32 numColumns,
                                         int32 (*vecMIDs)[], char *(*vecNames)[],
                                         char *(*vecPPDPageSizes)[], PC_DisplayRow (*displayRows)[],
                                         int32 *numMIDs, TessoraNBTicket *nbticket);

/* The whole catalog: *numColumns column names, and the id, status and row of *numRows entries.
 * [provider]
 * Release vecMIDs and vecRowStatus with tessora_core_free(), columnNames with freeStringList(),
 * displayRows with PCAT_freeRows(). */
PCAT_API TessoraResult PCAT_getPCDataBase(TessoraServerHandle *server_handle, char *langCode,
                                          int32 (*vecMIDs)[], PC_Status (*vecRowStatus)[],
                                          char *(*columnNames)[], PC_DisplayRow (*displayRows)[],
                                          int32 *numRows, int32 *numColumns,
                                          TessoraNBTicket *nbticket);

/* As PCAT_getPCDataBase, but never from the provider. [in-process] */
PCAT_API TessoraResult PCAT_getPCDataBaseEx(TessoraServerHandle *server_handle, char *langCode,
                                            int32 (*vecMIDs)[], PC_Status (*vecRowStatus)[],
                                            char *(*columnNames)[], PC_DisplayRow (*displayRows)[],
                                            int32 *numRows, int32 *numColumns,
                                            TessoraNBTicket *nbticket);

/* Releases an array of rows that an operation delivered, with all their values. */
PCAT_API void PCAT_freeRows(PC_DisplayRow rows[], int32 nRows);

/* Releases a row that was copied, or delivered by itself; never one of an array. */
PCAT_API void PCAT_freeDisplayRow(PC_DisplayRow *pcDisplayRow);

/* Stores a deep copy of src in *dest, to be released with PCAT_freeDisplayRow(). If src is NULL
 * or there is no memory for the record, *dest stays as it was. Values that cannot be copied are
 * NULL, or missing altogether. */
PCAT_API void PCAT_dupDisplayRow(PC_DisplayRow **dest, PC_DisplayRow *src);

PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getMIDs);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getMIDsEx);
PCAT_DECLARE_LAYERS(PCAT_getMIDsWithSelectedKeys);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getVisibleColumnNames);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getColumnNames);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getRowForMID);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getInternalValueForMID);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getAllRows);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getAllRowsEx);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getPCDataBase);
PCAT_DECLARE_LAYERS(PCAT_getPCDataBaseEx);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_freeRows);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_freeDisplayRow);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_dupDisplayRow);

PCAT_END_DECLARATIONS

#endif
