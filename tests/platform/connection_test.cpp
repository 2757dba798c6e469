#include "support/connected.h"

#include <future>

#include <sys/socket.h>

namespace pcat::test {
namespace {

using lumo::IncomingCall;

// One vexa_call, on a worker as a client library would make it.
class Call {
public:
    Call(TessoraServerHandle *handle, const char *operation, const Wire &request = {},
         int32 timeout = 0, const char *pass_phrase = PCAT_PASS_PHRASE)
        : run_([=, this, id = handle->connection_id, message = request.message()] {
              char *bytes = nullptr;
              const int32 code = vexa_call(id, operation, message.data(),
                                           static_cast<int32>(message.size()), nullptr, &bytes, 0,
                                           1, 21, timeout, 0, 0, "match", &ticket, pass_phrase);
              const lumo::HeapBytes owner(bytes);
              if (bytes)
                  reply.assign(bytes, lumo::load_little_endian<uint32_t>(bytes));
              return code;
          }) {
        EXPECT_EQ(vexa_nb_spawn2(
                      &ticket, [](void *self) { return static_cast<Call *>(self)->run_(); }, this,
                      0, operation, handle->connection_id),
                  0);
    }

    TessoraResult result() { return finish(ticket); }

    TessoraNBTicket ticket{};
    std::string reply;

private:
    std::function<int32()> run_;
};

// Far more than a socket buffers.
Wire large_request() {
    return Wire().bytes(std::string(8 << 20, 'x'));
}

class Connection : public ConnectedTest {
protected:
    Connection() { serve_echo(); }
    ~Connection() override { service.reset(); } // whose handlers use our members

    void serve_echo() {
        service->handle("echo", [](IncomingCall call) { call.reply(call.request()); });
    }

    void expect_working() {
        Call call(handle, "echo", Wire().text("still there"));
        EXPECT_EQ(call.result(), 0);
        EXPECT_EQ(call.reply, Wire().text("still there").message());
    }

    // Keeps the service from reading until `resume` is raised.
    void stall_service(std::function<void(IncomingCall &)> afterwards) {
        service->handle("stall", [this, afterwards = std::move(afterwards)](IncomingCall call) {
            stalled_call = &call;
            stalled.raise();
            resume.wait();
            afterwards(call);
        });
        stalling_call.emplace(handle, "stall");
        stalled.wait();
    }

