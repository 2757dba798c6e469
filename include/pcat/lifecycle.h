/* Adding and deleting entries, and families of entries, each named by a family media id (FMID).
 * TESSORA_RESULT_CANCELED can follow a creation that has happened. Set the output for the new id
 * first, and look at it afterwards. */
#ifndef PCAT_LIFECYCLE_H
#define PCAT_LIFECYCLE_H

#include "common.h"
#include "queries.h"

PCAT_BEGIN_DECLARATIONS

/* The PPD page sizes of a family. It owns both arrays, of numEntries elements each. */
typedef struct PC_FamilyAttribute {
    char **vecStrings;
    int32 *vecNumbers;
    int32 numEntries;
} PC_FamilyAttribute;

/* The variants of a family. It owns both arrays, of numEntries elements each. */
typedef struct PC_FamilyVariantAttributes {
    PC_DisplayRow *vecRows;
    int32 *vecNumbers;
    int32 numEntries;
} PC_FamilyVariantAttributes;

/* Creates an entry from catalog and PPD key/value pairs, and stores its id in *mid. [provider] */
PCAT_API TessoraResult PCAT_addNew(TessoraServerHandle *server_handle, char *langCode,
                                   char *pcKeysVec[], char *pcValuesVec[], int32 pcCount,
                                   char *ppdKeysVec[], char *ppdValuesVec[], int32 ppdCount,
                                   boolean withDefault, boolean syncServer, int32 *mid,
                                   TessoraNBTicket *nbticket);

/* Creates a copy of an entry, and stores the copy's id in *newMID. [provider] */
PCAT_API TessoraResult PCAT_cloneRow(TessoraServerHandle *server_handle, int32 MID, int32 *newMID,
                                     TessoraNBTicket *nbticket);

/* Deletes an entry. [provider] */
PCAT_API TessoraResult PCAT_deleteRow(TessoraServerHandle *server_handle, int32 MID,
                                      boolean syncServer, TessoraNBTicket *nbticket);

/* The id, the name and the page sizes of every family. [in-process]
 * *numFMIDS must be 0 or more on entry. Release vecFMIDS with tessora_core_free(), vecFNames
 * with freeStringList(), familyPPDPageSizesList with PCAT_freeFamilyAttributes(). */
PCAT_API TessoraResult PCAT_getFMIDs(TessoraServerHandle *server_handle, int32 (*vecFMIDS)[],
                                     char *(*vecFNames)[],
                                     PC_FamilyAttribute (*familyPPDPageSizesList)[],
                                     int32 *numFMIDS, TessoraNBTicket *nbticket);

/* The id of a family's default entry. [in-process] */
PCAT_API TessoraResult PCAT_getDefaultMIDForFMID(TessoraServerHandle *server_handle, int32 fmid,
                                                 int32 *mid, TessoraNBTicket *nbticket);

/* One family's display values for the named columns, the columns in which its variants differ,
 * and the variants. [in-process]
 * *numColumns counts the names on entry and the values on return. Release both lists with
 * freeStringList(), familyAttribute with PCAT_freeFamilyVariantAttributes() and the count 1. */
PCAT_API TessoraResult PCAT_getRowsForFMID(TessoraServerHandle *server_handle, int32 FMID,
                                           char *langCode, char *vecColInternalNames[],
                                           char *(*vecDisplayVals)[], int32 *numColumns,
                                           char *(*vecFamilyVariantColInternalNames)[],
                                           int32 *numFamilyVarColumns,
                                           PC_FamilyVariantAttributes **familyAttribute,
                                           TessoraNBTicket *nbticket);

/* The row, name, variants and id of *numFMIDs families, and the *numFamilyVarColumns columns in
 * which variants differ. [in-process]
 * Release displayRows with PCAT_freeRows(), both lists with freeStringList(), familyAttribute
 * with PCAT_freeFamilyVariantAttributes(), vecFMIDs with tessora_core_free(). */
PCAT_API TessoraResult PCAT_getAllFamilyRows(TessoraServerHandle *server_handle, char *langCode,
                                             char *vecInternalColNames[], int32 numColumns,
                                             PC_DisplayRow (*displayRows)[], char *(*vecFNames)[],
                                             char *(*vecFamilyVariantColInternalNames)[],
                                             int32 *numFamilyVarColumns,
                                             PC_FamilyVariantAttributes (*familyAttribute)[],
                                             int32 (*vecFMIDs)[], int32 *numFMIDs,
                                             TessoraNBTicket *nbticket);

/* Creates a family, and stores its id in *fmid. It takes the catalog and PPD pairs that the
 * variants share, the keys in which they differ, and rows of values for those keys. A row's
 * length is not compared with the number of keys. [in-process] */
PCAT_API TessoraResult
PCAT_addNewFamily(TessoraServerHandle *server_handle, char *langCode, char *pcKeysVec[],
                  char *pcValuesVec[], int32 pcCount, char *ppdKeysVec[], char *ppdValuesVec[],
                  int32 ppdCount, char *familyVarPCAttributeKeys[], int32 familyVarPCAttrKeysCount,
                  char *familyVarPPDAttributeKeys[], int32 familyVarPPDAttrKeysCount,
                  PC_DisplayRow familyVarPCAttributeValues[], int32 numFamilyVarPCAttValues,
                  PC_DisplayRow familyVarPPDAttributeValues[], int32 numFamilyVarPPDAttValues,
                  boolean withDefault, int32 *fmid, TessoraNBTicket *nbticket);

/* Adds variants to a family, given as for PCAT_addNewFamily. [in-process] */
PCAT_API TessoraResult PCAT_addNewEntriesToFamily(
    TessoraServerHandle *server_handle, char *familyVarPCAttributeKeys[],
    int32 familyVarPCAttrKeysCount, char *familyVarPPDAttributeKeys[],
    int32 familyVarPPDAttrKeysCount, PC_DisplayRow familyVarPCAttributeValues[],
    int32 numFamilyVarPCAttValues, PC_DisplayRow familyVarPPDAttributeValues[],
    int32 numFamilyVarPPDAttValues, int32 fmid, TessoraNBTicket *nbticket);

/* Each releases an array of records, with all that they own. */
PCAT_API void PCAT_freeFamilyAttributes(PC_FamilyAttribute familyAttributes[], int32 nEntries);
PCAT_API void PCAT_freeFamilyVariantAttributes(PC_FamilyVariantAttributes familyVariantAttributes[],
                                               int32 nEntries);

PCAT_DECLARE_FALLBACK_LAYERS(PCAT_addNew);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_cloneRow);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_deleteRow);
PCAT_DECLARE_LAYERS(PCAT_getFMIDs);
PCAT_DECLARE_LAYERS(PCAT_getDefaultMIDForFMID);
PCAT_DECLARE_LAYERS(PCAT_getRowsForFMID);
PCAT_DECLARE_LAYERS(PCAT_getAllFamilyRows);
PCAT_DECLARE_LAYERS(PCAT_addNewFamily);
PCAT_DECLARE_LAYERS(PCAT_addNewEntriesToFamily);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_freeFamilyAttributes);
PCAT_DECLARE_LOCAL_LAYERS(PCAT_freeFamilyVariantAttributes);

PCAT_END_DECLARATIONS

#endif
