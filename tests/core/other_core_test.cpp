// The library on a core that is not the stand-in: one that uses the arguments which the stand-in
// ignores, and does what the stand-in never does.
#include <gtest/gtest.h>
#include <pcat/pcat.h>
#include <pcat_settings.h>

#include <cstdarg>

namespace {

constexpr const char *wrong_version_switch = "PCAT_TEST_CORE_IS_TOO_OLD";

char out_bytes[8];
VexaConnectionState out_state{out_bytes, 5};
VexaConnectionState in_state{};
int32 call_code = 0;
int copies_made = 0;

struct Handle {
    TessoraHandleExtension tshx{66, 0, 0, 0, nullptr};
    TessoraServerHandle handle{11, 22, 33, 44, nullptr, 0, &handle, &tshx};
};

} // namespace

int tessora_core_check_lib_version(const char *version, const char *pass_phrase) {
    return version == std::string_view("R3.3.069") &&
           pass_phrase == std::string_view(PCAT_PASS_PHRASE) && !getenv(wrong_version_switch);
}

VexaConnectionState *tessora_get_fish_state_out(int32 /*connection_id*/) {
    return &out_state;
}

VexaConnectionState *tessora_get_fish_state_in(int32 /*connection_id*/) {
    return &in_state;
}

// An empty request has no bytes at all here.
int32 vexa_client_vexa_sprintf(int32 options, int32 context, VexaConnectionState *state,
                               char **buffer, const char *format, ...) {
    const bool is_copy = state == nullptr;
    copies_made += is_copy;
    EXPECT_EQ(std::pair(options, context), is_copy ? std::pair(15, 0) : std::pair(33, 44));
    EXPECT_TRUE(is_copy || state == &out_state);
    EXPECT_STREQ(format, "");
    *buffer = nullptr;
    return 0;
}

// It leaves a reply even when it fails.
int32 vexa_call(int32 connection_id, const char *operation, const char * /*request*/,
                int32 request_length, char *out_position, char **reply, int32 marshal_options,
                int32 major_version, int32 minor_version, int32 timeout_seconds,
                int32 call_parameter, int32 reserved, const char *interface_text,
                TessoraNBTicket *ticket, const char *pass_phrase) {
    EXPECT_EQ(std::tuple(connection_id, request_length, marshal_options, major_version,
                         minor_version, timeout_seconds, call_parameter, reserved),
              std::tuple(11, 0, 33, 1, 21, 22, 66, 0));
    EXPECT_STREQ(operation, "PCAT_resetDefault");
    EXPECT_EQ(out_position, out_bytes + 5);
    EXPECT_STREQ(interface_text, "db897726d7c67754e63a7ab268f035e4");
    EXPECT_NE(ticket, nullptr);
    EXPECT_TRUE(pass_phrase == std::string_view(PCAT_PASS_PHRASE));
    *reply = tessora_core_strdup("reply");
    return call_code;
}

int32 vexa_client_vexa_sscanf(int32 options, int32 context, VexaConnectionState *state,
                              const char *buffer, const char *format, ...) {
    EXPECT_EQ(std::tuple(options, context, state), std::tuple(33, 44, &in_state));
    EXPECT_STREQ(buffer, "reply");
    EXPECT_STREQ(format, "%n");
    va_list destinations;
    va_start(destinations, format);
    *va_arg(destinations, int32 *) = TESSORA_RESULT_BUSY;
    va_end(destinations);
    return 1;
}

TessoraResult tessora_client_vexa_map_return_codes(int32 code, TessoraServerHandle * /*handle*/,
                                                   const char * /*operation*/) {
    return code - 1000;
}

TEST(OtherCore, GetsEveryArgumentAndMapsOnlyItsOwnCodes) {
    Handle open;
    call_code = 3;
    EXPECT_EQ(PCAT_resetDefault(&open.handle, nullptr), TESSORA_RESULT_BUSY);
    call_code = -5;
    EXPECT_EQ(PCAT_resetDefault(&open.handle, nullptr), -1005);
}

TEST(OtherCore, AnArgumentCopyWithoutBytesIsNoFailure) {
    Handle open;
    open.tshx.copy_arguments = 1;
    call_code = 0;
    TessoraNBTicket ticket{};
    TessoraResult result = PCAT_resetDefault(&open.handle, &ticket);
    ASSERT_EQ(result, TESSORA_RESULT_OK);
    nb_wait_check_progress_and_destroy(&ticket, nullptr, nullptr, &result);
    EXPECT_EQ(result, TESSORA_RESULT_BUSY);
    EXPECT_EQ(std::exchange(copies_made, 0), 2); // one in each chain
}

TEST(OtherCore, OfAnotherVersionEndsTheProcessAtLoad) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto start_afresh = [] {
        setenv(wrong_version_switch, "1", 1);
        execl("/proc/self/exe", "other_core_test", "--gtest_list_tests", nullptr);
    };
    EXPECT_EXIT(start_afresh(), testing::ExitedWithCode(255),
                "^\nERROR: tessora_core library version mismatch, Exiting!\n$");
}
