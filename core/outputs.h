// What an operation's outputs hold: to be released, or put back as the caller passed them.
#pragma once

#include "core/call.h"

namespace pcat {

// Releases what an output of this kind holds at `value` as its caller would, an array with `count`
// elements. A plain value has nothing to release.
void release_output(const Kind &kind, const void *value, int32 count);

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
    [[nodiscard]] size_t width(size_t i) const;

    const Call &call_;
    Values saved_;
};

} // namespace pcat
