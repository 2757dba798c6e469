// The two list queries that convert an older list when the service does not offer them.
#include "support/connected.h"
#include "support/imports.h"
#include "support/sample_call.h"

namespace pcat::test {
namespace {

class ConvertedTrays : public ConnectedTest {
protected:
    ~ConvertedTrays() override {
        if (trays != unset)
            release(trays, 2);
        release(rows, 2);
    }

    TessoraResult query(int32 *count_output) {
        return PCAT_getAllPCATTrayInfo(handle, text("en"), out(trays), out(rows), count_output,
                                       nullptr);
    }

    // A list of the sample tray and NULL, with two rows.
    void offer_older_list(TessoraResult result) {
        answer("PCAT_getAllTrayInfoEx",
               sample_operation("PCAT_getAllTrayInfoEx").make().reply(result));
    }

    void expect_converted() {
        ASSERT_TRUE(trays && trays != unset);
        EXPECT_EQ(wire_of(*trays[0]).values(),
                  wire_of(PCATTrayInfo{SAMPLE_TRAY_FIELDS, 0, nullptr, 0, 0, nullptr}).values());
        EXPECT_EQ(trays[1], nullptr);
    }

    PCATTrayInfo *unset[1] = {};
    PCATTrayInfo **trays = unset;
    PC_DisplayRow *rows = nullptr;
    int32 count = -1;
};

TEST_F(ConvertedTrays, ComeFromTheOlderOperationEvenWithAnError) {
    offer_older_list(TESSORA_RESULT_PCAT_ERROR);
    EXPECT_EQ(query(&count), TESSORA_RESULT_PCAT_ERROR);
    EXPECT_EQ(requests.take(), Wire().text("en").message());
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(rows[0].vecValues[0], "key 0");
    expect_converted();
}

TEST_F(ConvertedTrays, NeedNeitherACountNorAListFromTheCaller) {
    offer_older_list(TESSORA_RESULT_OK);
    EXPECT_EQ(query(nullptr), TESSORA_RESULT_OK);
    expect_converted();
    EXPECT_EQ(PCAT_getAllTrayInfoV2(handle, nullptr, nullptr, nullptr, &count, nullptr), 0);
    EXPECT_EQ(count, 2);
}

TEST_F(ConvertedTrays, ComeInTheSecondVersionToo) {
    offer_older_list(TESSORA_RESULT_OK);
    PC_TrayInfoEx **list = nullptr;
    ASSERT_EQ(PCAT_getAllTrayInfoV2(handle, nullptr, out(list), nullptr, &count, nullptr), 0);
    EXPECT_EQ(wire_of(*list[0]).values(),
              wire_of(PC_TrayInfoEx{SAMPLE_TRAY_FIELDS, 0, 0}).values());
    release(list, count);
}

TEST_F(ConvertedTrays, ComeFromTheProviderLast) {
    offer_older_list(TESSORA_RESULT_FUNCTION_NOT_AVAILABLE);
    const auto provider = imports::provider.replace([&](auto name, auto, va_list &arguments) {
        EXPECT_EQ(name, "PC_H_GetAllTrayInfoEx");
        EXPECT_STREQ(va_arg(arguments, char *), "en");
        auto *list = static_cast<PC_TrayInfoEx **>(calloc(2, sizeof(void *)));
        PCAT_dupTrayInfoEx(&list[0], &sample::tray_ex); // which begins as the first version does
        *va_arg(arguments, void **) = list;
        *va_arg(arguments, int32 *) = 2;
        EXPECT_EQ(va_arg(arguments, void *), &rows);
        return TESSORA_RESULT_OK;
    });
    EXPECT_EQ(query(&count), TESSORA_RESULT_OK);
    EXPECT_EQ(count, 2);
    expect_converted();
}

TEST_F(ConvertedTrays, AreNullAfterASuccessThatBroughtNone) {
    EXPECT_EQ(query(&count), TESSORA_RESULT_FUNCTION_NOT_AVAILABLE);
    EXPECT_EQ(trays, unset);

    for (const std::string &reply : {Wire().i32(0).i32(0).i32(0).i32(0).message(), std::string()}) {
        trays = unset;
        answer("PCAT_getAllTrayInfoEx", reply);
        EXPECT_EQ(query(&count), TESSORA_RESULT_OK);
        EXPECT_EQ(trays, nullptr);
    }
}

} // namespace
} // namespace pcat::test
