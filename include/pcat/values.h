/* The values of an entry, the properties of a column, and what attributes accept. */
#ifndef PCAT_VALUES_H
#define PCAT_VALUES_H

#include "common.h"
#include "enums.h"

PCAT_BEGIN_DECLARATIONS

typedef struct PC_ColumnProperty {
    PC_ColumnType type;
    PC_ColumnEdit edit;
    PC_ColumnVisi visi;
    PC_ColumnInput inpt;
    PC_ColumnMatch match;
} PC_ColumnProperty;

/* The value of one field of an entry. [provider]
 * Release value with tessora_core_free(). */
PCAT_API TessoraResult PCAT_getPCValue(TessoraServerHandle *server_handle, char *langCode,
                                       int32 MID, char *fieldName, char **value,
                                       TessoraNBTicket *nbticket);

/* The name and the value of every column of an entry. [provider]
 * Release both lists with freeStringList(). */
PCAT_API TessoraResult PCAT_getPCValues(TessoraServerHandle *server_handle, char *langCode,
                                        int32 MID, char *(*columnNames)[], char *(*columnValues)[],
                                        int32 *columnCount, TessoraNBTicket *nbticket);

/* Writes one field of an entry. [provider] */
PCAT_API TessoraResult PCAT_putPCValue(TessoraServerHandle *server_handle, char *langCode,
                                       int32 MID, char *fieldName, char *value,
                                       TessoraNBTicket *nbticket);

/* Writes `count` fields of an entry. [in-process] */
PCAT_API TessoraResult PCAT_putPCValues(TessoraServerHandle *server_handle, char *langCode,
                                        int32 ID, char *fieldNames[], char *values[], int32 count,
                                        TessoraNBTicket *nbticket);

/* The status of an entry. [provider] */
PCAT_API TessoraResult PCAT_getPCRowStatus(TessoraServerHandle *server_handle, int32 MID,
                                           PC_Status *row_status, TessoraNBTicket *nbticket);

/* The properties of a column. [provider]
 * Release prop with tessora_core_free(), also after an error of the provider. The provider
 * cannot be asked with a NULL prop. */
PCAT_API TessoraResult PCAT_getPCColumnAttributes(TessoraServerHandle *server_handle,
                                                  char *columnName, PC_ColumnProperty **prop,
                                                  TessoraNBTicket *nbticket);

/* Writes the properties of a column. [provider] */
PCAT_API TessoraResult PCAT_setPCColumnAttributes(TessoraServerHandle *server_handle,
                                                  char *columnName, PC_ColumnProperty *prop,
                                                  TessoraNBTicket *nbticket);

/* Whether an attribute accepts a value. [provider] */
PCAT_API TessoraResult PCAT_validateAttribute(TessoraServerHandle *server_handle, char *attrName,
                                              char *attrValue, boolean *result,
                                              TessoraNBTicket *nbticket);

/* The service's code for the XSD type of an attribute. [provider] */
PCAT_API TessoraResult PCAT_getXSDType(TessoraServerHandle *server_handle, char *attrName,
                                       int32 *xsdType, TessoraNBTicket *nbticket);

/* The values that an attribute can take. [provider]
 * Release values with freeStringList(). */
PCAT_API TessoraResult PCAT_getEnumeration(TessoraServerHandle *server_handle, char *langCode,
                                           char *attrName, char *(*values)[], int32 *valueCount,
                                           TessoraNBTicket *nbticket);

/* The text for one value of an attribute, in a language. [provider]
 * Release localizedStr with tessora_core_free(). */
PCAT_API TessoraResult PCAT_getLocalizedString(TessoraServerHandle *server_handle, char *langCode,
                                               char *attribName, char *attribValue,
                                               char **localizedStr, TessoraNBTicket *nbticket);

PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getPCValue);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getPCValues);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_putPCValue);
PCAT_DECLARE_LAYERS(PCAT_putPCValues);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getPCRowStatus);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getPCColumnAttributes);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_setPCColumnAttributes);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_validateAttribute);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getXSDType);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getEnumeration);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getLocalizedString);

PCAT_END_DECLARATIONS

#endif
