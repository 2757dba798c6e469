// The service's end of a lumocore connection, for tests, examples and benchmarks.
#pragma once

#include "frames.h"
#include "socket.h"

#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>

namespace lumo {

class Client;

// One call that a client has made. A handler answers it at once, or moves it away to be answered
// later from any thread, or never.
class IncomingCall {
public:
    IncomingCall(std::shared_ptr<Client> client, Frame frame, const Greeting &greeting,
                 std::string_view request);

    [[nodiscard]] const Greeting &greeting() const { return greeting_; }
    // A whole message, fit for the decoder.
    [[nodiscard]] std::string_view request() const { return request_; }
    [[nodiscard]] uint64_t id() const { return frame_.header.id; }

    // Sends the bytes as they are; none at all means success without a reply.
    void reply(std::string_view message) const;

    // Sends the values as the encoder writes them.
    template <class... Values>
    void reply_with(const char *format, Values... values) const {
        char *message = nullptr;
        const int32 size = vexa_client_vexa_sprintf(0, 0, nullptr, &message, format, values...);
        const HeapBytes owner(message);
        if (size < 0)
            refuse(size);
        else
            reply({message, static_cast<size_t>(size)});
    }

    // Fails the call itself, with no reply.
    void refuse(TessoraResult status) const;

    // What only a broken service would do.
    void send_unframed(std::string_view bytes) const;
    void hang_up() const;

private:
    std::shared_ptr<Client> client_;
    Frame frame_; // which the two views below point into
    Greeting greeting_;
    std::string_view request_;
};

// Serves each client on a thread of its own, which runs the handlers of its calls in turn.
class Service {
public:
    using Handler = std::function<void(IncomingCall)>;
    using Lookup = std::function<int32(std::string_view lookup, std::string_view call)>;

    // Listens on a socket that only this user can open. Throws std::system_error.
    Service(std::string socket_path, std::string pass_phrase);
    ~Service();

    // A call without a handler is refused with TESSORA_RESULT_FUNCTION_NOT_AVAILABLE.
    void handle(const std::string &operation, Handler handler);

    // Without this, every fingerprint matches.
    void answer_lookups(Lookup lookup);

    // To each client that has the interest.
    void publish(int32 interest, int32 type, int32 id, std::string_view text = {});

    // Waits until exactly this many clients have the interest.
    void await_subscribers(int32 interest, size_t count);

private:
    void accept_clients();
    void serve(const std::shared_ptr<Client> &client);
    void answer(const std::shared_ptr<Client> &client, Frame frame);
    void set_interest(Client &client, int32 interest, bool on);
    std::vector<std::shared_ptr<Client>> subscribers(int32 interest); // needs the lock

    const std::string socket_path_;
    const std::string pass_phrase_;
    FileDescriptor listener_;

    std::mutex mutex_;
    std::condition_variable interests_changed_;
    std::map<std::string, std::shared_ptr<Handler>, std::less<>> handlers_;
    Lookup lookup_;
    struct Session {
        std::shared_ptr<Client> client;
        std::thread thread;
    };
    std::list<Session> sessions_;

    std::thread acceptor_;
};

} // namespace lumo
