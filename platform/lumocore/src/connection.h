// The client's end of one connection, shared by every thread that uses its handle.
#pragma once

#include "dispatcher.h"
#include "frames.h"
#include "outbox.h"

#include <map>

namespace lumo {

struct Question {
    FrameKind kind;
    std::string_view greeting;
    std::string_view message;
    Deadline deadline;
    const std::atomic<bool> *canceled; // may be NULL
};

struct Answer {
    TessoraResult failure = TESSORA_RESULT_OK; // of the connection; else `frame` is the service's
    Frame frame;
};

// One thread at a time reads the socket, and sorts what arrives for the others. That is a waiting
// caller where possible, which then gets its reply with no hand-off. The connection's own thread,
// the keeper, does what no caller is there for: it reads events and late replies, empties the
// outbox, notices a hang-up and connects again.
class Connection {
public:
    Connection(const sockaddr_un &address, FileDescriptor socket, TessoraHandleExtension &tshx,
               Dispatcher &dispatcher);
    ~Connection() { close(); }

    Answer ask(const Question &question) noexcept;

    // Has every waiting caller look at its cancellation flag.
    void wake_callers();
    // Has the keeper look at the reconnect switch.
    void wake_keeper() { keeper_bell_.ring(); }

    // Throws std::bad_alloc.
    TessoraResult add_interest(int32 interest);
    TessoraResult remove_interest(int32 interest);

    void close();

private:
    using Lock = std::unique_lock<std::mutex>;

    struct Caller {
        uint64_t id = 0;
        std::optional<Answer> answer;
        std::condition_variable woken;
        Caller *next = nullptr;
    };

    void keep() noexcept;

    // These need the lock. Those that take it open it while they wait.
    TessoraResult send(FrameHeader header, std::string_view head = {}, std::string_view tail = {});
    void await_answer(Caller &caller, const Question &question, Lock &lock);
    void give_up(Caller &caller, TessoraResult reason);
    short read_some(Lock &lock, Doorbell &bell, short other_events, Deadline deadline);
    void accept_event(const Frame &frame);
    void accept_answer(Frame frame);
    void offer_reading();
    [[nodiscard]] bool keeper_should_read() const;
    void stop_sending();
    void end_stream(TessoraResult for_sent_requests);
    void tend_socket(Lock &lock);
    void reconnect();

    const sockaddr_un address_;
    TessoraHandleExtension &tshx_;
    Dispatcher &dispatcher_;
    Doorbell caller_bell_{Doorbell::Waiting::eagerly}; // for the caller that is reading
    Doorbell keeper_bell_;

    std::mutex mutex_;
    // up -> draining: nothing more can be sent, but replies may still wait to be read.
    // draining -> down: the stream has been read to its end. down -> up: connected again.
    enum class State { up, draining, down } state_ = State::up;
    bool closing_ = false;
    FileDescriptor socket_; // replaced by the keeper alone, and only when down
    Outbox outbox_;
    bool reading_ = false; // whoever sets this owns `reader_`
    FrameReader reader_;
    Caller *callers_ = nullptr;
    uint64_t last_id_ = 0;
    size_t late_replies_ = 0; // still owed to callers that gave up
    std::map<int32, size_t> interests_;

    std::thread keeper_;
};

} // namespace lumo
