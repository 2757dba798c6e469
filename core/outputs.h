// What an operation's outputs hold: to be released, or put back as the caller passed them.
#pragma once

#include "core/call.h"

#include <algorithm>

namespace pcat {

// Releases what an output of this kind holds at `value` as its caller would, an array with `count`
// elements. A plain value has nothing to release.
void release_output(const Kind &kind, const void *value, int32 count);

// The bytes that a caller's pointer leads to, if this kind is an output behind one; else 0.
constexpr size_t stored_width(const Kind &kind) {
    if (kind.direction == Direction::in)
        return 0;
    if (kind.shape == Shape::pointer)
        return kind.element.size;
    return kind.shape == Shape::allocated_array ? sizeof(void *) : 0;
}

// Whether OutputsAsPassed can note every output of these parameters: not a buffer of the caller's,
// whose bytes it would have to copy, nor a value wider than a pointer.
constexpr bool can_be_put_back(Parameters parameters) {
    return std::none_of(parameters.begin(), parameters.end(), [](const Parameter &each) {
        const Kind &kind = *each.kind;
        return (kind.direction != Direction::in && kind.shape == Shape::array) ||
               stored_width(kind) > sizeof(Value);
    });
}

// What the caller's outputs and IN,OUT counts held when this was made. The local data provider
// writes them itself, so that an answer of the provider can be undone from here.
class OutputsAsPassed {
public:
    explicit OutputsAsPassed(const Call &call);
    OutputsAsPassed(const OutputsAsPassed &) = delete;
    OutputsAsPassed &operator=(const OutputsAsPassed &) = delete;

    // Releases each allocated output that has changed, with the count that came with it, and then
    // puts every output and count back.
    void restore() const;

private:
    [[nodiscard]] void *output(size_t i) const; // NULL unless the caller gave one
    [[nodiscard]] size_t width(size_t i) const {
        return stored_width(*call_.operation.parameters[i].kind);
    }

    const Call &call_;
    Values saved_;
};

} // namespace pcat
