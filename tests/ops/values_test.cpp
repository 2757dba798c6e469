#include "support/connected.h"
#include "support/imports.h"
#include "support/records.h"

namespace pcat::test {
namespace {

using ColumnProperties = ConnectedTest;

TEST_F(ColumnProperties, TheProviderFillsAZeroedRecordThatIsTheCallersEvenAfterAnError) {
    int calls = 0;
    const auto provider = imports::provider.replace([&](auto, auto, va_list &arguments) {
        ++calls;
        EXPECT_STREQ(va_arg(arguments, char *), "weight");
        va_arg(arguments, PC_ColumnProperty *)->visi = col_prop_visible;
        return TESSORA_RESULT_PCAT_ERROR;
    });
    PC_ColumnProperty *prop = nullptr;
    EXPECT_EQ(PCAT_getPCColumnAttributes(handle, text("weight"), &prop, nullptr),
              TESSORA_RESULT_PCAT_ERROR);
    EXPECT_EQ(wire_of(*prop).values(),
              wire_of(PC_ColumnProperty{0, 0, col_prop_visible, 0, 0}).values());
    release(prop);

    EXPECT_EQ(PCAT_getPCColumnAttributes(handle, text("weight"), nullptr, nullptr),
              TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL);
    EXPECT_EQ(calls, 1);
}

TEST(ColumnPropertiesWithoutProvider, AreNotAvailableAndTheOutputIsNull) {
    in_fresh_process([] {
        cf_set_main_bundle_identifier(nullptr);
        const Connected connected;
        PC_ColumnProperty *prop = &sample::property;
        for (PC_ColumnProperty **output : {&prop, static_cast<PC_ColumnProperty **>(nullptr)})
            EXPECT_EQ(PCAT_getPCColumnAttributes(connected.handle, nullptr, output, nullptr),
                      TESSORA_RESULT_FUNCTION_NOT_AVAILABLE);
        EXPECT_EQ(prop, nullptr);
    });
}

} // namespace
} // namespace pcat::test
