#include "support/connected.h"
#include "support/imports.h"
#include "support/sample_call.h"
#include "support/trace_file.h"

#include <gmock/gmock.h>

namespace pcat::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Trace : public ConnectedTest {
protected:
    Trace() {
        tessora_set_dumpfile(handle, path.c_str());
        vexa_tessora_global_set_dumpfile(path.c_str());
    }
    ~Trace() override { vexa_tessora_global_set_dumpfile(nullptr); }

    // The records written since the last time.
    std::vector<TraceRecord> take_records() {
        auto records = read_trace(path);
        std::filesystem::remove(path);
        return records;
    }

    std::vector<std::string> take_heads() {
        std::vector<std::string> heads;
        for (const TraceRecord &record : take_records())
            heads.push_back(record.head.substr(record.head.find(' ') + 1));
        return heads;
    }

    std::string take_bodies() {
        std::string all;
        for (const TraceRecord &record : take_records())
            all += record.body;
        return all;
    }

    void call_sample(const char *name) {
        SampleCall call = sample_operation(name).make();
        answer(name, call.reply());
        call.invoke(handle);
    }

    const std::string path = scratch / "trace";
};

TEST_F(Trace, AFallbackCallWritesEightRecords) {
    call_sample("PCAT_getRowForMID");
    const auto block = [](const char *inputs, const char *values, int count, const char *ticket) {
        std::ostringstream text;
        text << "  TessoraServerHandle *server_handle  (IN,OUT)\n"
                "    (*server_handle) = <struct TessoraServerHandle>\n"
             << inputs << "  char *(*vecDisplayVals)[]  (OUT,MALLOC)\n"
             << values << "  int32 *numColumns  (IN,OUT)\n    (*numColumns) = " << count << " (0x"
             << count << ")\n  TessoraNBTicket *nbticket  (IN,OUT)\n"
             << ticket << ") ;  /* PCAT_getRowForMID */\n";
        return text.str();
    };
    const std::string enter =
        block("  int32 MID  (IN)\n    MID = 41 (0x29)\n"
              "  char *langCode  (IN)\n    langCode = \"en\"\n"
              "  char *vecColInternalNames[]  (IN)\n"
              "    vecColInternalNames[0] = \"c0\"\n"
              "    vecColInternalNames[1] = \"c1\"\n"
              "    vecColInternalNames[2] = \"c2\"\n",
              "    vecDisplayVals = (value is ignored during INPUT)\n", 3, "    nbticket = NULL\n");
    const std::string exit =
        block("  int32 MID  (IN)\n    MID = (value is unmodified during OUTPUT)\n"
              "  char *langCode  (IN)\n    langCode = (value is unmodified during OUTPUT)\n"
              "  char *vecColInternalNames[]  (IN)\n"
              "    vecColInternalNames = (value is unmodified during OUTPUT)\n",
              "    (*vecDisplayVals)[0] = \"first\"\n    (*vecDisplayVals)[1] = \"(null)\"\n", 2,
              "    (*nbticket) = <struct TessoraNBTicket>\n") +
        "  TessoraResult return_value  (OUT)\n    return_value = 0 (TESSORA_RESULT_OK)\n";

    const std::vector<std::pair<std::string, std::string>> expected{
        {"ENTER outer wrapper A", enter},
        {"ENTER nonblocking function A", ""},
        {"ENTER outer wrapper B", enter},
        {"ENTER nonblocking function B", ""},
        {"EXIT nonblocking function B", exit},
        {"EXIT outer wrapper B", "  /* EXIT parameters already dumped for call id B */\n) ;\n"},
        {"EXIT nonblocking function A", exit},
        {"EXIT outer wrapper A", "  /* EXIT parameters already dumped for call id A */\n) ;\n"}};
    const auto records = take_records();
    ASSERT_EQ(records.size(), expected.size());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].head, "PCAT_getRowForMID " + expected[i].first);
        EXPECT_EQ(records[i].body, expected[i].second);
    }
}

