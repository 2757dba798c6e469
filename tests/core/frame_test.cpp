#include "support/connected.h"
#include "support/imports.h"
#include "support/sample_call.h"

#include <gmock/gmock.h>

namespace pcat::test {
namespace {

using testing::ElementsAre;

class Frame : public ConnectedTest {
protected:
    Frame() {
        answer("PCAT_getChecksum", Wire().i32(0).i32(99));
        answer("PCAT_clearJobAssociations", Wire().i32(0));
    }

    // A handle to the same connection, whose fields are the test's to break.
    struct Forged {
        explicit Forged(const TessoraServerHandle &real) : handle(real) {
            handle.self = &handle;
            handle.tshx = &tshx;
            handle.current_operation = nullptr;
        }
        TessoraHandleExtension tshx{};
        TessoraServerHandle handle;
    };

    int32 checksum = 0;
};

TEST_F(Frame, RefusesABadHandleBeforeStartingAnything) {
    struct Case {
        void (*spoil)(Forged &);
        TessoraResult result;
        const char *diagnostic;
    };
    const Case cases[] = {
        {[](Forged &f) { f.handle.self = nullptr; }, TESSORA_RESULT_INVALID_HANDLE, ""},
        {[](Forged &f) { f.tshx.copy_arguments = 2; }, TESSORA_RESULT_INVALID_HANDLE,
         "ERROR: uninitialized field in tshx, when calling PCAT_clearJobAssociations\n"},
        {[](Forged &f) { f.handle.connection_id = 0; }, TESSORA_RESULT_CONNECTION_FAILED, ""},
        {[](Forged &f) { f.tshx.reconnect = f.tshx.connection_down = 1; },
         TESSORA_RESULT_CONNECTION_FAILED, ""},
    };
    for (const Case &each : cases) {
        Forged forged(*handle);
        forged.handle.in_process = 1;
        each.spoil(forged);
        TessoraNBTicket ticket{0, handle};
        testing::internal::CaptureStderr();
        EXPECT_EQ(PCAT_clearJobAssociations(&forged.handle, 1, &ticket), each.result);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), each.diagnostic);
        EXPECT_EQ(nb_poll(&ticket), TESSORA_RESULT_BAD_PARAM);

        const bool valid = each.result == TESSORA_RESULT_CONNECTION_FAILED;
        EXPECT_STREQ(forged.handle.current_operation,
                     valid ? "PCAT_clearJobAssociations" : nullptr);
        EXPECT_EQ(ticket.server_handle, valid ? nullptr : handle);
    }
}

TEST_F(Frame, EveryLayerCanBeCalledByItselfAndNoneReadsANullHandle) {
    Forged plain(*handle);
    plain.handle.tshx = nullptr;
    for (const auto layer : {PCAT_getChecksum, vexa_retry_vexa_blocking_PCAT_getChecksum,
                             vexa_blocking_PCAT_getChecksum, vexa_physical_PCAT_getChecksum,
                             vexa_physical_vexa_retry_vexa_blocking_PCAT_getChecksum,
                             vexa_physical_vexa_blocking_PCAT_getChecksum}) {
        checksum = 0;
        EXPECT_EQ(layer(nullptr, &checksum, nullptr), TESSORA_RESULT_INVALID_HANDLE);
        EXPECT_EQ(layer(&plain.handle, &checksum, nullptr), TESSORA_RESULT_OK);
        EXPECT_EQ(checksum, 99);
    }
    EXPECT_EQ(vexa_blocking_PCAT_getEvents(nullptr, nullptr, nullptr, nullptr, nullptr),
              TESSORA_RESULT_INVALID_HANDLE);
}

TEST_F(Frame, PacksItsBlockWithoutGapsAndStartsEachChainWithItsFlag) {
    char document[] = "doc";
    std::vector<std::pair<int32 (*)(void *), int32>> starts;
    const auto watch = imports::spawn.replace([&](TessoraNBTicket *ticket, auto function,
                                                  void *block, int32 flag, const char *name,
                                                  int32 connection) {
        const auto pointer = [](const void *value) {
            return std::string(reinterpret_cast<const char *>(&value), sizeof value);
        };
        const std::string expected = Wire().i32(53).values() + pointer(nullptr) + pointer(handle) +
                                     pointer(document) + Wire().i32(3).byte(200).values() +
                                     pointer(ticket) + pointer(nullptr) + Wire().i32(0).values();
        EXPECT_EQ(std::string(static_cast<char *>(block), 53), expected);
        EXPECT_STREQ(name, "PCAT_import");
        EXPECT_EQ(connection, handle->connection_id);
        starts.emplace_back(function, flag);
        *static_cast<char *>(block) = 52;
        return imports::spawn.real(ticket, function, block, flag, name, connection);
    });
    answer("PCAT_import", Wire().i32(0));
    testing::internal::CaptureStderr();
    EXPECT_EQ(PCAT_import(handle, document, 3, 200, nullptr), TESSORA_RESULT_OK);
    const std::string complaint = "ERROR: pseudostack overflow (53 != 52) for PCAT_import\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), complaint + complaint);
    EXPECT_THAT(starts, ElementsAre(std::pair(&vexa_nonblocking_PCAT_import, 1),
                                    std::pair(&vexa_physical_vexa_nonblocking_PCAT_import, 0)));
}

