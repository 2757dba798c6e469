// The name and description tables of the catalog's enumerations.
#include "core/enumeration.h"

using namespace pcat;

namespace {

#define UNDESCRIBED(name) \
    Enumerator { \
        name, #name, "<no description for " #name ">" \
    }

constexpr std::array statuses{
    UNDESCRIBED(PC_STATUS_FAILED),
    UNDESCRIBED(PC_STATUS_WRITER),
    UNDESCRIBED(PC_STATUS_READER),
    UNDESCRIBED(PC_STATUS_RESULT_OK),
    UNDESCRIBED(PC_STATUS_ROW_TEMPLATEDELETABLE),
    UNDESCRIBED(PC_STATUS_ROW_TEMPLATELOCKED),
    UNDESCRIBED(PC_STATUS_ROW_READONLY),
    UNDESCRIBED(PC_STATUS_ROW_READWRITE),
    UNDESCRIBED(PC_STATUS_ROW_ASSOCIATED_WITH_JOB),
    UNDESCRIBED(PC_STATUS_ROW_ASSOCIATED_WITH_TRAY),
    UNDESCRIBED(PC_STATUS_ROW_ASSOCIATED_WITH_VP),
    UNDESCRIBED(PC_STATUS_ROW_ASSOCIATED_WITH_PRESET),
    UNDESCRIBED(PC_STATUS_ROW_ASSOCIATED_WITH_SM),
    UNDESCRIBED(PC_STATUS_VERIFY_ERR),
    UNDESCRIBED(PC_STATUS_VERIFY_TIMEOUT),
    UNDESCRIBED(PC_STATUS_VERIFY_EID),
    UNDESCRIBED(PC_STATUS_VERIFY_ENAME),
    UNDESCRIBED(PC_STATUS_VALIDATION_FAILED),
    UNDESCRIBED(PC_STATUS_VALIDATION_LOCKED),
};

constexpr std::array column_types{
    UNDESCRIBED(col_prop_int),        UNDESCRIBED(col_prop_string),
    UNDESCRIBED(col_prop_double),     UNDESCRIBED(col_prop_enum),
    UNDESCRIBED(col_prop_weightUnit), UNDESCRIBED(col_prop_typeUndefined),
};

constexpr std::array column_edits{
    UNDESCRIBED(col_prop_neverEditable), UNDESCRIBED(col_prop_notEditable),
    UNDESCRIBED(col_prop_editable),      UNDESCRIBED(col_prop_alwaysEditable),
    UNDESCRIBED(col_prop_editUndefined),
};

constexpr std::array column_visibilities{
    UNDESCRIBED(col_prop_neverVisible),  UNDESCRIBED(col_prop_notVisible),
    UNDESCRIBED(col_prop_visible),       UNDESCRIBED(col_prop_alwaysVisible),
    UNDESCRIBED(col_prop_visiUndefined),
};

constexpr std::array column_inputs{
    UNDESCRIBED(col_prop_typeIn),        UNDESCRIBED(col_prop_dropDown),
    UNDESCRIBED(col_prop_typeAndDrop),   UNDESCRIBED(col_prop_processPageSize),
    UNDESCRIBED(col_prop_inptUndefined),
};

constexpr std::array column_matches{
    UNDESCRIBED(col_prop_no),
    UNDESCRIBED(col_prop_yes),
    UNDESCRIBED(col_prop_matchUndefined),
};

constexpr std::array tray_attributes{
    UNDESCRIBED(PC_TRAY_ATTR_UNPRINTABLE),
};

} // namespace

PCAT_ENUMERATION(PC_Status, statuses)
PCAT_ENUMERATION(PC_ColumnType, column_types)
PCAT_ENUMERATION(PC_ColumnEdit, column_edits)
PCAT_ENUMERATION(PC_ColumnVisi, column_visibilities)
PCAT_ENUMERATION(PC_ColumnInput, column_inputs)
PCAT_ENUMERATION(PC_ColumnMatch, column_matches)
PCAT_ENUMERATION(PC_TRAY_Attr, tray_attributes)

char *vexa_blocking_vexaPRIV_pcat_enum_TessoraResult_get_name(TessoraResult code) {
#define NAME_CASE(name, value) \
    case name: \
        return const_cast<char *>(#name);

    switch (code) {
        TESSORA_RESULT_CODES(NAME_CASE)
    default:
        return nullptr;
    }
}
