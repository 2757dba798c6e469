// The copies, converters and releases. Leaks and double releases show under AddressSanitizer.
#include "support/records.h"

#include <gtest/gtest.h>

namespace pcat::test {
namespace {

template <class T>
std::string bytes(const T &value) {
    return wire_of(value).values();
}

TEST(DisplayRows, ACopyIsDeepAndABrokenRowCopiesAsAnEmptyOne) {
    PC_DisplayRow *copy = nullptr;
    PCAT_dupDisplayRow(&copy, &sample::rows[0]);
    EXPECT_EQ(bytes(*copy), bytes(sample::rows[0]));
    EXPECT_NE(copy->vecValues[0], sample::keys[0]);
    PCAT_freeDisplayRow(copy);

    for (PC_DisplayRow broken : {PC_DisplayRow{sample::values, -3}, PC_DisplayRow{nullptr, 2}}) {
        PCAT_dupDisplayRow(&copy, &broken);
        EXPECT_EQ(copy->numValues, 0);
        EXPECT_EQ(copy->vecValues, nullptr);
        copy->numValues = broken.numValues;
        PCAT_freeDisplayRow(copy);
    }
}

TEST(Copies, WithoutASourceOnlyAnEventCopyStoresNull) {
    PC_DisplayRow *row = &sample::row;
    PC_TrayInfoEx *tray = &sample::tray_ex;
    TessoraPCATTrayEvent any{}, *event = &any;
    PCAT_dupDisplayRow(&row, nullptr);
    PCAT_dupTrayInfoEx(&tray, nullptr);
    PC_convert_PCTrayInfo_to_PCTrayInfoEx(&tray, nullptr);
    PCAT_duplicatePCATTrayEvent(&event, nullptr);
    EXPECT_EQ(row, &sample::row);
    EXPECT_EQ(tray, &sample::tray_ex);
    EXPECT_EQ(event, nullptr);

    PCAT_dupDisplayRow(nullptr, row);
    PCAT_dupTrayInfoEx(nullptr, tray);
    PC_convert_PCTrayInfo_to_PCATTrayInfo(nullptr, &sample::tray);
    PCAT_duplicatePCATTrayEvent(nullptr, &any);
}

TEST(Releases, TakeNullAndReleaseTheArrayAloneForACountOfZeroOrLess) {
    for (const int32 count : {5, 0, -1}) {
        const auto array = [&]<class T>(T *) {
            return static_cast<T *>(count > 0 ? nullptr : malloc(1));
        };
        PCAT_freeRows(array(sample::rows), count);
        PCAT_freeFamilyAttributes(array(&sample::family), count);
        PCAT_freeFamilyVariantAttributes(array(&sample::variants), count);
        PCAT_freeTrayInfo(array(static_cast<PC_TrayInfo **>(nullptr)), count);
    }
    PCAT_freeDisplayRow(nullptr);
    PCAT_freePCATTrayInfo(nullptr);
    PC_free_TessoraAttributes(nullptr);
    PCAT_freePCATevent(nullptr);
    PCAT_freePCATTrayInfoEvent(nullptr);
}

TEST(Trays, CopiesHaveEveryFieldButTheAttributes) {
    PC_TrayInfoEx *ex = nullptr;
    PCAT_dupTrayInfoEx(&ex, &sample::tray_ex);
    EXPECT_EQ(bytes(*ex), bytes(sample::tray_ex));
    PCAT_freeTrayInfoEx(ex);

    PCATTrayInfo *newest = nullptr;
    PCAT_dupPCATTrayInfo(&newest, &sample::pcat_tray);
    EXPECT_EQ(newest->attributes, nullptr);
    newest->attributes = &sample::attributes; // which the release must leave alone
    EXPECT_EQ(bytes(*newest), bytes(sample::pcat_tray));
    PCAT_freePCATTrayInfo(newest);
}

TEST(Trays, ListsThatCannotBeReadCopyAsEmpty) {
    struct Case {
        char **keys;
        int32 *numbers;
        int32 count, copied_pair_count;
    };
    for (const Case &each :
         {Case{sample::keys, sample::numbers, -3, -3}, Case{nullptr, nullptr, 2, 0}}) {
        PC_TrayInfo source = sample::tray;
        source.keyList = each.keys;
        source.numberList = each.numbers;
        source.keyValueCount = source.numberListCount = each.count;

        PC_TrayInfoEx *copy = nullptr;
        PC_convert_PCTrayInfo_to_PCTrayInfoEx(&copy, &source);
        EXPECT_EQ(copy->keyValueCount, each.copied_pair_count);
        EXPECT_EQ(copy->numberListCount, 0);
        EXPECT_TRUE(!copy->keyList && !copy->valueList && !copy->numberList);
        EXPECT_STREQ(copy->text2, "text 2");
        PCAT_freeTrayInfoEx(copy);
    }
}

TEST(EventRecords, ACatalogEventCopiesWhateverListsItHas) {
    TessoraServerHandle handle{};
    TessoraPCATEvent source{TESSORA_PCAT_EVENT_TYPE_CHANGED, 41, sample::keys, nullptr, 2, &handle};
    TessoraPCATEvent *copy = nullptr;
    PCAT_duplicatePCATevent(&copy, &source);
    EXPECT_EQ(copy->eventType, source.eventType);
    EXPECT_EQ(copy->id, 41);
    EXPECT_EQ(copy->server_handle, &handle);
    EXPECT_EQ(wire_of(copy->columnNames, copy->columnCount).values(),
              wire_of(sample::keys, 2).values());
    EXPECT_EQ(copy->columnValues, nullptr);
    PCAT_freePCATevent(copy);

    source.columnCount = -1;
    PCAT_duplicatePCATevent(&copy, &source);
    EXPECT_EQ(copy->columnCount, -1);
    EXPECT_EQ(copy->columnNames, nullptr);
    PCAT_freePCATevent(copy);
}

TEST(EventRecords, TheBodyOfATrayEventReleaseLeavesTheRecordItself) {
    TessoraPCATTrayEvent source{4, 3, &sample::tray_ex, &sample::row, nullptr}, *copy = nullptr;
    PCAT_duplicatePCATTrayEvent(&copy, &source);
    EXPECT_EQ(bytes(copy->pcTrayInfo), bytes(source.pcTrayInfo));
    EXPECT_EQ(bytes(copy->displayRows), bytes(source.displayRows));
    vexa_retry_vexa_blocking_PCAT_freePCATTrayEvent(copy);
    EXPECT_EQ(copy->tray_num, 3);
    tessora_core_free(copy);
}

} // namespace
} // namespace pcat::test