TEST_F(Frame, ReturnsTheResultOfAStartThatFails) {
    tessora_set_copy_arguments(handle, 1);
    const auto fail = imports::spawn.replace([](auto...) { return TESSORA_RESULT_SYSTEM_ERROR; });
    EXPECT_EQ(PCAT_getChecksum(handle, &checksum, nullptr), TESSORA_RESULT_SYSTEM_ERROR);
}

TEST_F(Frame, RefusesNullAndNegativeCountsWithoutSendingAnything) {
    for (const char *name : {"PCAT_getRowForMID", "PCAT_getMIDs", "PCAT_GetColorProfile",
                             "PCAT_import", "PCAT_addNewEntriesToFamily", "PCAT_getPPDKeys"})
        answer(name, Wire().i32(0));
    tessora_set_dumpfile(handle, "/dev/null");
    int32 two = 2, negative = -1;
    PC_DisplayRow broken{nullptr, 2};
    for (const int copy : {0, 1}) {
        tessora_set_copy_arguments(handle, copy);
        for (const TessoraResult result : {
                 PCAT_getMIDs(handle, nullptr, nullptr, nullptr, nullptr),
                 PCAT_getRowForMID(handle, 1, nullptr, sample::keys, nullptr, nullptr, nullptr),
                 PCAT_getRowForMID(handle, 1, nullptr, nullptr, nullptr, &two, nullptr),
                 PCAT_GetColorProfile(handle, 1, 1, nullptr, nullptr, 0, nullptr, &two, nullptr),
                 PCAT_import(handle, nullptr, 1, 0, nullptr),
                 vexa_physical_vexa_blocking_PCAT_getMIDs(handle, nullptr, nullptr, nullptr,
                                                          nullptr),
                 PCAT_addNewEntriesToFamily(handle, nullptr, 0, nullptr, 0, &broken, 1, nullptr, 0,
                                            1, nullptr),
             })
            EXPECT_EQ(result, TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL);
        for (const TessoraResult result : {
                 PCAT_getPPDKeys(handle, nullptr, &negative, nullptr),
                 PCAT_GetColorProfile(handle, 1, 1, nullptr, nullptr, 0, nullptr, &negative,
                                      nullptr),
                 PCAT_import(handle, nullptr, -1, 0, nullptr),
             })
            EXPECT_EQ(result, TESSORA_RESULT_BAD_ARRAY_SIZE);
    }
    EXPECT_EQ(requests.size(), 0U);
    EXPECT_EQ(PCAT_import(handle, nullptr, 0, 0, nullptr), TESSORA_RESULT_OK);
}

TEST_F(Frame, DropsTheOutputsThatTheCallerHasNoPlaceFor) {
    answer("PCAT_getPCDataBase", sample_operation("PCAT_getPCDataBase").make().reply());
    tessora_set_dumpfile(handle, "/dev/null");
    int32 *ids = nullptr, columns = -5; // an OUT count is never read, so it may be anything
    EXPECT_EQ(PCAT_getPCDataBase(handle, nullptr, out(ids), nullptr, nullptr, nullptr, nullptr,
                                 &columns, nullptr),
              TESSORA_RESULT_OK);
    EXPECT_EQ(ids[1], 42);
    EXPECT_EQ(columns, 3);
    tessora_core_free(ids);
}

// Every way of making the call meets the same size limit, in the copy or in the request.
TEST_F(Frame, AnAsynchronousCallThatCannotCopyItsArgumentsDoesNotStart) {
    char unread[1] = {};
    for (const int copy : {0, 1}) {
        tessora_set_copy_arguments(handle, copy);
        TessoraNBTicket ticket{};
        const TessoraResult started = PCAT_import(handle, unread, INT32_MAX, 0, &ticket);
        EXPECT_EQ(copy ? started : finish(ticket), TESSORA_RESULT_BAD_ARRAY_SIZE);
        if (copy) {
            EXPECT_EQ(nb_poll(&ticket), TESSORA_RESULT_BAD_PARAM); // it never started
        }
        EXPECT_EQ(PCAT_import(handle, unread, INT32_MAX, 0, nullptr),
                  TESSORA_RESULT_BAD_ARRAY_SIZE);
    }
}

