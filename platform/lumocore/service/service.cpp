#include "service.h"

#include <cerrno>
#include <set>
#include <system_error>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumo {

class Client {
public:
    explicit Client(FileDescriptor socket) : socket_(std::move(socket)) {}

    [[nodiscard]] int socket() const { return socket_.get(); }
    void hang_up() const { shutdown(socket(), SHUT_RDWR); }

    void send(Pieces bytes) {
        const std::scoped_lock lock(sending_);
        pollfd writable{socket(), POLLOUT, 0};
        while (send_some(socket(), bytes) && bytes.size() > 0)
            poll(&writable, 1, -1);
    }

    void send(FrameHeader header, std::string_view head = {}, std::string_view tail = {}) {
        header.body_size = static_cast<uint32_t>(head.size() + tail.size());
        const auto bytes = header.encode();
        send(Pieces{{{{bytes.data(), bytes.size()}, head, tail}}});
    }

    void answer(uint64_t id, int32 status, std::string_view message = {}) {
        send({.kind = FrameKind::answer, .value = status, .id = id}, message);
    }

    // Under the service's lock.
    std::set<int32> interests;
    bool gone = false;

private:
    FileDescriptor socket_;
    std::mutex sending_;
};

namespace {

// Takes as long whichever byte differs.
bool is_same_secret(std::string_view given, std::string_view secret) {
    int difference = given.size() != secret.size();
    for (size_t i = 0; i < secret.size(); ++i)
        difference |= secret[i] ^ (i < given.size() ? given[i] : 0);
    return difference == 0;
}

FileDescriptor listen_on(const std::string &path) {
    const auto address = socket_address(path);
    if (!address)
        throw std::system_error(ENAMETOOLONG, std::generic_category(), path);

    // A socket that nobody listens on was left by a service that died.
    struct stat existing {};
    if (lstat(path.c_str(), &existing) == 0 && S_ISSOCK(existing.st_mode) &&
        !connect_to(*address) && errno == ECONNREFUSED)
        unlink(path.c_str());

    // Nobody can connect before listen(), so the mode is in place in time.
    FileDescriptor listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!listener ||
        bind(listener.get(), reinterpret_cast<const sockaddr *>(&*address), sizeof *address) ||
        chmod(path.c_str(), S_IRUSR | S_IWUSR) || listen(listener.get(), SOMAXCONN))
        throw std::system_error(errno, std::generic_category(), path);
    return listener;
}

} // namespace

IncomingCall::IncomingCall(std::shared_ptr<Client> client, Frame frame, const Greeting &greeting,
                           std::string_view request)
    : client_(std::move(client)), frame_(std::move(frame)), greeting_(greeting), request_(request) {
}

void IncomingCall::reply(std::string_view message) const {
    client_->answer(id(), TESSORA_RESULT_OK, message);
}

void IncomingCall::refuse(TessoraResult status) const {
    client_->answer(id(), status);
}

void IncomingCall::send_unframed(std::string_view bytes) const {
    client_->send(Pieces{{bytes}});
}

void IncomingCall::hang_up() const {
    client_->hang_up();
}

Service::Service(std::string socket_path, std::string pass_phrase)
    : socket_path_(std::move(socket_path)), pass_phrase_(std::move(pass_phrase)),
      listener_(listen_on(socket_path_)), acceptor_(start_thread([this] { accept_clients(); })) {}

Service::~Service() {
    unlink(socket_path_.c_str());
    shutdown(listener_.get(), SHUT_RDWR);
    acceptor_.join();
    for (const Session &session : sessions_)
        session.client->hang_up();
    for (Session &session : sessions_)
        session.thread.join();
}

void Service::handle(const std::string &operation, Handler handler) {
    const std::scoped_lock lock(mutex_);
    handlers_[operation] = std::make_shared<Handler>(std::move(handler));
}

void Service::answer_lookups(Lookup lookup) {
    const std::scoped_lock lock(mutex_);
    lookup_ = std::move(lookup);
}

void Service::publish(int32 interest, int32 type, int32 id, std::string_view text) {
    std::array<char, 8> head{};
    store_little_endian(head.data(), type);
    store_little_endian(head.data() + 4, id);

    std::unique_lock lock(mutex_);
    const auto clients = subscribers(interest);
    lock.unlock();
    for (const auto &client : clients)
        client->send({.kind = FrameKind::event, .value = interest}, {head.data(), head.size()},
                     text);
}

void Service::await_subscribers(int32 interest, size_t count) {
    std::unique_lock lock(mutex_);
    interests_changed_.wait(lock, [&] { return subscribers(interest).size() == count; });
}

std::vector<std::shared_ptr<Client>> Service::subscribers(int32 interest) {
    std::vector<std::shared_ptr<Client>> found;
    for (const Session &session : sessions_) {
        if (!session.client->gone && session.client->interests.contains(interest))
            found.push_back(session.client);
    }
    return found;
}

void Service::accept_clients() {
    while (FileDescriptor socket{accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC)}) {
        const auto client = std::make_shared<Client>(std::move(socket));
        const std::scoped_lock lock(mutex_);
        sessions_.remove_if([](Session &session) {
            if (session.client->gone)
                session.thread.join();
            return session.client->gone;
        });
        sessions_.push_back({client, std::thread([this, client] { serve(client); })});
    }
}

void Service::serve(const std::shared_ptr<Client> &client) {
    FrameReader reader;
    while (!reader.malformed() && reader.receive(client->socket(), 0)) {
        while (auto frame = reader.next()) {
            const FrameKind kind = frame->header.kind;
            if (kind == FrameKind::set_interest || kind == FrameKind::unset_interest)
                set_interest(*client, frame->header.value, kind == FrameKind::set_interest);
            else
                answer(client, std::move(*frame));
        }
    }
    client->hang_up();
    const std::scoped_lock lock(mutex_);
    client->gone = true;
    interests_changed_.notify_all();
}

void Service::answer(const std::shared_ptr<Client> &client, Frame frame) {
    const uint64_t id = frame.header.id;
    std::string_view request = frame.bytes();
    const auto greeting = Greeting::decode(request);
    if (!greeting)
        return client->answer(id, TESSORA_RESULT_PROTOCOL_ERROR);

    std::unique_lock lock(mutex_);
    if (frame.header.kind == FrameKind::lookup) {
        const Lookup lookup = lookup_;
        lock.unlock();
        return client->answer(id, lookup ? lookup(greeting->operation, greeting->interface_text)
                                         : VEXA_FINGERPRINT_MATCH);
    }
    const auto found = handlers_.find(greeting->operation);
    const auto handler = found == handlers_.end() ? nullptr : found->second;
    lock.unlock();

    if (request.empty())
        request = {"\4\0\0\0", message_prefix_size}; // a message without values
    if (!is_same_secret(greeting->pass_phrase, pass_phrase_))
        client->answer(id, TESSORA_RESULT_ACCESS_DENIED);
    else if (frame.header.kind != FrameKind::call ||
             !is_whole_message(request.data(), request.size()))
        client->answer(id, TESSORA_RESULT_PROTOCOL_ERROR);
    else if (!handler)
        client->answer(id, TESSORA_RESULT_FUNCTION_NOT_AVAILABLE);
    else
        (*handler)(IncomingCall(client, std::move(frame), *greeting, request));
}

void Service::set_interest(Client &client, int32 interest, bool on) {
    const std::scoped_lock lock(mutex_);
    if (on)
        client.interests.insert(interest);
    else
        client.interests.erase(interest);
    interests_changed_.notify_all();
}

} // namespace lumo
