// A service in this process, and a handle that reaches it over a real socket.
#pragma once

#include "channel.h"
#include "scratch_directory.h"
#include "wire.h"

#include <gtest/gtest.h>
#include <lumocore.h>
#include <pcat_settings.h>
#include <service.h>

#include <atomic>
#include <optional>
#include <thread>

namespace pcat::test {

// Waits for an asynchronous call and returns its result.
inline TessoraResult finish(TessoraNBTicket &ticket) {
    TessoraResult result = 1;
    EXPECT_EQ(nb_wait_check_progress_and_destroy(&ticket, nullptr, nullptr, &result), 0);
    return result;
}

// For a change of state that nothing announces.
template <class Condition>
void await(Condition holds) {
    while (!holds())
        std::this_thread::yield();
}

inline void await_connection(const TessoraServerHandle *handle, bool up) {
    await([&] { return std::atomic_ref(handle->tshx->connection_down).load() == !up; });
}

// Runs `scenario` in a new process, for the state that a process can set only once.
template <class Scenario>
void in_fresh_process(Scenario scenario) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            scenario();
            const testing::TestResult &result =
                *testing::UnitTest::GetInstance()->current_test_info()->result();
            for (int i = 0; i < result.total_part_count(); ++i)
                std::cerr << result.GetTestPartResult(i);
            std::exit(result.Failed() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

class Connected {
public:
    Connected() {
        start_service();
        EXPECT_EQ(tessora_open(socket_path().c_str(), &handle), TESSORA_RESULT_OK);
    }
    Connected(const Connected &) = delete;
    Connected &operator=(const Connected &) = delete;
    ~Connected() { close(); }

    [[nodiscard]] std::string socket_path() const { return scratch / "socket"; }
    void start_service() { service.emplace(socket_path(), PCAT_PASS_PHRASE); }

    void close() {
        if (handle) {
            EXPECT_EQ(tessora_close(handle), TESSORA_RESULT_OK);
        }
        handle = nullptr;
    }

    // Answers every call of the operation alike, and puts its request into `requests`.
    void answer(const std::string &operation, std::string reply) {
        service->handle(operation, [this, reply = std::move(reply)](lumo::IncomingCall call) {
            requests.put(std::string(call.request()));
            call.reply(reply);
        });
    }
    void answer(const std::string &operation, const Wire &reply) {
        answer(operation, reply.message());
    }
    void answer_without_reply(const std::string &operation) { answer(operation, std::string()); }

    // Puts the calls of the operation into `held`, unanswered.
    void hold(const std::string &operation) {
        service->handle(operation, [this](lumo::IncomingCall call) { held.put(std::move(call)); });
    }

    ScratchDirectory scratch;
    Channel<std::string> requests;
    Channel<lumo::IncomingCall> held;
    std::optional<lumo::Service> service;
    TessoraServerHandle *handle = nullptr;
};

class ConnectedTest : public testing::Test, public Connected {};

} // namespace pcat::test