TEST_F(Trace, EveryKindOfParameterHasItsLines) {
    // clang-format off
    const std::pair<const char *, const char *> lines[] = {
        {"PCAT_setPrefMid", "  int32 prefMidOff  (IN)\n    prefMidOff = -1 (0xffffffff)\n"},
        {"PCAT_import", "  boolean merge  (IN)\n    merge = 200 (0xc8)\n"},
        {"PCAT_import", "  char xmlInputData[]  (IN)\n    xmlInputData[0] = < (3c) (0x60)\n"
                        "    xmlInputData[1] = . (00) (0x0)\n    xmlInputData[2] = . (ff) (0x255)\n"},
        {"PCAT_exportSubset", "  int32 MIDs[]  (IN)\n    MIDs[0] = 41 (0x29)\n    MIDs[1] = 42 (0x2a)\n"},
        {"PCAT_setPCColumnAttributes", "  PC_ColumnProperty *prop  (IN)\n    (*prop) = <struct PC_ColumnProperty>\n"},
        {"PCAT_addNewFamily", "  PC_DisplayRow familyVarPCAttributeValues[]  (IN)\n"
                              "    familyVarPCAttributeValues[0] = <struct PC_DisplayRow>\n"},
        {"PCAT_getChecksum", "  int32 *checksum  (OUT)\n    (*checksum) = -77 (0xffffffb3)\n"},
        {"PCAT_validateAttribute", "  boolean *result  (OUT)\n    (*result) = 200 (0xc8)\n"},
        {"PCAT_getPCRowStatus", "  PC_Status *row_status  (OUT)\n    (*row_status) = 103 (PC_STATUS_ROW_READWRITE)\n"},
        {"PCAT_getVersionString", "  char **version  (OUT,MALLOC)\n    (*version) = \"4.5\"\n"},
        {"PCAT_getTrayInfoEx", "  PC_TrayInfoEx **pcTrayInfo  (OUT,MALLOC)\n    (**pcTrayInfo) = <struct PC_TrayInfoEx>\n"},
        {"PCAT_getMIDs", "  int32 (*vecMIDS)[]  (OUT,MALLOC)\n    (*vecMIDS)[0] = 41 (0x29)\n"},
        {"PCAT_getPCDataBase", "  PC_Status (*vecRowStatus)[]  (OUT,MALLOC)\n"
                               "    (*vecRowStatus)[0] = 102 (PC_STATUS_ROW_READONLY)\n"
                               "    (*vecRowStatus)[1] = 3 ((null))\n"},
        {"PCAT_serialize", "  char (*buf)[]  (OUT,MALLOC)\n    (*buf)[0] = < (3c) (0x60)\n"},
        {"PCAT_getAllRows", "  PC_DisplayRow (*displayRows)[]  (OUT,MALLOC)\n    (*displayRows)[0] = <struct PC_DisplayRow>\n"},
        {"PCAT_getAllTrayInfo", "  PC_TrayInfo *(*pcTrayInfo)[]  (OUT,MALLOC)\n    (**pcTrayInfo)[0] = <struct PC_TrayInfo>\n"},
        {"PCAT_getAllTrayInfo", "  PC_TrayInfo *pcTrayInfo[]  (IN)\n    (*pcTrayInfo)[0] = <struct PC_TrayInfo>\n"},
        {"PCAT_GetColorProfile", "  char profile[]  (OUT)\n    profile[0] = i (69) (0x105)\n"},
        {"PCAT_query_api_version", "    (*minor_version) = 2 (0x2)\n  TessoraNBTicket *nbticket  (IN,OUT)\n"
                                   "    (*nbticket) = <struct TessoraNBTicket>\n"
                                   ") ;  /* PCAT_query_api_version */\n  /* EXIT parameters already"},
    };
    // clang-format on
    for (const auto &[operation, expected] : lines) {
        call_sample(operation);
        EXPECT_THAT(take_bodies(), HasSubstr(expected));
    }

    PCAT_getTrayEvents(nullptr, nullptr, nullptr, reinterpret_cast<void *>(0xABC), nullptr);
    EXPECT_THAT(take_bodies(),
                HasSubstr("    server_handle = NULL\n"
                          "  char *langCode  (IN)\n    langCode = \"(null)\"\n"
                          "  void (MSWSTDCALL *callback)( TessoraPCATTrayEvent *, void * )  (IN)\n"
                          "    callback = <cannot print this data type (16)>\n"
                          "  void * local_state  (IN)\n    local_state = 0xabc\n"));
}

