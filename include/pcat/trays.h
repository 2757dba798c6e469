/* What is loaded in each tray.
 * The tray record has three versions. Its numbers and texts are the service's; the library only
 * carries them. A record owns its texts and lists, and any of them may be NULL. */
#ifndef PCAT_TRAYS_H
#define PCAT_TRAYS_H

#include "common.h"
#include "queries.h"

PCAT_BEGIN_DECLARATIONS

/* A list of `count` attributes, each of which may have a list of its own. */
typedef struct TessoraAttributes {
    char **keys;
    char **values;
    boolean *flags;
    struct TessoraAttributes **subLists;
    int32 count;
} TessoraAttributes;

/* The fields that every version begins with. keyValueCount counts both keyList and valueList. */
#define PCAT_COMMON_TRAY_FIELDS \
    int32 number0; \
    char *text0; \
    char *text1; \
    char *text2; \
    int32 number1; \
    int32 number2; \
    int32 number3; \
    char **keyList; \
    char **valueList; \
    int32 keyValueCount; \
    int32 number4; \
    int32 *numberList; \
    int32 numberListCount

typedef struct PC_TrayInfo {
    PCAT_COMMON_TRAY_FIELDS;
} PC_TrayInfo;

typedef struct PC_TrayInfoEx {
    PCAT_COMMON_TRAY_FIELDS;
    int32 extNumber0;
    int32 extNumber1;
} PC_TrayInfoEx;

typedef struct PCATTrayInfo {
    PCAT_COMMON_TRAY_FIELDS;
    int32 extNumber0;
    int32 *extNumberList;
    int32 extNumberListCount;
    int32 extNumber1;
    /* No copy or release of the record touches this. Give it to PC_free_TessoraAttributes() before
     * you release the record. */
    TessoraAttributes *attributes;
} PCATTrayInfo;

/* A record for every tray; entries of the list may be NULL. [provider]
 * Release pcTrayInfo with PCAT_freeTrayInfo(). */
PCAT_API TessoraResult PCAT_getAllTrayInfo(TessoraServerHandle *server_handle, char *langCode,
                                           PC_TrayInfo *(*pcTrayInfo)[], int32 *pcTrayInfoCount,
                                           TessoraNBTicket *nbticket);

/* PCAT_getAllTrayInfo, with a row for every tray. [provider]
 * Release displayRows with PCAT_freeRows(). */
PCAT_API TessoraResult PCAT_getAllTrayInfoEx(TessoraServerHandle *server_handle, char *langCode,
                                             PC_TrayInfo *(*pcTrayInfo)[],
                                             PC_DisplayRow (*displayRows)[], int32 *pcTrayInfoCount,
                                             TessoraNBTicket *nbticket);

/* PCAT_getAllTrayInfoEx in the second record version. If the service does not offer this, the
 * list of PCAT_getAllTrayInfoEx is converted, with the further fields 0. Such a list may come
 * with an error, holds NULL where a record could not be made, and is NULL after a success that
 * brought none, whatever the count. [provider]
 * Release pcTrayInfo with PCAT_freeTrayInfoListEx(), displayRows with PCAT_freeRows(). */
PCAT_API TessoraResult PCAT_getAllTrayInfoV2(TessoraServerHandle *server_handle, char *langCode,
                                             PC_TrayInfoEx *(*pcTrayInfo)[],
                                             PC_DisplayRow (*displayRows)[], int32 *pcTrayInfoCount,
                                             TessoraNBTicket *nbticket);

/* PCAT_getAllTrayInfoV2 in the third record version. [provider]
 * Release each record's attributes with PC_free_TessoraAttributes(), then pcTrayInfo with
 * PCAT_freePCATTrayInfoList(), and displayRows with PCAT_freeRows(). */
PCAT_API TessoraResult PCAT_getAllPCATTrayInfo(TessoraServerHandle *server_handle, char *langCode,
                                               PCATTrayInfo *(*pcTrayInfo)[],
                                               PC_DisplayRow (*displayRows)[],
                                               int32 *pcTrayInfoCount, TessoraNBTicket *nbticket);

/* The record and the one row of a tray; either may be NULL. [in-process]
 * Release pcTrayInfo with PCAT_freeTrayInfoEx(), displayRows with PCAT_freeDisplayRow(). */
PCAT_API TessoraResult PCAT_getTrayInfoEx(TessoraServerHandle *server_handle, char *langCode,
                                          int32 tray_num, PC_TrayInfoEx **pcTrayInfo,
                                          PC_DisplayRow **displayRows, TessoraNBTicket *nbticket);

/* PCAT_getTrayInfoEx in the third record version. [in-process]
 * Release the record's attributes with PC_free_TessoraAttributes(), then pcTrayInfo with
 * PCAT_freePCATTrayInfo(), and displayRows with PCAT_freeDisplayRow(). */
