#include "value_reader.h"

namespace lumo {
namespace {

// The fewest bytes that one value can take in a message.
size_t least_size_on_wire(Type type, const Descriptor &descriptor) {
    if (type == Type::int32 || type == Type::string)
        return 4;
    if (type != Type::record)
        return 1;
    size_t size = 0;
    Field field;
    for (Fields fields(descriptor); !fields.done() && fields.read(field);)
        size += field.code.array ? 4 : least_size_on_wire(field.code.type, field.nested);
    return std::max<size_t>(size, 1);
}

} // namespace

ValueReader::ValueReader(const char *message) : next_(message + message_prefix_size) {
    const auto size = load_little_endian<uint32_t>(message);
    if (size < message_prefix_size || size > max_message_size)
        fail(TESSORA_RESULT_PROTOCOL_ERROR);
    else
        remaining_ = unclaimed_ = size - message_prefix_size;
}

void ValueReader::read_value(Type type, const Descriptor &descriptor, char *address) {
    switch (type) {
    case Type::int32:
        return store(address, read<int32>());
    case Type::boolean:
    case Type::byte:
        return store(address, read<uint8_t>());
    case Type::pointer:
        return store(address, static_cast<uintptr_t>(read<uint64_t>()));
    case Type::string:
        return store(address, read_string());
    case Type::record:
        return read_record(descriptor, address);
    case Type::record_pointer:
        return store(address, read_optional_record(descriptor));
    case Type::output:
        return;
    }
}

char *ValueReader::read_elements(Type type, const Descriptor &descriptor, int32 count) {
    if (count <= 0 || !ok())
        return nullptr;
    const auto elements = static_cast<size_t>(count);
    const size_t least_size = least_size_on_wire(type, descriptor);
    if (elements > std::min(unclaimed_, remaining_) / least_size) {
        fail(TESSORA_RESULT_PROTOCOL_ERROR);
        return nullptr;
    }
    unclaimed_ -= elements * least_size;

    const size_t stride = size_in_memory(type, descriptor);
    char *array = allocate(elements * stride);
    if (!array)
        return nullptr;
    if (type == Type::byte || type == Type::boolean) {
        std::copy_n(take(elements), elements, array);
    } else {
        for (size_t i = 0; i < elements && ok(); ++i)
            read_value(type, descriptor, array + i * stride);
    }
    return array;
}

char *ValueReader::read_string() {
    const auto length = read<uint32_t>();
    if (length == null_string_length || !ok())
        return nullptr;
    const char *bytes = take(length);
    // A NUL inside would quietly cut the text short.
    if (!bytes || std::memchr(bytes, '\0', length)) {
        fail(TESSORA_RESULT_PROTOCOL_ERROR);
        return nullptr;
    }
    char *text = allocate(size_t{length} + 1);
    if (text) {
        std::memcpy(text, bytes, length);
        text[length] = '\0';
    }
    return text;
}

char *ValueReader::read_optional_record(const Descriptor &descriptor) {
    const auto present = read<uint8_t>();
    if (present > 1)
        fail(TESSORA_RESULT_PROTOCOL_ERROR);
    char *record = present == 1 ? allocate(descriptor.record_size()) : nullptr;
    if (record)
        read_record(descriptor, record);
    return record;
}

void ValueReader::read_record(const Descriptor &descriptor, char *record) {
    if (depth_ == max_nesting)
        return fail(TESSORA_RESULT_PROTOCOL_ERROR);
    ++depth_;
    std::memset(record, 0, descriptor.record_size());
    for (Fields fields(descriptor); ok() && !fields.done();) {
        Field field;
        if (!fields.read(field)) {
            fail(TESSORA_RESULT_BAD_PARAM);
        } else if (!field.code.array) {
            read_value(field.code.type, field.nested, record + field.offset);
        } else {
            // The count field came earlier, and is what the record's owner will go by.
            const auto count = read<int32>();
            if (count != load<int32>(record + field.count_offset))
                fail(TESSORA_RESULT_PROTOCOL_ERROR);
            store(record + field.offset, read_elements(field.code.type, field.nested, count));
        }
    }
    --depth_;
}

char *ValueReader::allocate(size_t size) {
    char *block = allocations_->allocate(size);
    if (!block)
        fail(TESSORA_RESULT_OUT_OF_MEMORY);
    return block;
}

} // namespace lumo