TEST_F(Trace, LocalOperationsAndLookupsWriteBothBlocksInFull) {
    PC_DisplayRow *row = nullptr;
    PCAT_dupDisplayRow(&row, nullptr);
    const std::string dest =
        "  PC_DisplayRow **dest  (IN,OUT)\n    (**dest) = <struct PC_DisplayRow>\n"
        "  PC_DisplayRow *src  (IN)\n";
    const std::string closing = ") ;  /* PCAT_dupDisplayRow */\n";
    EXPECT_EQ(take_bodies(), dest + "    src = NULL\n" + closing + dest +
                                 "    src = (value is unmodified during OUTPUT)\n" + closing);

    vexa_enum_PC_ColumnType_get_description(col_prop_double);
    EXPECT_EQ(take_bodies(), "  PC_ColumnType enum_value  (IN)\n"
                             "    enum_value = 2 (col_prop_double)\n"
                             ") ;  /* vexa_enum_PC_ColumnType_get_description */\n"
                             "  PC_ColumnType enum_value  (IN)\n"
                             "    enum_value = (value is unmodified during OUTPUT)\n"
                             ") ;  /* vexa_enum_PC_ColumnType_get_description */\n"
                             "  char *return_value  (OUT)\n"
                             "    return_value = \"<no description for col_prop_double>\"\n");
}

TEST_F(Trace, ArraysStopAt512ElementsAndSaySo) {
    for (const int32 count : {-1, 511, 512, 600}) {
        PCAT_freeRows(nullptr, count);
        const std::string bodies = take_bodies();
        const auto has = [&](const char *part) { return bodies.find(part) != std::string::npos; };
        EXPECT_EQ(has("    rows[510] = <struct PC_DisplayRow>\n"), count > 0);
        EXPECT_EQ(has("rows[511] = <struct PC_DisplayRow>\n"
                      "    <stopped dumping large array after 512 elements>\n  int32"),
                  count >= 512);
        EXPECT_EQ(has("stopped"), count >= 512);
    }
}

TEST_F(Trace, NeverReadsThroughNullNorOutputsAfterAFailure) {
    char **names = sample::keys;
    PCAT_getRowForMID(handle, 1, nullptr, nullptr, out(names), nullptr, nullptr);
    const std::string bodies = take_bodies();
    EXPECT_THAT(bodies, HasSubstr("    vecColInternalNames = NULL\n"));
    EXPECT_THAT(bodies,
                HasSubstr("(OUT,MALLOC)\n  int32 *numColumns  (IN,OUT)\n    numColumns = NULL\n"));
    EXPECT_THAT(bodies,
                HasSubstr("return_value = -41 (TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL)\n"));

    const auto count_without_list = imports::provider.replace([](auto, auto, va_list &arguments) {
        *va_arg(arguments, char ***) = nullptr;
        *va_arg(arguments, int32 *) = 3;
        return TESSORA_RESULT_OK;
    });
    int32 count = 0;
    PCAT_getColumnNames(handle, out(names), &count, nullptr);
    EXPECT_THAT(take_bodies(),
                HasSubstr("(OUT,MALLOC)\n  int32 *count  (OUT)\n    (*count) = 3 (0x3)\n"));
}

