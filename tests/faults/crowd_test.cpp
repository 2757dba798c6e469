// Many threads on one handle. This is meant for ThreadSanitizer above all.
#include "support/connected.h"
#include "support/records.h"
#include "support/trace_file.h"

namespace pcat::test {
namespace {

using Crowd = ConnectedTest;

void subscribe_for_one_event(TessoraServerHandle *handle, int32 id) {
    struct Wanted {
        int32 id;
        Signal seen;
    } wanted{id, {}};
    const auto receive = [](TessoraPCATEvent *event, void *state) {
        if (event->id == static_cast<Wanted *>(state)->id)
            static_cast<Wanted *>(state)->seen.raise();
    };
    TessoraNBTicket ticket{};
    ASSERT_EQ(PCAT_getEvents(handle, text("en"), receive, &wanted, &ticket), TESSORA_RESULT_OK);
    ASSERT_EQ(nb_wait_until_listening(&ticket), TESSORA_RESULT_OK);
    EXPECT_EQ(PCAT_deleteRow(handle, id, 0, nullptr), TESSORA_RESULT_OK);
    wanted.seen.wait();
    nb_cancel(&ticket);
    EXPECT_EQ(finish(ticket), TESSORA_RESULT_CANCELED);
}

void call_blocking(TessoraServerHandle *handle, int32 id) {
    int32 answer = -1;
    EXPECT_EQ(PCAT_cloneRow(handle, id, &answer, nullptr), TESSORA_RESULT_OK);
    EXPECT_EQ(answer, id);
}

void call_asynchronously(TessoraServerHandle *handle, int32 id) {
    int32 answer = -1;
    TessoraNBTicket ticket{};
    ASSERT_EQ(PCAT_cloneRow(handle, id, &answer, &ticket), TESSORA_RESULT_OK);
    EXPECT_EQ(finish(ticket), TESSORA_RESULT_OK);
    EXPECT_EQ(answer, id);
}

void call_and_cancel(TessoraServerHandle *handle, int32 id) {
    int32 answer = -1;
    TessoraNBTicket ticket{};
    ASSERT_EQ(PCAT_getDefaultMIDForFMID(handle, id, &answer, &ticket), TESSORA_RESULT_OK);
    call_blocking(handle, id); // so that the cancellation finds the call at any stage
    nb_cancel(&ticket);
    const TessoraResult result = finish(ticket);
    EXPECT_TRUE(result == TESSORA_RESULT_OK || result == TESSORA_RESULT_CANCELED) << result;
    EXPECT_TRUE(answer == id || (answer == -1 && result == TESSORA_RESULT_CANCELED));
}

TEST_F(Crowd, EachThreadGetsItsOwnAnswersAndNoTraceRecordsMix) {
    const auto last_number = [](const lumo::IncomingCall &call) {
        return lumo::load_little_endian<int32>(&call.request()[call.request().size() - 4]);
    };
    for (const char *name : {"PCAT_cloneRow", "PCAT_getDefaultMIDForFMID"})
        service->handle(name,
                        [=](const auto &call) { call.reply_with("%n%n", 0, last_number(call)); });
    service->handle("PCAT_deleteRow", [=, this](const auto &call) {
        service->publish(79000, TESSORA_PCAT_EVENT_TYPE_DELETED, last_number(call));
        call.reply_with("%n", 0);
    });
    tessora_set_dumpfile(handle, (scratch / "trace").c_str());
    tessora_set_timeout(handle, 0);

    // With the records that each of them writes.
    const std::pair<void (*)(TessoraServerHandle *, int32), size_t> actions[] = {
        {call_blocking, 8},
        {call_asynchronously, 8},
        {call_and_cancel, 12},
        {subscribe_for_one_event, 12}};
    std::atomic<size_t> records = 0;
    std::vector<std::thread> threads(32);
    for (size_t t = 0; t < threads.size(); ++t) {
        threads[t] = std::thread([&, t] {
            for (size_t turn = 0; turn < 20; ++turn) {
                const auto &[act, written] = actions[(t + turn) % std::size(actions)];
                tessora_set_copy_arguments(handle, turn % 3 == 0);
                act(handle, static_cast<int32>(1000 * t + turn));
                records += written;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(read_trace(scratch / "trace").size(), records);
}

// Calls keep coming on every thread, so a close that waited for all calls would wait for its limit.
TEST_F(Crowd, ACloseRefusesNewCallsAndWaitsOnlyForThoseUnderWay) {
    service->handle("PCAT_getPCValue", [](const auto &call) { call.reply_with("%n%s", 0, "v"); });
    tessora_set_timeout(handle, 3600);
    std::atomic<size_t> calling = 0;
    std::atomic<bool> closed = false;
    std::vector<std::thread> threads(32);
    for (std::thread &thread : threads) {
        thread = std::thread([&] {
            for (bool first = true;; first = false) {
                const bool began_after_close = closed;
                char *value = nullptr;
                const TessoraResult result =
                    PCAT_getPCValue(handle, text("en"), 41, text("c0"), &value, nullptr);
                tessora_core_free(value);
                if (first)
                    ++calling;
                if (result != TESSORA_RESULT_OK) {
                    EXPECT_EQ(result, TESSORA_RESULT_INVALID_HANDLE);
                    return;
                }
                EXPECT_FALSE(began_after_close);
            }
        });
    }
    await([&] { return calling == threads.size(); });
    EXPECT_EQ(tessora_close(handle), TESSORA_RESULT_OK);
    closed = true;
    for (std::thread &thread : threads)
        thread.join();
    handle = nullptr;
}

} // namespace
} // namespace pcat::test
