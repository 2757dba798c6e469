// The process's worker threads, and the tasks that tickets stand for.
#pragma once

#include "support.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace lumo {

struct Job {
    int32 (*function)(void *) = nullptr;
    void *block = nullptr;
    bool may_delegate = false;
    const char *operation = nullptr;
    int32 connection_id = 0;
};

// Tasks are reused and never destroyed, so a stale pointer to one is safe to look through.
struct Task {
    TessoraNBTicket *ticket = nullptr; // NULL while the task is not in use
    Job job;
    std::atomic<bool> canceled = false;
    std::atomic<bool> finished = false;
    bool listening = false;
    int32 result = 0;
    Task *delegate = nullptr; // started by this task, and left for its thread to run
    std::condition_variable changed;

    uintptr_t number = 0; // what its ticket holds
    uint64_t uses = 0;    // tells a waiter that the task has passed to another call
    Task *next_free = nullptr;
};

// Every task gets a thread at once: tasks wait for one another, so a queue could deadlock.
class TaskPool {
public:
    static TaskPool &instance() { return immortal<TaskPool>(); }
    // The task that the calling thread is running, or NULL.
    static const Task *current_task();

    TaskPool();

    // Throws if there is no memory or no thread; nothing is started then.
    TessoraResult start(TessoraNBTicket *ticket, const Job &job);

    TessoraResult poll(const TessoraNBTicket *ticket);
    TessoraResult wait_and_finish(const TessoraNBTicket *ticket, int32 *result);
    TessoraResult wait_until_listening(const TessoraNBTicket *ticket);
    TessoraResult listen_until_canceled(const TessoraNBTicket *ticket);

    // Returns the id of the connection that the task may be waiting on.
    std::optional<int32> cancel(const TessoraNBTicket *ticket);
    // NULL if the ticket stands for no task.
    const std::atomic<bool> *cancellation_of(const TessoraNBTicket *ticket);

    // While this lives, a connection's tasks are being brought to an end: none of them can go on
    // listening, and only they can start more.
    class Drain {
    public:
        explicit Drain(int32 connection_id);
        Drain(const Drain &) = delete;
        Drain &operator=(const Drain &) = delete;
        ~Drain();

        // For the tasks to end.
        void wait_until(Deadline deadline);
        // Cancels the tasks, and any that they go on to start.
        void cancel_all();

    private:
        friend TaskPool;
        [[nodiscard]] bool covers(const Task &task) const;

        TaskPool &pool_ = instance();
        int32 connection_id_;
        bool canceling_ = false;
        Drain *next_ = nullptr;
    };

private:
    struct Worker;
    using Lock = std::unique_lock<std::mutex>;

    // These need the lock.
    Task *find(const TessoraNBTicket *ticket);
    Task &take_free_task();
    void recycle(Task &task);
    void hand_to_worker(Task &task);
    void finish(Task &task, int32 result);
    Drain *drain_of(int32 connection_id);

    void work(Task *first) noexcept;
    Task *await_task(Worker &worker);
    int32 run(Task &task) noexcept;
    void run_delegate_of(Task &task) noexcept;

    std::mutex mutex_;
    std::vector<std::unique_ptr<Task>> tasks_;
    Task *free_tasks_ = nullptr;
    Worker *idle_workers_ = nullptr; // the most recently busy first: it may still be spinning
    Drain *drains_ = nullptr;
    std::condition_variable drained_;
};

} // namespace lumo
