// Hands a connection's event messages to its callbacks.
#pragma once

#include "support.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <vector>

namespace lumo {

// It has a thread of its own, which never reads the socket, so a callback may make blocking calls.
class Dispatcher {
public:
    Dispatcher();
    ~Dispatcher() { stop(); }

    // `owner` is the ticket of the subscription, if any, that cannot end while the callback runs.
    void add(VexaEventCallback callback, void *context, const TessoraNBTicket *owner);
    // False if there is no such callback.
    bool remove(VexaEventCallback callback, void *context);

    // Queues one message; it is lost if there is no memory for it. False, and nothing is queued,
    // if the callbacks have fallen hopelessly far behind.
    [[nodiscard]] bool post(int32 interest, int32 type, int32 id, std::string_view text) noexcept;

    void stop();

    [[nodiscard]] bool is_calling_thread() const;
    // NULL unless the calling thread is inside a callback.
    static const TessoraNBTicket *owner_of_running_callback();

private:
    struct Listener {
        VexaEventCallback callback;
        void *context;
        const TessoraNBTicket *owner;
        uint64_t number;
    };

    struct Message {
        HeapBytes bytes;
        size_t weight;
    };

    void run() noexcept;
    void deliver(const char *message, std::unique_lock<std::mutex> &lock);

    std::mutex mutex_;
    std::condition_variable posted_;
    std::condition_variable callback_returned_;
    std::deque<Message> messages_;
    size_t backlog_ = 0;              // their weight
    std::vector<Listener> listeners_; // by rising number
    uint64_t last_number_ = 0;
    uint64_t running_number_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace lumo
