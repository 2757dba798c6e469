// File descriptors, as both ends of a connection use them.
#pragma once

#include "support.h"

#include <array>
#include <optional>
#include <string_view>

#include <sys/un.h>

namespace lumo {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor &operator=(FileDescriptor other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~FileDescriptor();

    [[nodiscard]] int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// Lets one thread sleep on a socket in a way that another can interrupt.
class Doorbell {
public:
    // An eager bell keeps looking for a moment before its thread sleeps. It is for a waiter whose
    // event usually comes within microseconds, for whom being woken costs more than looking.
    enum class Waiting { patiently, eagerly };

    explicit Doorbell(Waiting waiting = Waiting::patiently); // throws std::system_error

    void ring();

    // Waits for `events` on the socket (none if it is -1), a ring or the deadline. Returns the
    // socket's poll events.
    short wait(int socket, short events, Deadline deadline);

private:
    FileDescriptor counter_;
    Waiting waiting_;
};

// Empty if the path does not fit.
std::optional<sockaddr_un> socket_address(std::string_view path);

// Never waits. On failure the descriptor is empty and errno says why.
FileDescriptor connect_to(const sockaddr_un &address);

// Bytes to be sent one after another, without being copied together first.
struct Pieces {
    std::array<std::string_view, 3> pieces;

    [[nodiscard]] size_t size() const;
    void drop_front(size_t size);
};

// Sends what the socket takes at once and drops that from `unsent`. False if it is broken.
[[nodiscard]] bool send_some(int socket, Pieces &unsent);

} // namespace lumo
