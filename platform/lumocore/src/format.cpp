/*
 * Parses format strings and record descriptors into codes, offsets and sizes, without touching the
 * values themselves. read_code() decodes one code; Fields::read() calls it and then takes from the
 * descriptor's table the entries which that code calls for. Format and table therefore advance
 * together, and a mismatch would misread every later field.
 */
#include "format.h"

#include <cstddef>

namespace lumo {
namespace {

bool skip(const char *&format, char expected) {
    if (*format != expected)
        return false;
    ++format;
    return true;
}

} // namespace

size_t Descriptor::record_size() const {
    return static_cast<size_t>(load<intptr_t>(table));
}

bool read_code(const char *&format, Code &code) {
    if (!skip(format, '%'))
        return false;
    // Tested before the flags because both can start with 0: "%0n@n" is an array of int32, "%0n" a
    // nullable int32. The comparisons stop at the terminator, so a short format is not overrun.
    code.array = format[0] == '0' && format[1] == 'n' && format[2] == '@';
    if (code.array)
        format += 3;
    code.nullable = skip(format, '0');
    code.allocated = skip(format, '8');
    code.indirect = skip(format, '*');
    skip(format, '*');

    // Steps past the character even when it is the terminator, so after a failure the format must
    // not be read further.
    switch (*format++) {
    case 'n':
        code.type = Type::int32;
        return true;
    case 'b':
        code.type = Type::boolean;
        return true;
    case 's':
        code.type = Type::string;
        return true;
    case 'i':
        code.type = Type::byte;
        return code.array;
    case 'v':
        code.type = Type::pointer;
        return !code.array;
    case 'O':
        code.type = Type::output;
        return !code.array;
    case '{':
        code.type = code.indirect ? Type::record_pointer : Type::record;
        return code.indirect || code.array;
    default:
        return false;
    }
}

size_t size_in_memory(Type type, const Descriptor &descriptor) {
    switch (type) {
    case Type::int32:
        return sizeof(int32);
    case Type::boolean:
    case Type::byte:
        return 1;
    case Type::record:
        return descriptor.record_size();
    default:
        return sizeof(void *);
    }
}

template <class T>
T Fields::next_entry() {
    static_assert(sizeof(T) == sizeof(intptr_t));
    const T entry = load<T>(entry_);
    entry_ += sizeof(intptr_t);
    return entry;
}

bool Fields::read(Field &field) {
    if (!read_code(format_, field.code))
        return false;
    // An array of records uses five entries: offset, 1, count offset, nested format and nested
    // table.
    field.offset = next_entry<size_t>();
    if (field.code.array) {
        next_entry<size_t>(); // the literal 1
        field.count_offset = next_entry<size_t>();
    }
    if (field.code.has_descriptor()) {
        field.nested.format = next_entry<const char *>();
        field.nested.table = next_entry<const void *>();
    }
    return field.code.type != Type::output && field.code.type != Type::pointer;
}

} // namespace lumo

// Only the connection id of a handle means anything outside the core.
const char g_TessoraServerHandle_fmt[] = "%n";
// The record size comes first, then one offset for the single %n.
const intptr_t g_TessoraServerHandle_offsets[] = {sizeof(TessoraServerHandle),
                                                  offsetof(TessoraServerHandle, connection_id)};