    Signal stalled, resume;
    std::optional<Call> stalling_call;
    const IncomingCall *stalled_call = nullptr; // the same call, at the service's end
};

TEST_F(Connection, RepliesFindTheirCallersInAnyOrder) {
    hold("op");
    std::deque<Call> calls;
    std::vector<IncomingCall> arrived;
    for (int i = 0; i < 16; ++i) {
        calls.emplace_back(handle, "op", Wire().i32(i));
        arrived.push_back(held.take());
    }
    for (size_t i = 0; i < arrived.size(); ++i) {
        const size_t chosen = i * 7 % arrived.size();
        arrived[chosen].reply(arrived[chosen].request());
        EXPECT_EQ(calls[chosen].result(), 0);
        EXPECT_EQ(calls[chosen].reply, Wire().i32(static_cast<int32>(chosen)).message());
    }
}

TEST_F(Connection, LargeMessagesCrossInBothDirectionsAtOnce) {
    Call first(handle, "echo", large_request()), second(handle, "echo", large_request());
    for (Call *call : {&first, &second}) {
        EXPECT_EQ(call->result(), 0);
        EXPECT_TRUE(call->reply == large_request().message());
    }
}

TEST_F(Connection, TheServiceGuardsItsSocketAndItsOperations) {
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(socket_path()).permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_EQ(Call(handle, "echo", {}, 0, "wrong words here").result(),
              TESSORA_RESULT_ACCESS_DENIED);
    EXPECT_EQ(vexa_client_fingerprint_lookup(handle, "unknown", "operation"),
              VEXA_FINGERPRINT_MATCH);
    EXPECT_EQ(Call(handle, "unknown").result(), TESSORA_RESULT_FUNCTION_NOT_AVAILABLE);
}

TEST_F(Connection, ACallerThatGivesUpLeavesItsLateReplyToNobody) {
    hold("op");
    Call timed(handle, "op", {}, 1);
    const IncomingCall first = held.take();
    Call canceled(handle, "op");
    const IncomingCall second = held.take();
    Call patient(handle, "op");
    const IncomingCall third = held.take();

    nb_cancel(&canceled.ticket);
    EXPECT_EQ(canceled.result(), TESSORA_RESULT_CANCELED);
    EXPECT_EQ(timed.result(), TESSORA_RESULT_TIMEOUT);
    first.reply(Wire().i32(1).message());
    second.reply(Wire().i32(2).message());
    third.reply(Wire().i32(3).message());
    EXPECT_EQ(patient.result(), 0);
    EXPECT_EQ(patient.reply, Wire().i32(3).message());
}

TEST_F(Connection, GivingUpInMidSendKeepsTheStreamWholeAndUnsentRequestsUnsent) {
    answer("queued", Wire());
    stall_service([](IncomingCall &call) { call.reply({}); });
    EXPECT_EQ(Call(handle, "echo", large_request(), 1).result(), TESSORA_RESULT_TIMEOUT);
    EXPECT_EQ(Call(handle, "queued", {}, 1).result(), TESSORA_RESULT_TIMEOUT);
    resume.raise();
    EXPECT_EQ(stalling_call->result(), 0);
    expect_working();
    EXPECT_EQ(requests.size(), 0U);
}

TEST_F(Connection, OnlyARequestThatWasNotSentFailsAsRepeatable) {
    stall_service([](IncomingCall &call) { call.hang_up(); });
    Call half_sent(handle, "echo", large_request());
    EXPECT_EQ(Call(handle, "echo", {}, 1).result(), TESSORA_RESULT_TIMEOUT); // by now it is stuck
    resume.raise();
    EXPECT_EQ(stalling_call->result(), TESSORA_RESULT_HOST_UNREACHABLE);
    EXPECT_EQ(half_sent.result(), TESSORA_RESULT_CONNECTION_FAILED);
    await_connection(handle, false);
    EXPECT_EQ(Call(handle, "echo").result(), TESSORA_RESULT_CONNECTION_FAILED);
}

TEST_F(Connection, AReplyThatArrivedBeforeTheHangUpIsDelivered) {
    service->handle("op", [](IncomingCall call) {
        call.reply(large_request().message()); // whose end is still unread at the hang-up
        call.hang_up();
    });
    Call call(handle, "op");
    EXPECT_EQ(call.result(), 0);
    EXPECT_TRUE(call.reply == large_request().message());
}

TEST_F(Connection, ALateReplyIsReadAwayEvenIfNobodyCalls) {
    hold("op");
    Call call(handle, "op");
    const IncomingCall arrived = held.take();
    nb_cancel(&call.ticket);
    EXPECT_EQ(call.result(), TESSORA_RESULT_CANCELED);
    arrived.reply(large_request().message()); // returns only once it has been read
    expect_working();
}

TEST_F(Connection, AnAnswerToARequestThatHasNotLeftIsRefused) {
    stall_service([](IncomingCall &call) { call.reply({}); });
    Call call(handle, "echo", large_request());
    const auto early =
        lumo::FrameHeader{lumo::FrameKind::answer, 0, stalled_call->id() + 1}.encode();
    await([&] {
        stalled_call->send_unframed({early.data(), early.size()});
        return nb_poll(&call.ticket) == TESSORA_RESULT_OK;
    });
    EXPECT_EQ(call.result(), TESSORA_RESULT_PROTOCOL_ERROR);
    resume.raise();
    EXPECT_EQ(stalling_call->result(), 0);
}

// On this thread, since the core's own threads block the signal anyway.
TEST(BrokenPipe, RaisesNoSignal) {
    const ScratchDirectory scratch;
    const sockaddr_un address = *lumo::socket_address(scratch / "socket");
    const lumo::FileDescriptor listener(socket(AF_UNIX, SOCK_STREAM, 0));
    ASSERT_EQ(bind(listener.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address),
              0);
    ASSERT_EQ(listen(listener.get(), 1), 0);
    TessoraServerHandle *handle = nullptr;
    ASSERT_EQ(tessora_open(address.sun_path, &handle), 0);
    const lumo::FileDescriptor peer(accept(listener.get(), nullptr, nullptr));
    shutdown(peer.get(), SHUT_RD);

    std::signal(SIGPIPE, SIG_DFL);
    char *reply = nullptr;
    EXPECT_EQ(vexa_call(handle->connection_id, "op", nullptr, 0, nullptr, &reply, 0, 1, 21, 0, 0, 0,
                        "", nullptr, ""),
              TESSORA_RESULT_CONNECTION_FAILED);
    tessora_close(handle);
}

TEST_F(Connection, ABrokenServiceGetsAProtocolError) {
    const std::pair<const char *, lumo::Service::Handler> cases[] = {
        {"message claims more than came", [](auto call) { call.reply(Wire().i32(99).values()); }},
        {"shorter than its prefix", [](auto call) { call.reply("ab"); }},
        {"claims not sent", [](auto call) { call.refuse(TESSORA_RESULT_CONNECTION_FAILED); }},
        {"frame beyond the limit",
         [](auto call) {
             call.send_unframed(Wire().i32(5).i32(0).i32(0).i32(0).i32(1 << 29).values());
         }},
    };
    for (const auto &[what, handler] : cases) {
        service->handle("op", handler);
        EXPECT_EQ(Call(handle, "op").result(), TESSORA_RESULT_PROTOCOL_ERROR) << what;
    }
}

TEST_F(Connection, ClosingWaitsForCallsButNotBeyondTheTimeLimit) {
    hold("op");
    Call answered(handle, "op");
    const IncomingCall first = held.take();
    Call unanswered(handle, "op");
    tessora_set_timeout(handle, 2);
    tessora_set_reconnect(handle, 1);

    // The switch going off shows that the close has begun; the second call keeps it from ending.
    auto &reconnect = handle->tshx->reconnect;
    auto closing = std::async(std::launch::async, [&] { return tessora_close(handle); });
    await([&] { return std::atomic_ref(reconnect).load() == 0; });
    first.reply({});

    EXPECT_EQ(closing.get(), 0);
    EXPECT_EQ(nb_poll(&unanswered.ticket), TESSORA_RESULT_OK);
    EXPECT_EQ(answered.result(), 0);
    EXPECT_EQ(unanswered.result(), TESSORA_RESULT_CANCELED);
    EXPECT_EQ(tessora_close(std::exchange(handle, nullptr)), TESSORA_RESULT_INVALID_HANDLE);
}

TEST(Open, ReportsWhyItFailed) {
    TessoraServerHandle *handle = nullptr;
    EXPECT_EQ(tessora_open("/nonexistent/socket", &handle), TESSORA_RESULT_CONNECTION_FAILED);
    EXPECT_EQ(tessora_open(std::string(200, 'x').c_str(), &handle), TESSORA_RESULT_BAD_PATH);
    EXPECT_EQ(tessora_open(nullptr, &handle), TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL);
    EXPECT_EQ(handle, nullptr);
}

class Messages : public Connection {
protected:
    ~Messages() override { close(); }

