// The round-trip table: each remote operation with a distinct value in every parameter. Arrays of
// different counts have different lengths, so that one tied to the wrong count shows.
#include "sample_arguments.h"

#define ROW(name, provider, ...) \
    { \
#name, provider, [] { return SampleCall(name, __VA_ARGS__); } \
    }

namespace pcat::test {

const std::vector<SampleOperation> &sample_operations() {
    using namespace arguments;
    using namespace sample;
    using std::vector;
    static const Numbers ids{41, 42};
    static const vector names = strings("first", nullptr);
    static const vector sizes = strings("A4", "");
    static const vector one_name = strings("only");
    static const vector columns = strings("c0", "c1", "c2");
    static const vector others = strings("o0", "o1", "o2");
    static const vector two_rows{rows[0], rows[1]};
    static const vector<char> document{'<', '\0', '\xFF', '>'};

    // clang-format off
    static const vector<SampleOperation> table{
        ROW(PCAT_getVersionString, "PC_H_getVersionString", back("4.5")),
        ROW(PCAT_query_api_version, "", back(7), back(2)),

        ROW(PCAT_getMIDs, "PC_H_getMIDs", back(ids), back(names), in_out(9, 2)),
        ROW(PCAT_getMIDsEx, "PC_H_getMIDsEx", back(ids), back(names), back(sizes), in_out(9, 2)),
        ROW(PCAT_getMIDsWithSelectedKeys, "", in(columns), in(others), in(3), in(5), back(ids),
            back(names), in_out(9, 2)),
        ROW(PCAT_getVisibleColumnNames, "PC_H_getVisibleColumnNames", in("en"), back(columns),
            back(others), in_out(9, 3)),
        ROW(PCAT_getColumnNames, "PC_H_GetColumnNames", back(columns), back(3)),
        ROW(PCAT_getRowForMID, "PC_H_getRowForMID", in(41), in("en"), in(columns), back(names),
            in_out(3, 2)),
        ROW(PCAT_getInternalValueForMID, "PC_H_getInternalValueForMID", in(41), in("c0"), back("v")),
        ROW(PCAT_getAllRows, "PC_H_getAllRows", in("en"), in(columns), in(3), back(ids),
            back(names), back(two_rows), back(2)),
        ROW(PCAT_getAllRowsEx, "PC_H_getAllRowsEx", in("en"), in(columns), in(3), back(ids),
            back(names), back(sizes), back(two_rows), back(2)),
        ROW(PCAT_getPCDataBase, "PC_H_GetPCDataBase", in("en"), back(ids), back(Numbers{102, 3}),
            back(columns), back(two_rows), back(2), back(3)),
        ROW(PCAT_getPCDataBaseEx, "", in("en"), back(ids), back(Numbers{102, 3}), back(columns),
            back(two_rows), back(2), back(3)),

        ROW(PCAT_getPCValue, "PC_H_GetPCValue", in("en"), in(41), in("c0"), back("v")),
        ROW(PCAT_getPCValues, "PC_H_GetPCValues", in("en"), in(41), back(columns), back(others),
            back(3)),
        ROW(PCAT_putPCValue, "PC_H_PutPCValue", in("en"), in(41), in("c0"), in("v")),
        ROW(PCAT_putPCValues, "", in("en"), in(41), in(columns), in(others), in(3)),
        ROW(PCAT_getPCColumnAttributes, "PC_H_GetPCColumnAttributes", in("c0"), back(&property)),
        ROW(PCAT_setPCColumnAttributes, "PC_H_SetPCColumnAttributes", in("c0"), in(property)),
        ROW(PCAT_getPCRowStatus, "PC_H_GetPCRowStatus", in(41), back(103)),
        ROW(PCAT_validateAttribute, "PC_H_ValidateAttribute", in("a"), in("v"), back(boolean{200})),
        ROW(PCAT_getXSDType, "PC_H_GetXSDType", in("a"), back(6)),
        ROW(PCAT_getEnumeration, "PC_H_GetEnumeration", in("en"), in("a"), back(names), back(2)),
        ROW(PCAT_getLocalizedString, "PC_H_GetLocalizedString", in("en"), in("a"), in("v"),
            back("text")),

        ROW(PCAT_addNew, "PC_H_AddNew", in("en"), in(columns), in(others), in(3), in(names),
            in(sizes), in(2), in_flag(200), in_flag(1), back(43)),
        ROW(PCAT_cloneRow, "PC_H_CloneRow", in(41), back(43)),
        ROW(PCAT_deleteRow, "PC_H_DeleteRow", in(41), in_flag(200)),
        ROW(PCAT_getFMIDs, "", back(ids), back(names), back(vector{family, family}), in_out(9, 2)),
        ROW(PCAT_getDefaultMIDForFMID, "", in(51), back(41)),
        ROW(PCAT_getRowsForFMID, "", in(51), in("en"), in(columns), back(names), in_out(3, 2),
            back(one_name), back(1), back(&variants)),
        ROW(PCAT_getAllFamilyRows, "", in("en"), in(columns), in(3), back(two_rows), back(names),
            back(one_name), back(1), back(vector{variants, variants}), back(ids), back(2)),
        ROW(PCAT_addNewFamily, "", in("en"), in(columns), in(others), in(3), in(names), in(sizes),
            in(2), in(one_name), in(1), in(strings("p", "q", "r", "s")), in(4),
            in(vector(5, row)), in(5), in(vector(6, rows[0])), in(6), in_flag(200), back(51)),
        ROW(PCAT_addNewEntriesToFamily, "", in(one_name), in(1), in(columns), in(3), in(two_rows),
            in(2), in(vector(4, row)), in(4), in(51)),

        ROW(PCAT_getAllTrayInfo, "PC_H_GetAllTrayInfo", in("en"),
            back(vector<PC_TrayInfo *>{&tray, nullptr}), back(2)),
        ROW(PCAT_getAllTrayInfoEx, "PC_H_GetAllTrayInfoEx", in("en"),
            back(vector<PC_TrayInfo *>{&tray, nullptr}), back(two_rows), back(2)),
        ROW(PCAT_getAllTrayInfoV2, "PC_H_GetAllTrayInfoEx", in("en"),
            back(vector<PC_TrayInfoEx *>{&tray_ex, nullptr}), back(two_rows), back(2)),
        ROW(PCAT_getAllPCATTrayInfo, "PC_H_GetAllTrayInfoEx", in("en"),
            back(vector<PCATTrayInfo *>{&pcat_tray, nullptr}), back(two_rows), back(2)),
        ROW(PCAT_getTrayInfoEx, "", in("en"), in(4), back(&tray_ex), back(&row)),
        ROW(PCAT_getPCATTrayInfo, "", in("en"), in(4), back(&pcat_tray), back(&row)),
        ROW(PCAT_assignTrayInTable, "PC_H_AssignTrayInTable", in(4), in(41)),
        ROW(PCAT_setPrefMid, "", in(4), in(41), in(-1), in(2)),
        ROW(PCAT_clearJobAssociations, "", in(41)),
        ROW(PCAT_clearTrayAssociations, "", in(41)),
        ROW(PCAT_validateSmartMedia, "", in(4), in(41), back(42), back(names), back(sizes),
            in_out(9, 2)),
        ROW(PCAT_enableSmartMedia, "", in_flag(200)),

        ROW(PCAT_getPPDKeys, "PC_H_getPPDKeys", back(names), in_out(9, 2)),
        ROW(PCAT_getPPDValues, "PC_H_getPPDValues", in(41), back(names), in_out(9, 2)),
        ROW(PCAT_getDefaultPPDEntry, "", back(51), back(41), back("A4")),
        ROW(PCAT_getPPDValuesFromPCValues, "PC_H_GetPPDValuesFromPCValues", in(columns), in(others),
            in(3), back(names), back(sizes), back(2)),
        ROW(PCAT_AddNewMediaToEng, "PC_H_AddNewMediaToEng", in(41)),
        ROW(PCAT_EditMediaInEng, "PC_H_EditMediaInEng", in(41)),
        ROW(PCAT_DeleteMediaFromEng, "PC_H_DeleteMediaFromEng", in(ids), in(2)),

        ROW(PCAT_serialize, "PC_H_serialize", in(41), back(document), back(4)),
        ROW(PCAT_getChecksum, "PC_H_getChecksum", back(-77)),
        {"PCAT_resetDefault", "PC_H_ResetDefault", [] { return SampleCall(PCAT_resetDefault); }},
        ROW(PCAT_import, "PC_H_Import", in(document), in(4), in_flag(200)),
        ROW(PCAT_export, "PC_H_Export", back(document), back(4)),
        ROW(PCAT_exportSubset, "PC_H_ExportSubset", back(document), back(4), in(ids), in(2)),
        ROW(PCAT_genericCall, "PC_H_GenericCall", in(vector{'?'}), in(1), back(document), back(4)),

        ROW(PCAT_getColorProfileAssociation, "PC_H_GetColorProfileAssociation", in(41),
            back("front"), back("back")),
        ROW(PCAT_updateColorProfileAssociation, "PC_H_UpdateColorProfileAssociation", in(41),
            in("front"), in("back")),
        ROW(PCAT_getAllProfiles, "PC_H_GetAllProfiles", in("en"), back(names), back(sizes), back(2)),
        ROW(PCAT_GetColorProfile, "", in(41), in(1), in(columns), in(others), in(3),
            back_in_buffer({"i\0cc", 4}, 16), in_out(16, 4)),
        ROW(PCAT_getSysConfigProperty, "PC_H_GetSysConfigProperty", in("name"), back("v")),
    };
    // clang-format on
    return table;
}

} // namespace pcat::test
