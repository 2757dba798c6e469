/*
 * Decodes a reply into values of its own first, and touches the caller's outputs only once
 * everything has passed. deliver_reply decodes, has Outputs compare the counts with the caller's
 * buffers, and then lets it copy. What was not given away is released when Outputs is destroyed.
 * Outputs only refers to the call and the decoded values, so both must outlive it.
 */
#include "core/reply.h"

#include "core/marshal.h"
#include "core/outputs.h"

namespace pcat {
namespace {

// The decoded values of a reply. What is not handed to the caller is released.
class Outputs {
public:
    Outputs(const Call &call, Decoded &decoded) : call_(call), decoded_(decoded) {}
    Outputs(const Outputs &) = delete;
    Outputs &operator=(const Outputs &) = delete;

    ~Outputs() {
        for (size_t i = 0; i < parameters().size(); ++i) {
            if (is_in_reply(i))
                release(i);
        }
    }

    // The counts come from the reply and cannot be relied on. With room for 3 elements, a count of
    // 4 or of -1 gives false, and hand_over() is not reached; there, a negative count must never
    // become a size_t.
    [[nodiscard]] bool fit_callers_buffers() const {
        for (size_t i = 0; i < parameters().size(); ++i) {
            if (is_callers_buffer(i) &&
                (decoded_count(i) < 0 || decoded_count(i) > call_.count_of(parameters()[i])))
                return false;
        }
        return true;
    }

    void hand_over() {
        for (size_t i = 0; i < parameters().size(); ++i) {
            // An output that the caller passed as NULL is skipped and stays in decoded_ for the
            // destructor to release.
            void *destination = is_in_reply(i) ? call_.values[i].as<void *>() : nullptr;
            if (destination)
                hand_over(i, destination);
        }
    }

private:
    void hand_over(size_t i, void *destination) {
        Value &value = decoded_.values[i];
        if (is_callers_buffer(i)) {
            if (decoded_count(i) > 0)
                std::memcpy(destination, value.as<char *>(), static_cast<size_t>(decoded_count(i)));
            return;
        }
        // Of an allocated array just the pointer is copied, not the elements. The caller then owns
        // the memory, so the value is cleared below, or the destructor would release it too.
        std::memcpy(destination, value.address(),
                    kind(i).is_array() ? sizeof(void *) : kind(i).element.size);
        // Counts stay: arrays that the caller has no use for are still to be released by them.
        if (kind(i).direction == Direction::out_malloc)
            value = {};
    }

    void release(size_t i) {
        release_output(kind(i), decoded_.values[i].address(),
                       kind(i).is_array() ? decoded_count(i) : 0);
    }

    [[nodiscard]] Parameters parameters() const { return call_.operation.parameters; }
    [[nodiscard]] const Kind &kind(size_t i) const { return *parameters()[i].kind; }
    [[nodiscard]] bool is_in_reply(size_t i) const { return !kind(i).codes.reply.empty(); }
    [[nodiscard]] bool is_callers_buffer(size_t i) const {
        return is_in_reply(i) && kind(i).shape == Shape::array;
    }
    [[nodiscard]] int32 decoded_count(size_t i) const {
        return decoded_.values[parameters()[i].count_index].as<int32>();
    }

    const Call &call_;
    Decoded &decoded_;
};

// After these results a layer above may ask again, and must find the arguments as the caller
// passed them.
bool invites_another_attempt(const Call &call, TessoraResult result) {
    return result == TESSORA_RESULT_CONNECTION_FAILED ||
           (result == TESSORA_RESULT_FUNCTION_NOT_AVAILABLE &&
            call.operation.route == Route::fallback);
}

} // namespace

TessoraResult deliver_reply(const Call &call, CodecSettings settings, const char *reply) {
    Decoded decoded(call.operation);
    const bool sound = call.operation.typed.decode_reply(decoded, settings, reply) >= 0;
    const TessoraResult result = decoded.result;
    // An OK here would promise outputs that were never set.
    if (!sound)
        return result == TESSORA_RESULT_OK ? TESSORA_RESULT_PROTOCOL_ERROR : result;

    Outputs outputs(call, decoded);
    // A negative result tells more than the bad size, so it is kept.
    if (!outputs.fit_callers_buffers())
        return result < 0 ? result : TESSORA_RESULT_BAD_ARRAY_SIZE;
    if (!invites_another_attempt(call, result))
        outputs.hand_over();
    return result;
}

} // namespace pcat
