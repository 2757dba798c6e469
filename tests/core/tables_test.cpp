// The constant tables: names of values, and the descriptors that no operation uses.
#include "core/descriptors.h"
#include "support/records.h"

#include <gtest/gtest.h>

namespace pcat::test {
namespace {

TEST(Names, EachTableHasItsValuesAndNoOthers) {
    struct Table {
        char *(*name_of)(int32);
        int size;
        int32 value;
        const char *name;
    };
    const Table tables[] = {
        {vexa_blocking_vexaPRIV_pcat_enum_TessoraResult_get_name, 178, -1004,
         "TESSORA_RESULT_RESMAN_ITEM_EXISTS"},
        {vexa_enum_PC_Status_get_name, 19, -3, "PC_STATUS_VALIDATION_LOCKED"},
        {vexa_enum_PC_ColumnType_get_name, 6, 4, "col_prop_weightUnit"},
        {vexa_enum_PC_ColumnEdit_get_name, 5, 3, "col_prop_alwaysEditable"},
        {vexa_enum_PC_ColumnVisi_get_name, 5, -1, "col_prop_visiUndefined"},
        {vexa_enum_PC_ColumnInput_get_name, 5, 23, "col_prop_processPageSize"},
        {vexa_enum_PC_ColumnMatch_get_name, 3, 0, "col_prop_no"},
        {vexa_retry_vexa_blocking_vexa_enum_PC_TRAY_Attr_get_name, 1, 1,
         "PC_TRAY_ATTR_UNPRINTABLE"},
        {vexa_enum_TessoraPCATEventType_get_name, 8, 4, "TESSORA_PCAT_EVENT_TYPE_TRAYINFOEX"},
        {vexa_enum_TessoraPCATEventType_get_description, 8, 2,
         "the entry for a media ID is deleted"},
    };
    for (const Table &table : tables) {
        EXPECT_STREQ(table.name_of(table.value), table.name);
        int named = 0;
        for (int32 value = -2000; value <= 2000; ++value)
            named += table.name_of(value) != nullptr;
        EXPECT_EQ(named, table.size) << table.name;
    }
}

std::string encode(const void *record, const char *format, const DescriptorEntry *offsets) {
    char *message = nullptr;
    const int32 size =
        vexa_client_vexa_sprintf(0, 0, nullptr, &message, "%0*{", record, format, offsets);
    std::string bytes(message, static_cast<size_t>(std::max(size, 0)));
    tessora_core_free(message);
    return bytes;
}

TEST(Descriptors, DescribeTheEventRecords) {
    TessoraServerHandle handle{};
    handle.connection_id = 77;
    const Wire start = Wire().present().present().i32(77);

    const TessoraPCATEvent entry{1, 41, sample::keys, sample::values, 2, &handle};
    EXPECT_EQ(encode(&entry, g_TessoraPCATEvent_fmt, g_TessoraPCATEvent_offsets),
              Wire(start)
                  .i32(2)
                  .add(wire_of(sample::values, 2))
                  .add(wire_of(sample::keys, 2))
                  .i32(41)
                  .i32(1)
                  .message());

    const auto expected = [&](const auto &event) {
        return Wire(start)
            .add(wire_of(event.displayRows))
            .add(wire_of(event.pcTrayInfo))
            .i32(3)
            .i32(4)
            .message();
    };
    const TessoraPCATTrayEvent tray{4, 3, &sample::tray_ex, &sample::row, &handle};
    EXPECT_EQ(encode(&tray, g_TessoraPCATTrayEvent_fmt, g_TessoraPCATTrayEvent_offsets),
              expected(tray));
    const TessoraPCATTrayInfoEvent info{4, 3, &sample::pcat_tray, &sample::row, &handle};
    EXPECT_EQ(encode(&info, g_TessoraPCATTrayInfoEvent_fmt, g_TessoraPCATTrayInfoEvent_offsets),
              expected(info));
}

} // namespace
} // namespace pcat::test
