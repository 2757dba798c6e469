#include "frames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/mman.h>
#include <sys/socket.h>

namespace lumo {
namespace {

// A block this large is always fresh from the system, and faulting it in page by page would take
// longer than receiving into it.
void ask_for_huge_pages(char *block, size_t size) {
    constexpr size_t huge_page = 2 << 20;
    void *aligned = block;
    if (size >= 16 * huge_page && std::align(huge_page, huge_page, aligned, size))
        madvise(aligned, size / huge_page * huge_page, MADV_HUGEPAGE);
}

} // namespace

std::array<char, FrameHeader::wire_size> FrameHeader::encode() const {
    std::array<char, wire_size> bytes{};
    store_little_endian(bytes.data(), static_cast<uint32_t>(kind));
    store_little_endian(bytes.data() + 4, value);
    store_little_endian(bytes.data() + 8, id);
    store_little_endian(bytes.data() + 16, body_size);
    return bytes;
}

FrameHeader FrameHeader::decode(const char *bytes) {
    return {.kind = FrameKind{load_little_endian<uint32_t>(bytes)},
            .value = load_little_endian<int32>(bytes + 4),
            .id = load_little_endian<uint64_t>(bytes + 8),
            .body_size = load_little_endian<uint32_t>(bytes + 16)};
}

std::string_view Greeting::encode(Buffer &buffer) const {
    store_little_endian(buffer.data(), major_version);
    store_little_endian(buffer.data() + 4, minor_version);
    size_t size = 8;
    for (const std::string_view text : {operation, interface_text, pass_phrase}) {
        if (text.size() >= buffer.size() - size)
            return {};
        size += text.copy(buffer.data() + size, text.size());
        buffer[size++] = '\0';
    }
    return {buffer.data(), size};
}

std::optional<Greeting> Greeting::decode(std::string_view &body) {
    if (body.size() < 8)
        return std::nullopt;
    Greeting greeting;
    greeting.major_version = load_little_endian<int32>(body.data());
    greeting.minor_version = load_little_endian<int32>(body.data() + 4);
    body.remove_prefix(8);
    for (auto *text : {&greeting.operation, &greeting.interface_text, &greeting.pass_phrase}) {
        const size_t length = body.find('\0');
        if (length == std::string_view::npos)
            return std::nullopt;
        *text = body.substr(0, length);
        body.remove_prefix(length + 1);
    }
    return greeting;
}

bool FrameReader::receive(int socket, int flags) {
    // What next() left over is less than a header.
    std::memmove(staged_.data(), staged_.data() + staged_begin_, staged_end_ - staged_begin_);
    staged_end_ -= std::exchange(staged_begin_, 0);

    // The bulk of a large body skips the staging buffer.
    const bool direct = partial_ && partial_->header.body_size - body_received_ >= staged_.size() &&
                        reserve_body(body_received_ + staged_.size());
    char *space = direct ? partial_->body.get() : staged_.data();
    size_t &filled = direct ? body_received_ : staged_end_;
    const size_t capacity = direct ? body_capacity_ : staged_.size();

    const ssize_t received = recv(socket, space + filled, capacity - filled, flags);
    if (received < 0)
        return errno == EAGAIN || errno == EINTR;
    filled += static_cast<size_t>(received);
    return received > 0;
}

std::optional<Frame> FrameReader::next() {
    if (!partial_) {
        if (malformed_ || staged_end_ - staged_begin_ < FrameHeader::wire_size)
            return std::nullopt;
        const auto header = FrameHeader::decode(staged_.data() + staged_begin_);
        staged_begin_ += FrameHeader::wire_size;
        malformed_ = header.kind < FrameKind::call || header.kind > FrameKind::event ||
                     header.body_size > max_message_size + Greeting::max_wire_size;
        if (malformed_)
            return std::nullopt;
        partial_ = Frame{header, nullptr};
        body_received_ = body_capacity_ = 0;
    }

    const size_t size =
        std::min(staged_end_ - staged_begin_, partial_->header.body_size - body_received_);
    if (size > 0 && reserve_body(body_received_ + size))
        std::memcpy(partial_->body.get() + body_received_, staged_.data() + staged_begin_, size);
    staged_begin_ += size;
    body_received_ += size;
    if (body_received_ < partial_->header.body_size)
        return std::nullopt;
    return std::exchange(partial_, std::nullopt);
}

void FrameReader::reset() {
    staged_begin_ = staged_end_ = 0;
    partial_.reset();
    malformed_ = false;
}

// Without memory the rest of the body is skipped, which costs one frame rather than the stream.
bool FrameReader::reserve_body(size_t size) {
    if (partial_->body_lost)
        return false;
    if (size <= body_capacity_)
        return true;
    body_capacity_ = std::min<size_t>(4 * size, partial_->header.body_size);
    if (!resize(partial_->body, body_capacity_)) {
        partial_->body.reset();
        partial_->body_lost = true;
    } else if (body_capacity_ == partial_->header.body_size) {
        ask_for_huge_pages(partial_->body.get(), body_capacity_);
    }
    return !partial_->body_lost;
}

} // namespace lumo