PCAT_API TessoraResult PCAT_getPCATTrayInfo(TessoraServerHandle *server_handle, char *langCode,
                                            int32 tray_num, PCATTrayInfo **pcTrayInfo,
                                            PC_DisplayRow **displayRows, TessoraNBTicket *nbticket);

/* Assigns an entry to a tray. [provider] */
PCAT_API TessoraResult PCAT_assignTrayInTable(TessoraServerHandle *server_handle, int32 trayNo,
                                              int32 MID, TessoraNBTicket *nbticket);

/* Changes a tray's preferred media: one entry to add, one to remove, or all to clear.
 * [in-process] */
PCAT_API TessoraResult PCAT_setPrefMid(TessoraServerHandle *server_handle, int32 trayNo,
                                       int32 prefMidOn, int32 prefMidOff, int32 clear_all,
                                       TessoraNBTicket *nbticket);

/* Clears an entry's associations with jobs. [in-process] */
PCAT_API TessoraResult PCAT_clearJobAssociations(TessoraServerHandle *server_handle, int32 MID,
                                                 TessoraNBTicket *nbticket);

/* Clears an entry's associations with trays. [in-process] */
PCAT_API TessoraResult PCAT_clearTrayAssociations(TessoraServerHandle *server_handle, int32 MID,
                                                  TessoraNBTicket *nbticket);

/* Checks an entry as preferred media of a tray, and tells the entry and the PPD pairs that
 * conflict with it. [in-process]
 * *num_keys must be 0 or more on entry. Release both lists with freeStringList(). */
PCAT_API TessoraResult PCAT_validateSmartMedia(TessoraServerHandle *server_handle, int32 tray_num,
                                               int32 preferred_mid, int32 *conflict_mid,
                                               char *(*conflictPPDKeys)[],
                                               char *(*conflictPPDValues)[], int32 *num_keys,
                                               TessoraNBTicket *nbticket);

/* Switches smart media on or off. [in-process] */
PCAT_API TessoraResult PCAT_enableSmartMedia(TessoraServerHandle *server_handle, boolean enable,
                                             TessoraNBTicket *nbticket);

/* Each releases a list of trays, and every record in it. */
PCAT_API void PCAT_freeTrayInfo(PC_TrayInfo *pcTrayInfo[], int32 pcTrayInfoCount);
PCAT_API void PCAT_freeTrayInfoListEx(PC_TrayInfoEx *pcTrayInfo[], int32 pcTrayInfoCount);
PCAT_API void PCAT_freePCATTrayInfoList(PCATTrayInfo *pcTrayInfo[], int32 pcTrayInfoCount);

/* Each releases one record. */
PCAT_API void PCAT_freeTrayInfoEx(PC_TrayInfoEx *pcTrayInfo);
PCAT_API void PCAT_freePCATTrayInfo(PCATTrayInfo *pcTrayInfo);

/* Releases an attribute list, and the lists inside it. */
PCAT_API void PC_free_TessoraAttributes(TessoraAttributes *attributes);

/* Each stores a deep copy of src, without attributes, in *dest; release it as one record. If src
 * is NULL or there is no memory for the record, *dest stays as it was. A text that cannot be
 * copied is NULL, a list empty. */
PCAT_API void PCAT_dupTrayInfoEx(PC_TrayInfoEx **dest, PC_TrayInfoEx *src);
PCAT_API void PCAT_dupPCATTrayInfo(PCATTrayInfo **dest, PCATTrayInfo *src);

/* Likewise from the first version, with the further fields 0. But if there is no memory for the
 * record, these store NULL. */
PCAT_API void PC_convert_PCTrayInfo_to_PCTrayInfoEx(PC_TrayInfoEx **dest, PC_TrayInfo *src);
PCAT_API void PC_convert_PCTrayInfo_to_PCATTrayInfo(PCATTrayInfo **dest, PC_TrayInfo *src);

PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getAllTrayInfo);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getAllTrayInfoEx);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getAllTrayInfoV2);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getAllPCATTrayInfo);
PCAT_DECLARE_LAYERS(PCAT_getTrayInfoEx);
PCAT_DECLARE_LAYERS(PCAT_getPCATTrayInfo);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_assignTrayInTable);
PCAT_DECLARE_LAYERS(PCAT_setPrefMid);
PCAT_DECLARE_LAYERS(PCAT_clearJobAssociations);
PCAT_DECLARE_LAYERS(PCAT_clearTrayAssociations);
PCAT_DECLARE_LAYERS(PCAT_validateSmartMedia);
PCAT_DECLARE_LAYERS(PCAT_enableSmartMedia);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_freeTrayInfo);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_freeTrayInfoListEx);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_freePCATTrayInfoList);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_freeTrayInfoEx);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_freePCATTrayInfo);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_dupTrayInfoEx);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_dupPCATTrayInfo);

PCAT_END_DECLARATIONS

#endif
