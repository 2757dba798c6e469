// What must hold for every remote operation, tried on each of them.
#include "support/connected.h"
#include "support/imports.h"
#include "support/sample_call.h"
#include "support/trace_file.h"

#include <algorithm>
#include <set>

namespace pcat::test {
namespace {

// Traced, so that a sanitizer sees any read of an output that was not set.
class EveryOperation : public ConnectedTest {
protected:
    EveryOperation() { tessora_set_dumpfile(handle, (scratch / "trace").c_str()); }

    template <class Check>
    void for_each_operation(Check check) {
        for (const SampleOperation &operation : sample_operations()) {
            SCOPED_TRACE(operation.name);
            SampleCall call = operation.make();
            check(operation, call);
        }
    }

    // The ticket has the result even of the one operation that returns none.
    TessoraResult run(SampleCall &call) {
        if (call.returns_result())
            return call.invoke(handle);
        TessoraNBTicket ticket{};
        call.invoke(handle, &ticket);
        return finish(ticket);
    }

    void expect_delivered(const SampleCall &call) {
        ASSERT_FALSE(call.any_output_unset());
        EXPECT_EQ(call.delivered().values(), call.reply().values());
    }
};

TEST_F(EveryOperation, SendsItsInputsAndDeliversItsOutputs) {
    std::set<std::string> fingerprints;
    service->answer_lookups([&](std::string_view lookup, std::string_view call) {
        EXPECT_TRUE(fingerprints.emplace(lookup).second && fingerprints.emplace(call).second);
        return VEXA_FINGERPRINT_MATCH;
    });
    for_each_operation([&](const SampleOperation &operation, SampleCall &call) {
        answer(operation.name, call.reply());
        ASSERT_EQ(call.invoke(handle), TESSORA_RESULT_OK);
        EXPECT_EQ(requests.take(), call.request().message());
        expect_delivered(call);
    });
    service.reset();
}

TEST_F(EveryOperation, WorksFromItsOwnCopyOfTheInputs) {
    tessora_set_copy_arguments(handle, 1);
    for_each_operation([&](const SampleOperation &operation, SampleCall &call) {
        // The caller spoils its inputs after the copy is made, and before any worker runs.
        bool first = true;
        const auto spoil = imports::spawn.replace([&](auto... arguments) {
            const int32 spawn_flag = std::get<3>(std::tuple(arguments...));
            EXPECT_EQ(spawn_flag, int32{first && !operation.provider.empty()});
            if (std::exchange(first, false))
                call.scramble_inputs();
            return imports::spawn.real(arguments...);
        });
        answer(operation.name, call.reply());
        TessoraNBTicket ticket{};
        ASSERT_EQ(call.invoke(handle, &ticket), TESSORA_RESULT_OK);
        EXPECT_EQ(ticket.server_handle, handle);
        ASSERT_EQ(finish(ticket), TESSORA_RESULT_OK);
        EXPECT_EQ(requests.take(), call.request().message());
        expect_delivered(call);
    });
}

TEST_F(EveryOperation, DeliversOutputsThatComeWithAnError) {
    for_each_operation([&](const SampleOperation &operation, SampleCall &call) {
        answer(operation.name, call.reply(TESSORA_RESULT_PCAT_ERROR));
        EXPECT_EQ(run(call), call.returns_result() ? TESSORA_RESULT_PCAT_ERROR : 0);
        expect_delivered(call);
    });
}

TEST_F(EveryOperation, DiscardsAReplyThatInvitesAnotherAttempt) {
    for_each_operation([&](const SampleOperation &operation, SampleCall &call) {
        if (!call.returns_result())
            return;
        answer(operation.name, call.reply(TESSORA_RESULT_CONNECTION_FAILED));
        EXPECT_EQ(run(call), TESSORA_RESULT_CONNECTION_FAILED);
        EXPECT_TRUE(call.outputs_untouched());

        answer(operation.name, call.reply(TESSORA_RESULT_FUNCTION_NOT_AVAILABLE));
        EXPECT_EQ(run(call), TESSORA_RESULT_FUNCTION_NOT_AVAILABLE);
        if (operation.provider.empty())
            expect_delivered(call); // nobody is asked after the service
        else if (operation.name != "PCAT_getPCColumnAttributes") { // whose fallback stores a record
            EXPECT_TRUE(call.outputs_untouched());
        }
    });
}

TEST_F(EveryOperation, FailsOnAReplyThatIsCutShortUnlessTheServiceFailedFirst) {
    for_each_operation([&](const SampleOperation &operation, SampleCall &call) {
        const std::string whole = call.reply().values();
        for (const size_t size : {size_t{0}, whole.size() / 2, whole.size() - 1}) {
            answer(operation.name,
                   Wire().i32(static_cast<int32>(size + 4)).values() + whole.substr(0, size));
            EXPECT_EQ(run(call), TESSORA_RESULT_PROTOCOL_ERROR);
        }
        answer(operation.name, Wire().i32(TESSORA_RESULT_BUSY));
        EXPECT_EQ(run(call),
                  call.returns_result() ? TESSORA_RESULT_BUSY : TESSORA_RESULT_PROTOCOL_ERROR);
        EXPECT_TRUE(call.outputs_untouched());
    });
}

TEST_F(EveryOperation, SucceedsWithoutAReplyAndLeavesItsOutputsAlone) {
    for_each_operation([&](const SampleOperation &operation, SampleCall &call) {
        answer_without_reply(operation.name);
        EXPECT_EQ(run(call), TESSORA_RESULT_OK);
        EXPECT_TRUE(call.outputs_untouched());
    });
    for (const TraceRecord &record : read_trace(scratch / "trace")) {
        if (record.head.find("EXIT") == std::string::npos)
            continue;
        for (const char *output_with_value : {"(OUT)\n    (", "(OUT)\n    p", "MALLOC)\n    "})
            EXPECT_EQ(record.body.find(output_with_value), std::string::npos) << record.body;
    }
}

// Where a provider's entry point takes the arguments in another order: the place of each.
const std::map<std::string, std::vector<size_t>> other_orders{
    {"PCAT_getPCDataBase", {0, 1, 2, 5, 6, 3, 4}}, {"PCAT_getAllTrayInfoEx", {0, 1, 3, 2}}};

TEST_F(EveryOperation, ReachesItsProviderEntryPointWithItsArguments) {
    // These have tests of their own.
    const std::set<std::string> special{"PCAT_getPCColumnAttributes", "PCAT_getAllTrayInfoV2",
                                        "PCAT_getAllPCATTrayInfo"};

    for_each_operation([&](const SampleOperation &operation, SampleCall &call) {
        if (special.contains(operation.name))
            return;
        std::vector<Word> expected = call.words();
        if (const auto order = other_orders.find(operation.name); order != other_orders.end())
            std::transform(order->second.begin(), order->second.end(), expected.begin(),
                           [&](size_t i) { return call.words()[i]; });

        const auto provider = imports::provider.replace([&](auto name, auto given, va_list &list) {
            EXPECT_EQ(name, operation.provider);
            EXPECT_EQ(given, handle);
            EXPECT_EQ(call.read_words(list), expected);
            return 12345;
        });
        const bool reaches = !operation.provider.empty() && operation.name != "PCAT_EditMediaInEng";
        EXPECT_EQ(run(call), reaches ? 12345 : TESSORA_RESULT_FUNCTION_NOT_AVAILABLE);
    });
}

// The provider stores every output and count, and answers TESSORA_RESULT_CONNECTION_FAILED first.
// What it stored then is released, so the sanitizers see any leak, and is put back as passed.
TEST_F(EveryOperation, UndoesWhatTheProviderStoredWithAnAnswerThatInvitesAnotherAttempt) {
    std::atomic<int64_t> now = 1000;
    const auto clock = imports::time.replace([&](auto) { return now.load(); });
    const auto pause = imports::sleep.replace([&](unsigned seconds) {
        now += seconds;
        return 0U;
    });
    // These convert the list of PCAT_getAllTrayInfoEx, whose provider they call.
    const std::set<std::string> converted{"PCAT_getAllTrayInfoV2", "PCAT_getAllPCATTrayInfo"};

    for (const SampleOperation &operation : sample_operations()) {
        if (operation.provider.empty() || operation.name == "PCAT_EditMediaInEng")
            continue;
        const std::string provided =
            converted.contains(operation.name) ? "PCAT_getAllTrayInfoEx" : operation.name;
        for (const bool reconnect : {true, false}) {
            SCOPED_TRACE(operation.name + (reconnect ? " with reconnect" : " without"));
            tessora_set_reconnect(handle, reconnect);
            SampleCall call = operation.make();

            // What the provider stores is what the library delivers from the service.
            std::vector<SampleCall> answers;
            for (int i = 0; i < 2; ++i) {
                answers.push_back(sample_operation(provided).make());
                answer(provided, answers.back().reply());
                ASSERT_EQ(answers.back().invoke(handle), TESSORA_RESULT_OK);
                requests.take();
            }
            answer(operation.name, Wire().i32(TESSORA_RESULT_FUNCTION_NOT_AVAILABLE));
            if (provided != operation.name)
                service->handle(provided, [](lumo::IncomingCall older) {
                    older.reply(Wire().i32(TESSORA_RESULT_FUNCTION_NOT_AVAILABLE).message());
                });

            // The provider gets a record of the library's to fill, and not the caller's pointer.
            const bool fills_record = operation.name == "PCAT_getPCColumnAttributes";
            size_t asked = 0;
            const auto provider = imports::provider.replace([&](auto, auto, va_list &list) {
                EXPECT_TRUE(fills_record || call.outputs_untouched()) << operation.name;
                if (asked == answers.size()) { // no exception may cross the library
                    ADD_FAILURE() << operation.name << " asks the provider once too often";
                    return TESSORA_RESULT_GENERAL_FAILURE;
                }
                SampleCall &stored = answers[asked];
                std::vector<Word> words = stored.read_words(list);
                if (const auto order = other_orders.find(provided); order != other_orders.end()) {
                    const std::vector<Word> given = words;
                    for (size_t i = 0; i < given.size(); ++i)
                        words[order->second[i]] = given[i];
                }
                if (fills_record)
                    *reinterpret_cast<PC_ColumnProperty *>(words[1]) = sample::property;
                else
                    stored.hand_outputs_to(words);
                return asked++ == 0 ? TESSORA_RESULT_CONNECTION_FAILED : TESSORA_RESULT_OK;
            });

            const TessoraResult result = call.invoke(handle);
            EXPECT_EQ(asked, reconnect ? 2U : 1U);
            for (size_t attempt = 0; attempt < asked; ++attempt)
                EXPECT_EQ(requests.take(), call.request().message());
            if (!reconnect) {
                EXPECT_EQ(result, TESSORA_RESULT_CONNECTION_FAILED);
                EXPECT_TRUE(call.outputs_untouched());
            } else if (converted.contains(operation.name)) {
                EXPECT_EQ(result, TESSORA_RESULT_OK);
                EXPECT_FALSE(call.any_output_unset());
            } else {
                EXPECT_EQ(result, TESSORA_RESULT_OK);
                expect_delivered(call);
            }
        }
    }
}

// Takes its arguments as the test provider does.
std::function<TessoraResult(Word first, va_list &rest)> implementation;

TessoraResult implement(Word first, ...) {
    va_list rest;
    va_start(rest, first);
    const TessoraResult result = implementation(first, rest);
    va_end(rest);
    return result;
}

TEST_F(EveryOperation, ReachesItsInProcessImplementationOnTheCallersThread) {
    tessora_set_in_process(handle, 1);
    for_each_operation([&](const SampleOperation &operation, SampleCall &call) {
        std::vector<Word> received;
        implementation = [&, caller = std::this_thread::get_id()](Word first, va_list &rest) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            received = call.read_words(rest, first);
            return 12345;
        };
        const std::string name = "vexa_actual_" + operation.name;
        vexa_lpc_register(name.c_str(), reinterpret_cast<VexaFunction>(implement));
        const TessoraResult result = call.invoke(handle);
        vexa_lpc_register(name.c_str(), nullptr);

        EXPECT_EQ(received, operation.provider.empty() ? call.words() : std::vector<Word>());
        EXPECT_EQ(result == 12345, operation.provider.empty() && call.returns_result());
    });
}

} // namespace
} // namespace pcat::test
