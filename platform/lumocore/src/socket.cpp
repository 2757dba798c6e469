#include "socket.h"

#include "spin.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumo {
namespace {

int poll_timeout(Deadline deadline) {
    if (deadline == no_deadline)
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT_MAX));
}

} // namespace

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0)
        close(fd_);
}

Doorbell::Doorbell(Waiting waiting)
    : counter_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), waiting_(waiting) {
    if (!counter_)
        throw std::system_error(errno, std::generic_category());
}

void Doorbell::ring() {
    eventfd_write(counter_.get(), 1);
}

short Doorbell::wait(int socket, short events, Deadline deadline) {
    std::array<pollfd, 2> watched{{{socket, events, 0}, {counter_.get(), POLLIN, 0}}};
    const auto look = [&](int timeout) { return poll(watched.data(), watched.size(), timeout); };
    int ready = 0;
    if (waiting_ == Waiting::eagerly)
        spin_until([&] { return (ready = look(0)) != 0; });
    if (ready == 0)
        ready = look(poll_timeout(deadline));
    if (ready <= 0)
        return 0;
    eventfd_t rings = 0;
    if (watched[1].revents != 0)
        eventfd_read(counter_.get(), &rings);
    return watched[0].revents;
}

std::optional<sockaddr_un> socket_address(std::string_view path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    return address;
}

FileDescriptor connect_to(const sockaddr_un &address) {
    FileDescriptor fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd && connect(fd.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address)) {
        const int error = errno;
        fd = FileDescriptor();
        errno = error;
    }
    return fd;
}

size_t Pieces::size() const {
    return pieces[0].size() + pieces[1].size() + pieces[2].size();
}

void Pieces::drop_front(size_t size) {
    for (std::string_view &piece : pieces) {
        const size_t dropped = std::min(size, piece.size());
        piece.remove_prefix(dropped);
        size -= dropped;
    }
}

bool send_some(int socket, Pieces &unsent) {
    std::array<iovec, 3> vector{};
    std::transform(unsent.pieces.begin(), unsent.pieces.end(), vector.begin(), [](auto piece) {
        return iovec{const_cast<char *>(piece.data()), piece.size()};
    });
    msghdr message{};
    message.msg_iov = vector.data();
    message.msg_iovlen = vector.size();
    const ssize_t sent = sendmsg(socket, &message, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent < 0)
        return errno == EAGAIN || errno == EINTR;
    unsent.drop_front(static_cast<size_t>(sent));
    return true;
}

} // namespace lumo
