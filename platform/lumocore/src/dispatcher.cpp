/*
 * Runs event callbacks on one dedicated thread. Producers copy each event into a single heap block
 * and queue it under the mutex; the thread takes blocks off in order and passes each to the
 * registered listeners with the mutex open, so a callback can itself add, remove or post. The
 * number of the listener being called is shared state that lets a removal wait until that call has
 * returned.
 */
#include "dispatcher.h"

#include <algorithm>
#include <cstring>

namespace lumo {
namespace {

constexpr size_t max_backlog = size_t{64} << 20;

constinit thread_local const Dispatcher *this_threads_dispatcher = nullptr;
constinit thread_local const TessoraNBTicket *running_callbacks_owner = nullptr;

} // namespace

Dispatcher::Dispatcher() : thread_(start_thread([this] { run(); })) {}

void Dispatcher::add(VexaEventCallback callback, void *context, const TessoraNBTicket *owner) {
    const std::scoped_lock lock(mutex_);
    listeners_.push_back({callback, context, owner, ++last_number_});
}

bool Dispatcher::remove(VexaEventCallback callback, void *context) {
    std::unique_lock lock(mutex_);
    const auto found = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto &each) {
        return each.callback == callback && each.context == context;
    });
    if (found == listeners_.end())
        return false;
    const uint64_t number = found->number;
    listeners_.erase(found);
    // Once this returns on another thread, the removed registration is not running, so its context
    // can be released. A callback that removes itself must not wait here, since it would be
    // waiting for its own return.
    if (!is_calling_thread())
        callback_returned_.wait(lock, [&] { return running_number_ != number; });
    return true;
}

bool Dispatcher::post(int32 interest, int32 type, int32 id, std::string_view text) noexcept {
    const VexaEventMessage head{{}, interest, 0, type, id};
    const size_t size = sizeof head + text.size() + 1;
    Message message{nullptr, size + sizeof(Message)};
    if (!resize(message.bytes, size))
        return true;
    std::memcpy(message.bytes.get(), &head, sizeof head);
    *std::copy(text.begin(), text.end(), message.bytes.get() + sizeof head) = '\0';

    const std::scoped_lock lock(mutex_);
    // Tested before adding, so one message can carry the total past the limit; a backlog of
    // exactly 67108864 still accepts another.
    if (backlog_ > max_backlog)
        return false;
    without_exceptions([&] {
        backlog_ += messages_.emplace_back(std::move(message)).weight;
        return TESSORA_RESULT_OK;
    });
    posted_.notify_one();
    return true;
}

void Dispatcher::stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    posted_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

bool Dispatcher::is_calling_thread() const {
    return this_threads_dispatcher == this;
}

const TessoraNBTicket *Dispatcher::owner_of_running_callback() {
    return running_callbacks_owner;
}

void Dispatcher::run() noexcept {
    this_threads_dispatcher = this;
    std::unique_lock lock(mutex_);
    while (true) {
        posted_.wait(lock, [&] { return stopping_ || !messages_.empty(); });
        // Stopping wins over a non-empty queue, so messages still waiting are dropped.
        if (stopping_)
            return;
        const Message message = std::move(messages_.front());
        messages_.pop_front();
        backlog_ -= message.weight;
        deliver(message.bytes.get(), lock);
    }
}

// Listeners come and go while the lock is open, so each is looked up anew, by number.
void Dispatcher::deliver(const char *message, std::unique_lock<std::mutex> &lock) {
    for (uint64_t served = 0;;) {
        const auto next = std::find_if(listeners_.begin(), listeners_.end(),
                                       [&](const auto &each) { return each.number > served; });
        if (next == listeners_.end())
            return;
        // A copy, because the vector can move or lose this element once the lock is open. If 2 is
        // removed and 4 added while 1 of 1, 2, 3 runs, 3 and then 4 get the message.
        const Listener listener = *next;
        served = running_number_ = listener.number;

        lock.unlock();
        running_callbacks_owner = listener.owner;
        without_exceptions([&] {
            listener.callback(message, listener.context);
            return TESSORA_RESULT_OK;
        });
        running_callbacks_owner = nullptr;
        lock.lock();

        running_number_ = 0;
        callback_returned_.notify_all();
    }
}

} // namespace lumo
