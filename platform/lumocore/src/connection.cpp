#include "connection.h"

#include "spin.h"

#include <algorithm>

#include <poll.h>
#include <sys/socket.h>

namespace lumo {
namespace {

constexpr std::chrono::milliseconds shortest_reconnect_pause{10};
constexpr std::chrono::milliseconds longest_reconnect_pause{1000};

bool is_canceled(const Question &question) {
    return question.canceled && *question.canceled;
}

} // namespace

Connection::Connection(const sockaddr_un &address, FileDescriptor socket,
                       TessoraHandleExtension &tshx, Dispatcher &dispatcher)
    : address_(address), tshx_(tshx), dispatcher_(dispatcher), socket_(std::move(socket)),
      keeper_(start_thread([this] { keep(); })) {}

void Connection::close() {
    {
        const Lock lock(mutex_);
        closing_ = true;
        stop_sending();
    }
    if (keeper_.joinable())
        keeper_.join();
}

// ---- Callers ----

Answer Connection::ask(const Question &question) noexcept {
    Lock lock = lock_eagerly(mutex_);
    if (is_canceled(question))
        return {TESSORA_RESULT_CANCELED, {}};
    Caller caller;
    caller.id = ++last_id_;
    const TessoraResult sent =
        send({.kind = question.kind, .id = caller.id}, question.greeting, question.message);
    if (sent != TESSORA_RESULT_OK)
        return {sent, {}};

    caller.next = std::exchange(callers_, &caller);
    await_answer(caller, question, lock);
    Caller **link = &callers_;
    while (*link != &caller)
        link = &(*link)->next;
    *link = caller.next;

    offer_reading();
    return std::move(*caller.answer);
}

void Connection::await_answer(Caller &caller, const Question &question, Lock &lock) {
    while (!caller.answer) {
        if (is_canceled(question))
            give_up(caller, TESSORA_RESULT_CANCELED);
        else if (Clock::now() >= question.deadline)
            give_up(caller, TESSORA_RESULT_TIMEOUT);
        else if (reading_)
            caller.woken.wait_until(lock, question.deadline);
        else
            read_some(lock, caller_bell_, 0, question.deadline);
    }
}

void Connection::give_up(Caller &caller, TessoraResult reason) {
    caller.answer = {reason, {}};
    if (!outbox_.withdraw(caller.id))
        ++late_replies_;
}

void Connection::wake_callers() {
    const Lock lock(mutex_);
    for (Caller *caller = callers_; caller; caller = caller->next)
        caller->woken.notify_one();
    caller_bell_.ring();
}

// ---- Interests ----

TessoraResult Connection::add_interest(int32 interest) {
    const Lock lock(mutex_);
    if (++interests_[interest] > 1)
        return TESSORA_RESULT_OK;
    // A connection that is down keeps the interest for when it is up again.
    if (send({.kind = FrameKind::set_interest, .value = interest}) ==
        TESSORA_RESULT_OUT_OF_MEMORY) {
        interests_.erase(interest);
        return TESSORA_RESULT_OUT_OF_MEMORY;
    }
    wake_keeper();
    return TESSORA_RESULT_OK;
}

TessoraResult Connection::remove_interest(int32 interest) {
    const Lock lock(mutex_);
    const auto found = interests_.find(interest);
    if (found == interests_.end())
        return TESSORA_RESULT_ITEM_NOT_FOUND;
    if (--found->second == 0) {
        interests_.erase(found);
        // If the service never hears this, its further events are dropped here.
        send({.kind = FrameKind::unset_interest, .value = interest});
    }
    return TESSORA_RESULT_OK;
}

// ---- The stream ----

TessoraResult Connection::send(FrameHeader header, std::string_view head, std::string_view tail) {
    if (state_ != State::up)
        return TESSORA_RESULT_CONNECTION_FAILED;
    header.body_size = static_cast<uint32_t>(head.size() + tail.size());
    const auto bytes = header.encode();
    const TessoraResult result =
        outbox_.send(socket_.get(), header.id, {{{{bytes.data(), bytes.size()}, head, tail}}});
    if (result == TESSORA_RESULT_CONNECTION_FAILED)
        stop_sending();
    else if (!outbox_.empty())
        wake_keeper();
    return result;
}

// Takes one turn as the reader. Returns the socket's poll events.
short Connection::read_some(Lock &lock, Doorbell &bell, short other_events, Deadline deadline) {
    reading_ = true;
    const int socket = socket_.get();
    lock.unlock();
    const short events = bell.wait(socket, static_cast<short>(POLLIN | other_events), deadline);
    const bool ended = (events & ~POLLOUT) != 0 && !reader_.receive(socket, MSG_DONTWAIT);
    lock = lock_eagerly(mutex_);
    reading_ = false;

    while (auto frame = reader_.next()) {
        if (frame->header.kind == FrameKind::answer)
            accept_answer(std::move(*frame));
        else if (frame->header.kind == FrameKind::event)
            accept_event(*frame);
    }
    if (reader_.malformed())
        end_stream(TESSORA_RESULT_PROTOCOL_ERROR);
    else if (ended)
        end_stream(TESSORA_RESULT_HOST_UNREACHABLE);
    return events;
}

void Connection::accept_event(const Frame &frame) {
    const std::string_view body = frame.bytes();
    if (body.size() < 8 || !interests_.contains(frame.header.value))
        return;
    // Reading cannot pause for a slow callback, which may itself be waiting for a reply. So a flood
    // breaks the connection, which the application can at least see.
    if (!dispatcher_.post(frame.header.value, load_little_endian<int32>(body.data()),
                          load_little_endian<int32>(body.data() + 4), body.substr(8)))
        stop_sending();
}

void Connection::accept_answer(Frame frame) {
    // Ids are never used twice, so a late reply finds nobody.
    Caller *caller = callers_;
    while (caller && (caller->id != frame.header.id || caller->answer))
        caller = caller->next;
    if (!caller) {
        late_replies_ -= std::min<size_t>(late_replies_, 1);
        return;
    }

    if (outbox_.holds(caller->id)) // the service cannot have seen the request
        give_up(*caller, TESSORA_RESULT_PROTOCOL_ERROR);
    else if (frame.body_lost)
        caller->answer = {TESSORA_RESULT_OUT_OF_MEMORY, {}};
    else
        caller->answer = {TESSORA_RESULT_OK, std::move(frame)};
    caller->woken.notify_one();
}

// Finds the next reader, if there is none and one is needed.
void Connection::offer_reading() {
    if (reading_)
        return;
    for (Caller *caller = callers_; caller; caller = caller->next) {
        if (!caller->answer)
            return caller->woken.notify_one();
    }
    if (keeper_should_read())
        wake_keeper();
}

bool Connection::keeper_should_read() const {
    return state_ == State::draining || !interests_.empty() || late_replies_ > 0;
}

// The shutdown makes the reader reach the end of the stream, after any replies that have arrived.
void Connection::stop_sending() {
    if (state_ == State::up) {
        state_ = State::draining;
        store_field(tshx_.connection_down, 1);
        shutdown(socket_.get(), SHUT_RDWR);
    }
    wake_keeper();
}

// A request that did not leave whole cannot have been carried out, so it alone may be repeated.
void Connection::end_stream(TessoraResult for_sent_requests) {
    stop_sending();
    state_ = State::down;
    for (Caller *caller = callers_; caller; caller = caller->next) {
        if (caller->answer)
            continue;
        const bool sent = !outbox_.holds(caller->id);
        caller->answer = {sent ? for_sent_requests : TESSORA_RESULT_CONNECTION_FAILED, {}};
        caller->woken.notify_one();
    }
    outbox_.clear();
    reader_.reset();
    late_replies_ = 0;
}

// ---- The keeper ----

void Connection::keep() noexcept {
    auto pause = shortest_reconnect_pause;
    Deadline last_attempt{};
    Lock lock(mutex_);
    while (!closing_) {
        if (state_ != State::down) {
            tend_socket(lock);
            continue;
        }
        socket_ = FileDescriptor();
        // Attempts are spaced even when they succeed: a service may hang up at once every time.
        const Deadline now = Clock::now();
        const bool wanted = load_field(tshx_.reconnect) != 0;
        if (wanted && now >= last_attempt + pause) {
            const bool was_calm = now > last_attempt + 2 * longest_reconnect_pause;
            pause =
                was_calm ? shortest_reconnect_pause : std::min(2 * pause, longest_reconnect_pause);
            last_attempt = now;
            reconnect();
            continue;
        }
        lock.unlock();
        keeper_bell_.wait(-1, 0, wanted ? last_attempt + pause : no_deadline);
        lock.lock();
    }
    offer_reading();
}

void Connection::tend_socket(Lock &lock) {
    const short output = state_ == State::up && !outbox_.empty() ? POLLOUT : 0;
    short events = 0;
    if (!reading_ && keeper_should_read()) {
        events = read_some(lock, keeper_bell_, output, no_deadline);
        if (!keeper_should_read())
            offer_reading();
    } else {
        // Without POLLIN the replies that callers read for themselves do not wake this thread. A
        // draining socket would, without end, so that is left to its reader.
        const int socket = state_ == State::up ? socket_.get() : -1;
        lock.unlock();
        events = keeper_bell_.wait(socket, output, no_deadline);
        lock.lock();
    }
    if (state_ != State::up)
        return;
    if ((events & (POLLHUP | POLLERR | POLLNVAL)) != 0 ||
        ((events & POLLOUT) != 0 && !outbox_.flush(socket_.get())))
        stop_sending();
}

void Connection::reconnect() {
    socket_ = connect_to(address_);
    if (!socket_)
        return;
    state_ = State::up;
    for (const auto &[interest, count] : interests_) {
        if (send({.kind = FrameKind::set_interest, .value = interest}) != TESSORA_RESULT_OK)
            return stop_sending();
    }
    store_field(tshx_.connection_down, 0);
}

} // namespace lumo
