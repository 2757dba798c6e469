// Reads single values from the untrusted bytes of a message.
#pragma once

#include "allocations.h"
#include "bytes.h"
#include "format.h"

namespace lumo {

// The first failure sticks. After it, what the readers store and return is harmless but
// meaningless.
class ValueReader {
public:
    explicit ValueReader(const char *message);

    // Where the values read from now on get their memory.
    void allocate_from(Allocations &allocations) { allocations_ = &allocations; }

    template <class Integer>
    Integer read() {
        const char *bytes = take(sizeof(Integer));
        return bytes ? load_little_endian<Integer>(bytes) : 0;
    }

    void read_value(Type type, const Descriptor &descriptor, char *address);

    // A new array of the next `count` values; NULL unless the count is positive.
    char *read_elements(Type type, const Descriptor &descriptor, int32 count);

    // The next `size` bytes, in place, or NULL.
    const char *take(size_t size) {
        if (size > remaining_) {
            fail(TESSORA_RESULT_PROTOCOL_ERROR);
            return nullptr;
        }
        remaining_ -= size;
        return std::exchange(next_, next_ + size);
    }

    void fail(TessoraResult failure) {
        if (ok())
            failure_ = failure;
        remaining_ = 0;
    }

    [[nodiscard]] bool ok() const { return failure_ == TESSORA_RESULT_OK; }
    [[nodiscard]] bool at_end() const { return remaining_ == 0; }
    [[nodiscard]] TessoraResult result() const { return failure_; }

private:
    char *read_string();
    char *read_optional_record(const Descriptor &descriptor);
    void read_record(const Descriptor &descriptor, char *record);
    char *allocate(size_t size);

    const char *next_;
    size_t remaining_ = 0;
    // The bytes that no array has counted on yet. Every array claims the least that its elements
    // can take before it is allocated, so nested arrays cannot all point at the same few bytes to
    // justify their size.
    size_t unclaimed_ = 0;
    int depth_ = 0;
    Allocations *allocations_ = nullptr;
    TessoraResult failure_ = TESSORA_RESULT_OK;
};

} // namespace lumo