    static void receive(const void *message, void *self) {
        static_cast<Messages *>(self)->on_message(*static_cast<const VexaEventMessage *>(message));
    }

    void listen() {
        ASSERT_EQ(con_set_interest(handle, handle->connection_id, interest, 1, 0, 0), 0);
        ASSERT_EQ(con_add_callback(handle->connection_id, receive, this), 0);
        service->await_subscribers(interest, 1);
    }

    static constexpr int32 interest = 12;
    Channel<std::string> seen;
    std::function<void(const VexaEventMessage &)> on_message = [this](const auto &message) {
        seen.put(std::to_string(message.interest) + " " + std::to_string(message.type) + " " +
                 std::to_string(message.id) + " " + reinterpret_cast<const char *>(&message + 1));
    };
};

TEST_F(Messages, ComeInOrderOnAThreadThatCanMakeCalls) {
    on_message = [this, record = on_message](const auto &message) {
        expect_working();
        record(message);
    };
    listen();
    for (int i = 0; i < 100; ++i)
        service->publish(interest, 3, i, "text");
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(seen.take(), "12 3 " + std::to_string(i) + " text");
}

TEST_F(Messages, InterestsAreCountedAndRestoredAfterAReconnect) {
    listen();
    con_set_interest(handle, handle->connection_id, interest, 1, 0, 0);
    con_unset_interest(handle, handle->connection_id, interest, 1, 0, 0);

    service.reset();
    await_connection(handle, false);
    tessora_set_reconnect(handle, 1);
    start_service();
    service->await_subscribers(interest, 1);
    service->publish(interest, 1, 2);
    EXPECT_EQ(seen.take(), "12 1 2 ");
    serve_echo();
    expect_working();

    con_unset_interest(handle, handle->connection_id, interest, 1, 0, 0);
    service->await_subscribers(interest, 0);
}

TEST_F(Messages, AFloodBreaksTheConnectionRatherThanFillTheMemory) {
    Signal leave;
    on_message = [&](const auto &message) {
        if (message.id == 0)
            leave.wait();
    };
    listen();
    const std::string text(1 << 20, 'x');
    for (int i = 0; i < 70; ++i)
        service->publish(interest, 0, i, text);
    await_connection(handle, false);
    leave.raise();
    close();
}

TEST_F(Messages, DeletingACallbackWaitsForItToReturn) {
    Signal entered, leave;
    std::atomic<int> returned = 0;
    on_message = [&](const auto &) {
        EXPECT_EQ(tessora_close(handle), TESSORA_RESULT_BUSY);
        entered.raise();
        leave.wait();
        ++returned;
    };
    listen();
    service->publish(interest, 0, 0);
    entered.wait();

    auto deleting = std::async(std::launch::async, [&] {
        EXPECT_EQ(con_delete_callback(handle->connection_id, receive, this), 0);
        return returned.load();
    });
    for (int i = 0; i < 100; ++i)
        expect_working(); // ample room for a deletion that does not wait to get ahead
    leave.raise();
    EXPECT_EQ(deleting.get(), 1);
}

} // namespace
} // namespace pcat::test
