#include "support/connected.h"

#include <functional>
#include <set>

#include <sys/wait.h>

namespace pcat::test {
namespace {

using Body = std::function<int32()>;

TessoraResult spawn(TessoraNBTicket &ticket, Body &body, int32 flag = 0, const char *name = "op") {
    return vexa_nb_spawn2(
        &ticket, [](void *block) { return (*static_cast<Body *>(block))(); }, &body, flag, name,
        -1);
}

TEST(Tickets, ATaskRunsOnAWorkerThatIsReused) {
    std::set<std::thread::id> threads;
    Body body = [&] {
        threads.insert(std::this_thread::get_id());
        return 42;
    };
    TessoraNBTicket ticket{};
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(spawn(ticket, body), 0);
        ASSERT_EQ(finish(ticket), 42);
    }
    EXPECT_EQ(threads.size(), 1U);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

TEST(Tickets, ThereIsAThreadForEveryTaskHoweverManyAreBlocked) {
    std::array<TessoraNBTicket, 100> tickets{};
    std::array<Body, 100> bodies;
    for (size_t i = 0; i < tickets.size(); ++i) {
        bodies[i] = [&ticket = tickets[i]] { return nb_block_until_canceled(&ticket); };
        ASSERT_EQ(spawn(tickets[i], bodies[i]), 0);
        ASSERT_EQ(nb_wait_until_listening(&tickets[i]), 0);
    }
    for (TessoraNBTicket &ticket : tickets) {
        EXPECT_EQ(nb_poll(&ticket), TESSORA_RESULT_PENDING);
        EXPECT_EQ(nb_update_progress(&ticket, 0, 1), 0);
        EXPECT_EQ(nb_cancel(&ticket), 0);
        EXPECT_NE(nb_update_progress(&ticket, 0, 1), 0);
        EXPECT_EQ(finish(ticket), 0);
    }
}

TEST(Tickets, OnlyADelegateSharesItsParentsThread) {
    struct Case {
        int32 parent_flag;
        const char *child_name;
        bool shares;
    };
    for (const Case &each : {Case{1, "op", true}, Case{0, "op", false}, Case{1, "other", false}}) {
        std::thread::id child_thread;
        Body child = [&] { return child_thread = std::this_thread::get_id(), 0; };
        Body parent = [&] {
            TessoraNBTicket second{};
            EXPECT_EQ(spawn(second, child, 0, each.child_name), 0);
            finish(second);
            return int32{child_thread == std::this_thread::get_id()};
        };
        TessoraNBTicket first{};
        ASSERT_EQ(spawn(first, parent, each.parent_flag), 0);
        EXPECT_EQ(finish(first), int32{each.shares});
    }
}

TEST(Tickets, ARunningTicketIsRefusedAndAFinishedOneStartsAfresh) {
    Signal go;
    Body slow = [&] { return go.wait(), 1; };
    TessoraNBTicket ticket{};
    Body quick = [&] { return 2 + nb_is_canceled(&ticket); };
    ASSERT_EQ(spawn(ticket, slow), 0);
    EXPECT_EQ(spawn(ticket, quick), TESSORA_RESULT_CANNOT_REUSE_NBTICKET);
    nb_cancel(&ticket);
    go.raise();
    EXPECT_EQ(nb_wait_until_listening(&ticket), TESSORA_RESULT_NO_RETURN);
    EXPECT_EQ(nb_poll(&ticket), TESSORA_RESULT_OK);
    ASSERT_EQ(spawn(ticket, quick), 0);
    EXPECT_EQ(finish(ticket), 2);
}

TEST(Tickets, ATicketWithoutACallIsHarmless) {
    Signal go;
    Body body = [&] { return go.wait(), 0; };
    TessoraNBTicket running{};
    ASSERT_EQ(spawn(running, body), 0);
    TessoraNBTicket unused{}, garbage{0xDEADBEEF, nullptr}, copy = running;
    for (TessoraNBTicket *ticket :
         {&unused, &garbage, &copy, static_cast<TessoraNBTicket *>(nullptr)}) {
        EXPECT_EQ(nb_poll(ticket), TESSORA_RESULT_BAD_PARAM);
        EXPECT_EQ(nb_cancel(ticket), TESSORA_RESULT_BAD_PARAM);
        EXPECT_EQ(nb_wait_check_progress_and_destroy(ticket, nullptr, nullptr, nullptr),
                  TESSORA_RESULT_BAD_PARAM);
    }
    go.raise();
    finish(running);
}

#ifndef __SANITIZE_THREAD__ // which allows no new thread after a fork
TEST(Tickets, TheChildOfAForkGetsWorkersOfItsOwn) {
    Body body = [] { return 7; };
    TessoraNBTicket ticket{};
    ASSERT_EQ(spawn(ticket, body), 0);
    finish(ticket);

    const pid_t child = fork();
    if (child == 0)
        _exit(spawn(ticket, body) == 0 ? finish(ticket) : 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 7);
}
#endif

TEST(ExitFlags, TheSecondQuestionAboutACallGetsItsId) {
    for (int i = 0; i < 40000; ++i) {
        const int32 id = tessora_core_get_dumpfile_counter();
        ASSERT_GT(id, 0);
        ASSERT_EQ(tessora_core_set_dumpfile_exit_flag(id, id), -1);
        ASSERT_EQ(tessora_core_set_dumpfile_exit_flag(id, id), id);
    }
}

} // namespace
} // namespace pcat::test
