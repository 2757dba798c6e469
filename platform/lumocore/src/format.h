// The format language and the record descriptors, as the encoder and the decoder both read them.
//
// After its size prefix a message holds its values in order, little-endian and unaligned:
//
//   int32            4 bytes
//   boolean, byte    1 byte
//   pointer          8 bytes
//   string           4-byte length (all ones for NULL), then the bytes without a terminator
//   record           its fields, in the order of its descriptor
//   record pointer   1 byte (0 for NULL, else 1), then the record
//   array            4-byte count, then the elements if it is positive
#pragma once

#include <lumocore.h>

#include <cstdarg>
#include <cstring>

namespace lumo {

inline constexpr int max_nesting = 64;
inline constexpr uint32_t null_string_length = 0xFFFFFFFF;

enum class Type { int32, boolean, byte, string, pointer, record, record_pointer, output };

struct Code {
    Type type = Type::output;
    bool array = false;
    bool nullable = false;
    bool allocated = false;
    bool indirect = false;

    [[nodiscard]] bool has_descriptor() const {
        return type == Type::record || type == Type::record_pointer;
    }
};

struct Descriptor {
    const char *format = nullptr;
    const void *table = nullptr;

    [[nodiscard]] size_t record_size() const;
};

// Reads the code that `format` points at and steps past it. False if there is no valid code.
[[nodiscard]] bool read_code(const char *&format, Code &code);

// Takes the two arguments of a descriptor, if the code has one.
inline Descriptor descriptor_argument(const Code &code, va_list &arguments) {
    if (!code.has_descriptor())
        return {};
    return {va_arg(arguments, const char *), va_arg(arguments, const void *)};
}

// The bytes that one value of a type takes in memory.
size_t size_in_memory(Type type, const Descriptor &descriptor);

// Records are reached through untyped addresses, so their fields are copied rather than cast.
template <class T>
T load(const void *address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

template <class T>
void store(void *address, T value) {
    std::memcpy(address, &value, sizeof value);
}

struct Field {
    Code code;
    size_t offset = 0;
    size_t count_offset = 0; // of an array
    Descriptor nested;
};

// Steps through the fields of a record.
class Fields {
public:
    explicit Fields(const Descriptor &descriptor)
        : format_(descriptor.format),
          entry_(static_cast<const char *>(descriptor.table) + sizeof(intptr_t)) {}

    [[nodiscard]] bool done() const { return *format_ == '\0'; }

    // False if the descriptor is malformed.
    [[nodiscard]] bool read(Field &field);

private:
    template <class T>
    T next_entry();

    const char *format_;
    const char *entry_;
};

} // namespace lumo