TEST_F(Trace, ALayerThatIsTracedAloneStillLearnsThatNoReplyCame) {
    answer_without_reply("PCAT_getVersionString");
    const auto untrace = imports::spawn.replace([&](auto... arguments) {
        tessora_set_dumpfile(handle, nullptr);
        return imports::spawn.real(arguments...);
    });
    char *version = text("left by the caller");
    EXPECT_EQ(PCAT_getVersionString(handle, &version, nullptr), TESSORA_RESULT_OK);
    const auto records = take_records();
    ASSERT_EQ(records.size(), 2U);
    EXPECT_THAT(records[1].body,
                HasSubstr("  char **version  (OUT,MALLOC)\n"
                          "  TessoraNBTicket *nbticket  (IN,OUT)\n    nbticket = NULL\n"));
}

TEST_F(Trace, EachWayOfEndingHasItsOwnRecords) {
    TessoraNBTicket ticket{};
    hold("PCAT_clearJobAssociations");
    PCAT_clearJobAssociations(handle, 1, &ticket);
    held.take().reply({});
    finish(ticket);
    EXPECT_THAT(take_bodies(), HasSubstr("  /* EXIT parameters may not be initialized yet for this "
                                         "call which is asynchronous */\n) ;\n"));

    PCAT_clearJobAssociations(nullptr, 1, nullptr);
    EXPECT_THAT(take_heads(), ElementsAre("ENTER outer wrapper A"));

    tessora_set_in_process(handle, 1);
    PCAT_clearJobAssociations(handle, 1, nullptr);
    EXPECT_THAT(take_heads(), ElementsAre("ENTER outer wrapper A"));

    PCAT_client_api_version(nullptr, nullptr, nullptr);
    EXPECT_THAT(take_heads(), ElementsAre("ENTER outer wrapper A", "ENTER nonblocking function A",
                                          "EXIT nonblocking function A", "EXIT outer wrapper A"));

    service.reset();
    await_connection(handle, false);
    PCAT_clearJobAssociations(handle, 1, nullptr);
    EXPECT_THAT(take_heads(), ElementsAre("ENTER outer wrapper A", "EXIT outer wrapper A"));

    int32 version = 5;
    PCAT_query_api_version(handle, &version, nullptr, nullptr);
    const std::string exit = take_records().at(1).body;
    EXPECT_THAT(exit, HasSubstr("    server_handle = NULL\n  int32 *major_version  (OUT)\n"
                                "    (*major_version) = 5 (0x5)\n"));
    EXPECT_THAT(exit, Not(HasSubstr("return_value")));
}

TEST_F(Trace, AHandlesOwnSettingWinsEvenIfItNamesNothing) {
    tessora_set_dumpfile(handle, nullptr);
    call_sample("PCAT_clearJobAssociations");
    EXPECT_EQ(take_records().size(), 0U);

    TessoraServerHandle without_extension = *handle;
    without_extension.self = &without_extension;
    without_extension.tshx = nullptr;
    PCAT_clearJobAssociations(&without_extension, 1, nullptr);
    EXPECT_EQ(take_records().size(), 4U);
}

TEST_F(Trace, GoesToTheStandardStreamsAndSurvivesAFileThatCannotBeOpened) {
    const auto output_for = [](const char *name) {
        vexa_tessora_global_set_dumpfile(name);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_STREQ(vexa_enum_PC_ColumnMatch_get_name(1), "col_prop_yes");
        return std::pair(testing::internal::GetCapturedStdout(),
                         testing::internal::GetCapturedStderr());
    };
    const auto traced = HasSubstr("EXIT outer wrapper");
    EXPECT_THAT(output_for("-"), testing::Pair(traced, ""));
    EXPECT_THAT(output_for("stdout"), testing::Pair(traced, ""));
    EXPECT_THAT(output_for("stderr"), testing::Pair("", traced));
    const std::string error = "VEXADUMP[/nonexistent/trace] : ERROR opening dumpfile\n";
    EXPECT_THAT(output_for("/nonexistent/trace"), testing::Pair("", error + error));
}

} // namespace
} // namespace pcat::test
