// What the two ends of a connection say to each other: frames, each a header and a body.
#pragma once

#include "bytes.h"
#include "support.h"

#include <array>
#include <optional>
#include <string_view>

namespace lumo {

enum class FrameKind : uint32_t {
    // From the client.
    call = 1,       // body: a greeting, then the request message
    lookup,         // body: a greeting whose first two texts are the fingerprints
    set_interest,   // value: the interest
    unset_interest, // value: the interest
    // From the service.
    answer, // id: the question's; value: its status; body: the reply message, or nothing
    event,  // value: the interest; body: type and id (4 bytes each), then the text
};

struct FrameHeader {
    static constexpr size_t wire_size = 20;

    FrameKind kind{};
    int32 value = 0;
    uint64_t id = 0;
    uint32_t body_size = 0;

    [[nodiscard]] std::array<char, wire_size> encode() const;
    static FrameHeader decode(const char *bytes);
};

// Says who calls what. On the wire: the two versions (4 bytes each), then the three texts, each
// with its terminator.
struct Greeting {
    static constexpr size_t max_wire_size = 1024;
    using Buffer = std::array<char, max_wire_size>;

    std::string_view operation;
    std::string_view interface_text;
    std::string_view pass_phrase;
    int32 major_version = 0;
    int32 minor_version = 0;

    // The part of `buffer` that it filled; empty if the texts are too long.
    std::string_view encode(Buffer &buffer) const;
    // Takes a greeting off the front of `body`.
    static std::optional<Greeting> decode(std::string_view &body);
};

struct Frame {
    FrameHeader header;
    HeapBytes body;
    bool body_lost = false; // there was no memory for it

    [[nodiscard]] std::string_view bytes() const {
        return {body.get(), body ? header.body_size : 0};
    }
};

// Cuts the stream from an untrusted peer into frames. A body's memory grows with the bytes that
// have arrived, not with what its header promises.
class FrameReader {
public:
    // One recv(); call next() until it gives nothing before the next one. False at the end of the
    // stream.
    [[nodiscard]] bool receive(int socket, int flags);

    std::optional<Frame> next();

    // Once this is true, no further frame comes.
    [[nodiscard]] bool malformed() const { return malformed_; }

    void reset();

private:
    bool reserve_body(size_t size);

    // Small frames arrive here, often several in one recv().
    std::array<char, 16384> staged_{};
    size_t staged_begin_ = 0;
    size_t staged_end_ = 0;

    std::optional<Frame> partial_;
    size_t body_received_ = 0;
    size_t body_capacity_ = 0;
    bool malformed_ = false;
};

} // namespace lumo
