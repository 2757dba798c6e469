/* The enumerations of the catalog, and the names of their values.
 *
 * Each is an int32, since a service may send values that have no name here. */
#ifndef PCAT_ENUMS_H
#define PCAT_ENUMS_H

#include "common.h"

PCAT_BEGIN_DECLARATIONS

/* The status of a catalog entry. */
typedef int32 PC_Status;
enum {
    PC_STATUS_FAILED = 0,
    PC_STATUS_WRITER = 1,
    PC_STATUS_READER = 2,
    PC_STATUS_RESULT_OK = 4,
    PC_STATUS_ROW_TEMPLATEDELETABLE = 100,
    PC_STATUS_ROW_TEMPLATELOCKED = 101,
    PC_STATUS_ROW_READONLY = 102,
    PC_STATUS_ROW_READWRITE = 103,
    PC_STATUS_ROW_ASSOCIATED_WITH_JOB = 104,
    PC_STATUS_ROW_ASSOCIATED_WITH_TRAY = 105,
    PC_STATUS_ROW_ASSOCIATED_WITH_VP = 106,
    PC_STATUS_ROW_ASSOCIATED_WITH_PRESET = 107,
    PC_STATUS_ROW_ASSOCIATED_WITH_SM = 108,
    PC_STATUS_VERIFY_ERR = 201,
    PC_STATUS_VERIFY_TIMEOUT = 202,
    PC_STATUS_VERIFY_EID = 203,
    PC_STATUS_VERIFY_ENAME = 204,
    PC_STATUS_VALIDATION_FAILED = -2,
    PC_STATUS_VALIDATION_LOCKED = -3,
};

/* What a column holds. */
typedef int32 PC_ColumnType;
enum {
    col_prop_int = 0,
    col_prop_string = 1,
    col_prop_double = 2,
    col_prop_enum = 3,
    col_prop_weightUnit = 4,
    col_prop_typeUndefined = -1,
};

/* Whether a column can be edited. */
typedef int32 PC_ColumnEdit;
enum {
    col_prop_neverEditable = 0,
    col_prop_notEditable = 1,
    col_prop_editable = 2,
    col_prop_alwaysEditable = 3,
    col_prop_editUndefined = -1,
};

/* Whether a column is shown. */
typedef int32 PC_ColumnVisi;
enum {
    col_prop_neverVisible = 0,
    col_prop_notVisible = 1,
    col_prop_visible = 2,
    col_prop_alwaysVisible = 3,
    col_prop_visiUndefined = -1,
};

/* How a value of a column is entered. */
typedef int32 PC_ColumnInput;
enum {
    col_prop_typeIn = 1,
    col_prop_dropDown = 3,
    col_prop_typeAndDrop = 13,
    col_prop_processPageSize = 23,
    col_prop_inptUndefined = -1,
};

/* Whether a column takes part in matching. */
typedef int32 PC_ColumnMatch;
enum {
    col_prop_no = 0,
    col_prop_yes = 1,
    col_prop_matchUndefined = -1,
};

/* Attributes of a tray. */
typedef int32 PC_TRAY_Attr;
enum {
    PC_TRAY_ATTR_UNPRINTABLE = 1,
};

/* The name or the description of a value: a constant text that is never released, or NULL for a
 * value that has no name. */
PCAT_API char *vexa_enum_PC_Status_get_name(PC_Status enum_value);
PCAT_API char *vexa_enum_PC_Status_get_description(PC_Status enum_value);
PCAT_API char *vexa_enum_PC_ColumnType_get_name(PC_ColumnType enum_value);
PCAT_API char *vexa_enum_PC_ColumnType_get_description(PC_ColumnType enum_value);
PCAT_API char *vexa_enum_PC_ColumnEdit_get_name(PC_ColumnEdit enum_value);
PCAT_API char *vexa_enum_PC_ColumnEdit_get_description(PC_ColumnEdit enum_value);
PCAT_API char *vexa_enum_PC_ColumnVisi_get_name(PC_ColumnVisi enum_value);
PCAT_API char *vexa_enum_PC_ColumnVisi_get_description(PC_ColumnVisi enum_value);
PCAT_API char *vexa_enum_PC_ColumnInput_get_name(PC_ColumnInput enum_value);
PCAT_API char *vexa_enum_PC_ColumnInput_get_description(PC_ColumnInput enum_value);
PCAT_API char *vexa_enum_PC_ColumnMatch_get_name(PC_ColumnMatch enum_value);
PCAT_API char *vexa_enum_PC_ColumnMatch_get_description(PC_ColumnMatch enum_value);
PCAT_API char *vexa_enum_PC_TRAY_Attr_get_name(PC_TRAY_Attr enum_value);
PCAT_API char *vexa_enum_PC_TRAY_Attr_get_description(PC_TRAY_Attr enum_value);

/* Likewise for a result code: "TESSORA_RESULT_OK" for 0, and so on. */
PCAT_API char *vexa_blocking_vexaPRIV_pcat_enum_TessoraResult_get_name(TessoraResult code);

PCAT_DECLARE_ENUMERATION_LAYERS(PC_Status);
PCAT_DECLARE_ENUMERATION_LAYERS(PC_ColumnType);
PCAT_DECLARE_ENUMERATION_LAYERS(PC_ColumnEdit);
PCAT_DECLARE_ENUMERATION_LAYERS(PC_ColumnVisi);
PCAT_DECLARE_ENUMERATION_LAYERS(PC_ColumnInput);
PCAT_DECLARE_ENUMERATION_LAYERS(PC_ColumnMatch);
PCAT_DECLARE_ENUMERATION_LAYERS(PC_TRAY_Attr);

PCAT_END_DECLARATIONS

#endif
