#include "outbox.h"

#include <algorithm>

namespace lumo {

TessoraResult Outbox::send(int socket, uint64_t id, Pieces frame) noexcept {
    const size_t whole_size = frame.size();
    if (queue_.empty() && !send_some(socket, frame))
        return TESSORA_RESULT_CONNECTION_FAILED;
    if (frame.size() == 0)
        return TESSORA_RESULT_OK;

    const bool begun = frame.size() < whole_size;
    const TessoraResult queued = without_exceptions([&] {
        std::string rest;
        rest.reserve(frame.size());
        for (const std::string_view piece : frame.pieces)
            rest += piece;
        queue_.push_back({id, begun, std::move(rest)});
        return TESSORA_RESULT_OK;
    });
    return queued != TESSORA_RESULT_OK && begun ? TESSORA_RESULT_CONNECTION_FAILED : queued;
}

bool Outbox::flush(int socket) {
    while (!queue_.empty()) {
        Queued &frame = queue_.front();
        Pieces rest{{std::string_view(frame.bytes).substr(frame.sent)}};
        if (!send_some(socket, rest))
            return false;
        frame.sent = frame.bytes.size() - rest.size();
        frame.begun = frame.begun || frame.sent > 0;
        if (rest.size() > 0)
            break;
        queue_.pop_front();
    }
    return true;
}

bool Outbox::withdraw(uint64_t id) {
    return queue_.remove_if([&](const Queued &each) { return each.id == id && !each.begun; }) > 0;
}

bool Outbox::holds(uint64_t id) const {
    return std::any_of(queue_.begin(), queue_.end(),
                       [&](const Queued &each) { return each.id == id; });
}

} // namespace lumo
