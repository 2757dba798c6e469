// Values to a message.
#include "bytes.h"
#include "format.h"
#include "support.h"

#include <algorithm>

namespace lumo {
namespace {

// The first failure sticks, and turns everything after it into a no-op.
class Encoder {
public:
    Encoder() { extend(message_prefix_size); }

    void put_arguments(const char *format, va_list &arguments) {
        while (ok() && *format) {
            Code code;
            if (!read_code(format, code))
                return fail(TESSORA_RESULT_BAD_PARAM);
            if (code.array)
                put_array_argument(code, arguments);
            else
                put_argument(code, arguments);
        }
    }

    // On success the caller takes over the heap block, and the returned size counts the prefix
    // too. On failure *message is left as it was and the block stays with the encoder.
    int32 finish(char **message) {
        if (!ok())
            return failure_;
        store_little_endian(bytes_.get(), static_cast<uint32_t>(size_));
        *message = bytes_.release();
        return static_cast<int32>(size_);
    }

private:
    // These reads follow the order in which the arguments were passed: array, 1, count, then the
    // descriptor's two if the code has one. One read too few or too many would shift every later
    // argument.
    void put_array_argument(const Code &code, va_list &arguments) {
        const auto *array = va_arg(arguments, const char *);
        (void)va_arg(arguments, int); // the literal 1
        const int32 count = va_arg(arguments, int);
        put_array(code.type, descriptor_argument(code, arguments), array, count);
    }

    void put_argument(const Code &code, va_list &arguments) {
        if (code.type == Type::boolean)
            return put(static_cast<uint8_t>(va_arg(arguments, int)));
        if (code.type == Type::int32 && !code.indirect)
            return put<int32>(va_arg(arguments, int));

        // What is left arrives as a pointer. A null pointer to an int32 is sent as 0. For the
        // other types the pointer itself is the value, so put_value() gets the address of this
        // variable and loads the string or record pointer from it.
        const auto *pointer = va_arg(arguments, const void *);
        if (code.type == Type::int32)
            put<int32>(pointer ? load<int32>(pointer) : 0);
        else
            put_value(code.type, descriptor_argument(code, arguments), &pointer);
    }

    void put_value(Type type, const Descriptor &descriptor, const void *address) {
        switch (type) {
        case Type::int32:
            return put(load<int32>(address));
        case Type::boolean:
        case Type::byte:
            return put(load<uint8_t>(address));
        case Type::pointer:
            return put<uint64_t>(load<uintptr_t>(address));
        case Type::string:
            return put_string(load<const char *>(address));
        case Type::record:
            return put_record(descriptor, static_cast<const char *>(address));
        case Type::record_pointer:
            return put_optional_record(descriptor, load<const char *>(address));
        case Type::output:
            return;
        }
    }

    void put_array(Type type, const Descriptor &descriptor, const char *array, int32 count) {
        // The count goes out unchanged even if zero or negative; then no elements follow, and a
        // null array is accepted.
        put(count);
        if (count <= 0)
            return;
        if (!array)
            return fail(TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL);
        const auto elements = static_cast<size_t>(count);
        if (type == Type::byte || type == Type::boolean)
            return put_bytes(array, elements);
        // Steps by the size in memory, not the size in the message: with 8-byte pointers, three
        // strings lie at offsets 0, 8 and 16, whatever their lengths.
        const size_t stride = size_in_memory(type, descriptor);
        for (size_t i = 0; i < elements && ok(); ++i)
            put_value(type, descriptor, array + i * stride);
    }

    void put_optional_record(const Descriptor &descriptor, const char *record) {
        put<uint8_t>(record ? 1 : 0);
        if (record)
            put_record(descriptor, record);
    }

    void put_record(const Descriptor &descriptor, const char *record) {
        // Bounds the recursion, which a record that points back to itself would otherwise keep
        // going: at most 64 levels are open, and the next one fails.
        if (depth_ == max_nesting)
            return fail(TESSORA_RESULT_BAD_PARAM);
        ++depth_;
        for (Fields fields(descriptor); ok() && !fields.done();) {
            Field field;
            if (!fields.read(field))
                fail(TESSORA_RESULT_BAD_PARAM);
            else if (field.code.array)
                put_array(field.code.type, field.nested, load<const char *>(record + field.offset),
                          load<int32>(record + field.count_offset));
            else
                put_value(field.code.type, field.nested, record + field.offset);
        }
        --depth_;
    }

    void put_string(const char *text) {
        // Keeps null apart from empty: null is the marker alone, an empty string is length 0, and
        // "ab" is length 2 and two bytes, 6 in all.
        if (!text)
            return put(null_string_length);
        const size_t length = std::strlen(text);
        put(static_cast<uint32_t>(length));
        put_bytes(text, length);
    }

    template <class Integer>
    void put(Integer value) {
        if (char *space = extend(sizeof value))
            store_little_endian(space, value);
    }

    void put_bytes(const char *bytes, size_t size) {
        if (char *space = extend(size))
            std::memcpy(space, bytes, size);
    }

    // Returns the old end of the message and moves the end on. The address holds only until the
    // next call, as growing can move the block.
    char *extend(size_t size) {
        if (size > capacity_ - size_)
            grow(size);
        if (!ok())
            return nullptr;
        return bytes_.get() + std::exchange(size_, size_ + size);
    }

    void grow(size_t extra) {
        // Written as a subtraction so that a huge extra cannot wrap around. It also ensures that
        // the capacity, when cut to the maximum below, still has room for extra.
        if (extra > max_message_size - size_)
            return fail(TESSORA_RESULT_BAD_ARRAY_SIZE);
        // At least doubles while the maximum allows, to keep copying rare: with 250 of 256 bytes
        // used, 10 more ask for the largest of 260, 512 and 256, so 512.
        const size_t capacity =
            std::min(std::max({size_ + extra, 2 * capacity_, size_t{256}}), max_message_size);
        if (!resize(bytes_, capacity))
            return fail(TESSORA_RESULT_OUT_OF_MEMORY);
        capacity_ = capacity;
    }

    [[nodiscard]] bool ok() const { return failure_ == TESSORA_RESULT_OK; }

    void fail(TessoraResult failure) {
        if (ok())
            failure_ = failure;
    }

    HeapBytes bytes_;
    size_t size_ = 0;
    size_t capacity_ = 0;
    int depth_ = 0;
    TessoraResult failure_ = TESSORA_RESULT_OK;
};

} // namespace
} // namespace lumo

int32 vexa_client_vexa_sprintf(int32 /*options*/, int32 /*context*/,
                               VexaConnectionState * /*state*/, char **buffer, const char *format,
                               ...) {
    // Cleared first, so that after a failure the caller finds null and no stale pointer.
    if (buffer)
        *buffer = nullptr;
    if (!buffer || !format)
        return TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL;

    lumo::Encoder encoder;
    va_list arguments;
    va_start(arguments, format);
    encoder.put_arguments(format, arguments);
    va_end(arguments);
    return encoder.finish(buffer);
}
