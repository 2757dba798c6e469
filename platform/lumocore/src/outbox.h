// The sending half of a connection.
#pragma once

#include "socket.h"

#include <list>
#include <string>

namespace lumo {

// Nobody ever blocks in a send. What the socket does not take at once is copied and waits here, so
// a caller can give up at any moment without leaving half a frame on the stream.
class Outbox {
public:
    // TESSORA_RESULT_OK: the frame is sent or queued.
    // TESSORA_RESULT_OUT_OF_MEMORY: none of it was sent.
    // TESSORA_RESULT_CONNECTION_FAILED: not all of it was sent, and the stream is of no more use.
    TessoraResult send(int socket, uint64_t id, Pieces frame) noexcept;

    // Sends what the socket takes. False if it is broken.
    [[nodiscard]] bool flush(int socket);

    // Takes a frame back, unless its first byte has left.
    bool withdraw(uint64_t id);

    // Whether the last byte of a frame has yet to leave.
    [[nodiscard]] bool holds(uint64_t id) const;

    [[nodiscard]] bool empty() const { return queue_.empty(); }
    void clear() { queue_.clear(); }

private:
    struct Queued {
        uint64_t id;
        bool begun;
        std::string bytes;
        size_t sent = 0;
    };

    std::list<Queued> queue_;
};

} // namespace lumo
