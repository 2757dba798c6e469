#include "task_pool.h"

#include "ballast.h"
#include "spin.h"

#include <algorithm>
#include <cstring>

#include <pthread.h>

namespace lumo {
namespace {

constexpr std::chrono::seconds worker_idle_lifetime{10};

constinit thread_local Task *running_task = nullptr;

bool is_delegate_of(const Task *parent, const Job &job) {
    return parent && parent->job.may_delegate && !parent->delegate && !job.may_delegate &&
           parent->job.operation && job.operation &&
           std::strcmp(parent->job.operation, job.operation) == 0;
}

void set_canceled(Task &task) {
    task.canceled = true;
    task.changed.notify_all();
}

} // namespace

struct TaskPool::Worker {
    std::atomic<Task *> assigned = nullptr;
    std::condition_variable woken;
    Worker *next = nullptr;
};

const Task *TaskPool::current_task() {
    return running_task;
}

TaskPool::TaskPool() {
    // The child of a fork has none of our threads, and must not hand tasks to their ghosts.
    pthread_atfork([] { instance().mutex_.lock(); }, [] { instance().mutex_.unlock(); },
                   [] {
                       instance().idle_workers_ = nullptr;
                       instance().mutex_.unlock();
                   });
}

TessoraResult TaskPool::start(TessoraNBTicket *ticket, const Job &job) {
    const Lock lock = lock_eagerly(mutex_);
    if (Task *previous = find(ticket)) {
        if (!previous->finished)
            return TESSORA_RESULT_CANNOT_REUSE_NBTICKET;
        recycle(*previous);
    }
    // Once a close has begun, only the calls under way may start tasks, so that it has an end.
    const Drain *closing = drain_of(job.connection_id);
    if (closing && !(running_task && closing->covers(*running_task)))
        return TESSORA_RESULT_INVALID_HANDLE;

    Task &task = take_free_task();
    task.ticket = ticket;
    task.job = job;
    task.listening = false;
    task.finished.store(false, std::memory_order_relaxed);
    task.canceled.store(closing && closing->canceling_, std::memory_order_relaxed);
    ticket->task = task.number;

    try {
        if (is_delegate_of(running_task, job))
            running_task->delegate = &task;
        else
            hand_to_worker(task);
    } catch (...) {
        recycle(task);
        throw;
    }
    return TESSORA_RESULT_OK;
}

TessoraResult TaskPool::poll(const TessoraNBTicket *ticket) {
    const Lock lock = lock_eagerly(mutex_);
    const Task *task = find(ticket);
    if (!task)
        return TESSORA_RESULT_BAD_PARAM;
    return task->finished ? TESSORA_RESULT_OK : TESSORA_RESULT_PENDING;
}

TessoraResult TaskPool::wait_and_finish(const TessoraNBTicket *ticket, int32 *result) {
    if (running_task)
        run_delegate_of(*running_task);

    Lock lock = lock_eagerly(mutex_);
    Task *task = find(ticket);
    if (!task)
        return TESSORA_RESULT_BAD_PARAM;
    if (task == running_task)
        return TESSORA_RESULT_BUSY;

    const uint64_t use = task->uses;
    if (!task->finished) {
        lock.unlock();
        spin_until([&] { return task->finished.load(); });
        lock = lock_eagerly(mutex_);
        task->changed.wait(lock, [&] { return task->finished || task->uses != use; });
    }
    if (task->uses != use)
        return TESSORA_RESULT_BAD_PARAM; // another thread was waiting too, and came first
    if (result)
        *result = task->result;
    recycle(*task);
    return TESSORA_RESULT_OK;
}

TessoraResult TaskPool::wait_until_listening(const TessoraNBTicket *ticket) {
    Lock lock(mutex_);
    Task *task = find(ticket);
    if (!task)
        return TESSORA_RESULT_BAD_PARAM;
    const uint64_t use = task->uses;
    const auto ended = [&] { return task->finished || task->uses != use; };
    task->changed.wait(lock, [&] { return task->listening || ended(); });
    return ended() ? TESSORA_RESULT_NO_RETURN : TESSORA_RESULT_OK;
}

TessoraResult TaskPool::listen_until_canceled(const TessoraNBTicket *ticket) {
    Lock lock(mutex_);
    Task *task = find(ticket);
    if (!task)
        return TESSORA_RESULT_BAD_PARAM;
    if (drain_of(task->job.connection_id))
        task->canceled = true;
    task->listening = true;
    task->changed.notify_all();
    const uint64_t use = task->uses;
    task->changed.wait(lock, [&] { return task->canceled || task->finished || task->uses != use; });
    return TESSORA_RESULT_OK;
}

std::optional<int32> TaskPool::cancel(const TessoraNBTicket *ticket) {
    const Lock lock(mutex_);
    Task *task = find(ticket);
    if (!task)
        return std::nullopt;
    set_canceled(*task);
    return task->job.connection_id;
}

const std::atomic<bool> *TaskPool::cancellation_of(const TessoraNBTicket *ticket) {
    if (running_task && running_task->ticket == ticket)
        return &running_task->canceled;
    const Lock lock(mutex_);
    const Task *task = find(ticket);
    return task ? &task->canceled : nullptr;
}

// The ticket's word is checked rather than trusted, so a stale or uninitialised one is harmless.
Task *TaskPool::find(const TessoraNBTicket *ticket) {
    if (!ticket || ticket->task == 0 || ticket->task > tasks_.size())
        return nullptr;
    Task *task = tasks_[ticket->task - 1].get();
    return task->ticket == ticket ? task : nullptr;
}

Task &TaskPool::take_free_task() {
    if (free_tasks_)
        return *std::exchange(free_tasks_, free_tasks_->next_free);
    Task &task = *tasks_.emplace_back(std::make_unique<Task>());
    task.number = tasks_.size();
    return task;
}

void TaskPool::recycle(Task &task) {
    std::exchange(task.ticket, nullptr)->task = 0;
    ++task.uses;
    task.next_free = std::exchange(free_tasks_, &task);
}

void TaskPool::hand_to_worker(Task &task) {
    if (!idle_workers_)
        return start_thread([this, &task] { work(&task); }).detach();
    Worker &worker = *std::exchange(idle_workers_, idle_workers_->next);
    worker.assigned.store(&task, std::memory_order_release);
    worker.woken.notify_one();
}

void TaskPool::finish(Task &task, int32 result) {
    task.result = result;
    task.finished.store(true, std::memory_order_release);
    task.changed.notify_all();
    if (drains_)
        drained_.notify_all();
}

TaskPool::Drain *TaskPool::drain_of(int32 connection_id) {
    Drain *drain = drains_;
    while (drain && drain->connection_id_ != connection_id)
        drain = drain->next_;
    return drain;
}

void TaskPool::work(Task *first) noexcept {
    Worker worker;
    for (Task *task = first; task; task = await_task(worker)) {
        const int32 result = run(*task);
        // Idle and finished in one step, so that the waiter's next call finds this worker.
        const Lock lock = lock_eagerly(mutex_);
        worker.assigned.store(nullptr, std::memory_order_relaxed);
        worker.next = std::exchange(idle_workers_, &worker);
        finish(*task, result);
    }
    Ballast::drop_if_expired();
}

// NULL once the worker has been idle for too long, and has left the pool.
Task *TaskPool::await_task(Worker &worker) {
    const auto has_task = [&] { return worker.assigned.load() != nullptr; };
    if (spin_until(has_task))
        return worker.assigned;
    Lock lock(mutex_);
    if (worker.woken.wait_for(lock, worker_idle_lifetime, has_task))
        return worker.assigned;
    Worker **link = &idle_workers_;
    while (*link != &worker)
        link = &(*link)->next;
    *link = worker.next;
    return nullptr;
}

int32 TaskPool::run(Task &task) noexcept {
    Task *outer = std::exchange(running_task, &task);
    const int32 result = without_exceptions([&] { return task.job.function(task.job.block); });
    run_delegate_of(task); // in case the function did not wait for it
    running_task = outer;
    return result;
}

void TaskPool::run_delegate_of(Task &task) noexcept {
    if (Task *delegate = std::exchange(task.delegate, nullptr)) {
        const int32 result = run(*delegate);
        const Lock lock = lock_eagerly(mutex_);
        finish(*delegate, result);
    }
}

TaskPool::Drain::Drain(int32 connection_id) : connection_id_(connection_id) {
    const Lock lock(pool_.mutex_);
    next_ = std::exchange(pool_.drains_, this);
    for (const auto &task : pool_.tasks_) {
        if (covers(*task) && task->listening)
            set_canceled(*task);
    }
}

TaskPool::Drain::~Drain() {
    const Lock lock(pool_.mutex_);
    Drain **link = &pool_.drains_;
    while (*link != this)
        link = &(*link)->next_;
    *link = next_;
}

void TaskPool::Drain::wait_until(Deadline deadline) {
    Lock lock(pool_.mutex_);
    pool_.drained_.wait_until(lock, deadline, [&] {
        return std::none_of(pool_.tasks_.begin(), pool_.tasks_.end(),
                            [&](const auto &task) { return covers(*task); });
    });
}

void TaskPool::Drain::cancel_all() {
    const Lock lock(pool_.mutex_);
    canceling_ = true;
    for (const auto &task : pool_.tasks_) {
        if (covers(*task))
            set_canceled(*task);
    }
}

bool TaskPool::Drain::covers(const Task &task) const {
    return task.ticket && !task.finished && task.job.connection_id == connection_id_;
}

} // namespace lumo
