#include "support/connected.h"
#include "support/imports.h"
#include "support/sample_call.h"

namespace pcat::test {
namespace {

// The retry layer's pauses take no time here: they move a clock of the test's own.
class Retry : public ConnectedTest {
protected:
    Retry() {
        tessora_set_reconnect(handle, 1);
        answer("PCAT_clearJobAssociations", Wire().i32(TESSORA_RESULT_CONNECTION_FAILED));
    }

    TessoraResult call(TessoraNBTicket *ticket = nullptr) {
        return PCAT_clearJobAssociations(handle, 1, ticket);
    }

    std::atomic<int64_t> now = 1000;
    std::function<void()> while_pausing = [] {};
    decltype(imports::time)::Replacement clock{imports::time, [this](auto) { return now.load(); }};
    decltype(imports::sleep)::Replacement pause{imports::sleep, [this](unsigned seconds) {
                                                    now += seconds;
                                                    while_pausing();
                                                    return 0U;
                                                }};
};

TEST_F(Retry, GoesOnEveryTwoSecondsUntilTheTimeLimitIsPast) {
    tessora_set_timeout(handle, 30);
    EXPECT_EQ(call(), TESSORA_RESULT_CONNECTION_FAILED);
    EXPECT_EQ(now, 1032);
    EXPECT_EQ(requests.size(), 17U);
}

TEST_F(Retry, EndsAtTheNextPassWhenItsReasonGoes) {
    TessoraNBTicket ticket{};
    const std::pair<std::function<void()>, TessoraResult> cases[] = {
        {[&] { tessora_set_reconnect(handle, 0); }, TESSORA_RESULT_CONNECTION_FAILED},
        {[&] { now = 0; }, TESSORA_RESULT_CONNECTION_FAILED},
        {[&] { nb_cancel(&ticket); }, TESSORA_RESULT_CANCELED},
        {[&] { handle->self = nullptr; }, TESSORA_RESULT_INVALID_HANDLE},
    };
    for (const auto &[change, result] : cases) {
        tessora_set_reconnect(handle, 1);
        int pauses = 0;
        while_pausing = [&, &change = change] {
            ++pauses;
            change();
        };
        ASSERT_EQ(call(&ticket), TESSORA_RESULT_OK);
        EXPECT_EQ(finish(ticket), result);
        EXPECT_EQ(pauses, 1);
    }
}

TEST_F(Retry, TheNextAttemptSendsTheCallersCountsAgain) {
    SampleCall query = sample_operation("PCAT_getRowForMID").make();
    answer("PCAT_getRowForMID", query.reply(TESSORA_RESULT_CONNECTION_FAILED));
    while_pausing = [&] { answer("PCAT_getRowForMID", query.reply()); };
    EXPECT_EQ(query.invoke(handle), TESSORA_RESULT_OK);
    EXPECT_EQ(requests.take(), query.request().message());
    EXPECT_EQ(requests.take(), query.request().message());
    EXPECT_EQ(query.delivered().values(), query.reply().values());
}

TEST_F(Retry, AProviderThatIsAskedAgainCostsNoRecordsOfOurs) {
    const auto provider = imports::provider.replace([](auto name, auto, va_list &arguments) {
        if (name == "PC_H_GetAllTrayInfoEx") {
            (void)va_arg(arguments, char *);
            *va_arg(arguments, void **) = calloc(1, sizeof(void *));
            *va_arg(arguments, int32 *) = 1;
        }
        return TESSORA_RESULT_CONNECTION_FAILED;
    });
    PC_ColumnProperty *prop = nullptr;
    PC_TrayInfoEx **trays = nullptr;
    EXPECT_EQ(PCAT_getPCColumnAttributes(handle, nullptr, &prop, nullptr),
              TESSORA_RESULT_CONNECTION_FAILED);
    EXPECT_EQ(PCAT_getAllTrayInfoV2(handle, nullptr, out(trays), nullptr, nullptr, nullptr),
              TESSORA_RESULT_CONNECTION_FAILED);
    EXPECT_TRUE(!prop && !trays);
}

TEST_F(Retry, ACallUnderWayOutlastsARestartOfTheService) {
    tessora_set_timeout(handle, 0);
    int pauses = 0;
    while_pausing = [&] {
        if (++pauses == 1) {
            service.reset();
            await_connection(handle, false);
        } else if (pauses == 5) {
            start_service();
            answer("PCAT_clearJobAssociations", Wire().i32(0));
            await_connection(handle, true);
        }
    };
    EXPECT_EQ(call(), TESSORA_RESULT_OK);
    EXPECT_EQ(requests.size(), 2U);
}

TEST_F(Retry, ClosingTheHandleEndsBothLoopsOfAFallbackCall) {
    tessora_set_timeout(handle, 0);
    answer("PCAT_resetDefault", Wire().i32(TESSORA_RESULT_CONNECTION_FAILED));
    TessoraNBTicket ticket{};
    ASSERT_EQ(PCAT_resetDefault(handle, &ticket), TESSORA_RESULT_OK);
    requests.take();
    close();
    EXPECT_EQ(finish(ticket), TESSORA_RESULT_CONNECTION_FAILED);
}

} // namespace
} // namespace pcat::test