TEST_F(Frame, ACancellationEndsAServiceCallAndOnlyOverridesAFallbackCall) {
    hold("PCAT_clearJobAssociations");
    hold("PCAT_getChecksum");
    TessoraNBTicket ticket{};
    ASSERT_EQ(PCAT_clearJobAssociations(handle, 1, &ticket), TESSORA_RESULT_OK);
    held.take();
    EXPECT_EQ(PCAT_getChecksum(handle, &checksum, &ticket), TESSORA_RESULT_CANNOT_REUSE_NBTICKET);
    nb_cancel(&ticket);
    EXPECT_EQ(finish(ticket), TESSORA_RESULT_CANCELED);

    ASSERT_EQ(PCAT_getChecksum(handle, &checksum, &ticket), TESSORA_RESULT_OK);
    const lumo::IncomingCall call = held.take();
    nb_cancel(&ticket);
    call.reply(Wire().i32(0).i32(7).message());
    EXPECT_EQ(finish(ticket), TESSORA_RESULT_CANCELED);
    EXPECT_EQ(checksum, 7);
}

TEST_F(Frame, TheInProcessPathIsForBlockingCallsAndChecksNothing) {
    const char *name = "vexa_actual_PCAT_putPCValues";
    const auto put = [&](auto layer, TessoraNBTicket *ticket) {
        return layer(handle, nullptr, 1, nullptr, nullptr, ticket ? 0 : 5, ticket);
    };
    tessora_set_in_process(handle, 1);
    EXPECT_EQ(put(PCAT_putPCValues, nullptr), TESSORA_RESULT_FUNCTION_NOT_AVAILABLE);

    const auto returns_count = +[](char *, int32, char **, char **, int32 count) { return count; };
    vexa_lpc_register(name, reinterpret_cast<VexaFunction>(returns_count));
    EXPECT_EQ(put(PCAT_putPCValues, nullptr), 5);
    EXPECT_EQ(put(vexa_blocking_PCAT_putPCValues, nullptr), 5);

    answer("PCAT_putPCValues", Wire().i32(TESSORA_RESULT_BUSY));
    TessoraNBTicket ticket{};
    ASSERT_EQ(put(PCAT_putPCValues, &ticket), TESSORA_RESULT_OK);
    EXPECT_EQ(finish(ticket), TESSORA_RESULT_BUSY);

    const auto throws = +[](char *, int32, char **, char **, int32) -> int32 { throw 1; };
    vexa_lpc_register(name, reinterpret_cast<VexaFunction>(throws));
    EXPECT_EQ(put(PCAT_putPCValues, nullptr), TESSORA_RESULT_GENERAL_FAILURE);
    vexa_lpc_register(name, nullptr);
}

TEST_F(Frame, TheClientVersionNeedsNoService) {
    int32 major = 0, minor = 0;
    TessoraNBTicket ticket{0, handle};
    PCAT_client_api_version(&major, nullptr, nullptr);
    PCAT_client_api_version(nullptr, &minor, &ticket);
    finish(ticket);
    EXPECT_EQ(std::pair(major, minor), std::pair(1, 21));
    EXPECT_EQ(ticket.server_handle, nullptr);
}

TEST_F(Frame, TheVersionQueryIsNeverLookedUpAndPutsUpWithABadCopySwitch) {
    hold("PCAT_query_api_version");
    Forged forged(*handle);
    forged.tshx.copy_arguments = 2;
    int32 major = -1, minor = -1;
    TessoraNBTicket ticket{};
    testing::internal::CaptureStderr();
    PCAT_query_api_version(&forged.handle, &major, &minor, &ticket);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR: uninitialized field in tshx, when calling PCAT_query_api_version\n");

    const lumo::IncomingCall call = held.take();
    EXPECT_EQ(call.greeting().interface_text, "4b1653751c74e3eab36a891b93205a67");
    call.reply(Wire().i32(2).i32(7).message());
    finish(ticket);
    EXPECT_EQ(std::pair(major, minor), std::pair(7, 2));

    PCAT_query_api_version(nullptr, &major, &minor, nullptr);
    vexa_retry_vexa_blocking_PCAT_query_api_version(nullptr, &major, &minor, nullptr);
    EXPECT_EQ(std::pair(major, minor), std::pair(7, 2));
}

} // namespace
} // namespace pcat::test
