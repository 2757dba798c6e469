// A message to the caller's variables: all of them, or none.
#include "value_reader.h"

#include <array>
#include <span>

namespace lumo {
namespace {

class Decoder {
public:
    explicit Decoder(const char *message) : reader_(message) {}

    // What the values were allocated from stays in `kept()`.
    TessoraResult decode(const char *format, va_list &arguments) {
        for (bool first = true; reader_.ok() && *format; first = false) {
            Code code;
            if (!read_code(format, code))
                return TESSORA_RESULT_BAD_PARAM;
            void *destination = va_arg(arguments, void *);
            reader_.allocate_from(destination ? kept_ : dropped_);
            if (code.type == Type::output)
                (void)va_arg(arguments, void *);
            else if (code.array)
                read_array(code, destination, arguments);
            else if (first && is_result_code(code))
                read_result_code(destination);
            else
                read_single(code, destination, arguments);
        }
        if (!reader_.at_end())
            reader_.fail(TESSORA_RESULT_PROTOCOL_ERROR);
        if (reader_.ok()) {
            for (const Store &pending : stores())
                std::memcpy(pending.destination, pending.source, pending.size);
        }
        return reader_.result();
    }

    Allocations &kept() { return kept_; }

private:
    // A write to the caller's memory, put off until the whole message has proved sound.
    struct Store {
        void *destination;
        const char *source; // `value`, or bytes of the message
        size_t size;
        std::array<char, sizeof(void *)> value;
    };

    static bool is_result_code(const Code &code) {
        return code.type == Type::int32 && !code.nullable && !code.allocated;
    }

    // Stored at once: a service's error stands even if nothing else of its reply can be read.
    void read_result_code(void *destination) {
        const auto result = reader_.read<int32>();
        if (!reader_.ok() || !destination)
            return;
        store(destination, result);
        store_later(destination, &result, sizeof result);
    }

    void read_single(const Code &code, void *destination, va_list &arguments) {
        const Descriptor descriptor = descriptor_argument(code, arguments);
        std::array<char, sizeof(void *)> value{};
        reader_.read_value(code.type, descriptor, value.data());
        store_later(destination, value.data(), size_in_memory(code.type, descriptor));
    }

    void read_array(const Code &code, void *destination, va_list &arguments) {
        (void)va_arg(arguments, int); // the literal 1
        auto *count_destination = static_cast<int32 *>(va_arg(arguments, void *));
        const Descriptor descriptor = descriptor_argument(code, arguments);

        const auto count = reader_.read<int32>();
        store_later(count_destination, &count, sizeof count);
        if (code.type == Type::byte && !code.allocated)
            return read_into_buffer(destination ? load<char *>(destination) : nullptr,
                                    count_destination, count);
        const char *array = reader_.read_elements(code.type, descriptor, count);
        store_later(destination, &array, sizeof array);
    }

    void read_into_buffer(char *buffer, const int32 *capacity, int32 count) {
        if (count <= 0)
            return;
        const auto size = static_cast<size_t>(count);
        const char *bytes = reader_.take(size);
        if (!bytes || !buffer)
            return;
        if (!capacity || count > *capacity)
            return reader_.fail(TESSORA_RESULT_BAD_ARRAY_SIZE);
        if (Store *pending = add_store())
            *pending = {buffer, bytes, size, {}};
    }

    // A count reaches its variable several times: once by itself, and once with each array that
    // it counts. They must all agree, or an array would be shorter than its owner is told.
    void store_later(void *destination, const void *value, size_t size) {
        if (!destination)
            return;
        for (const Store &earlier : stores()) {
            if (earlier.destination != destination)
                continue;
            if (earlier.size != size || std::memcmp(earlier.source, value, size) != 0)
                reader_.fail(TESSORA_RESULT_PROTOCOL_ERROR);
            return;
        }
        if (Store *pending = add_store()) {
            *pending = {destination, pending->value.data(), size, {}};
            std::memcpy(pending->value.data(), value, size);
        }
    }

    Store *add_store() {
        if (store_count_ < stores_.size())
            return &stores_[store_count_++];
        reader_.fail(TESSORA_RESULT_BAD_PARAM);
        return nullptr;
    }

    std::span<const Store> stores() { return {stores_.data(), store_count_}; }

    ValueReader reader_;
    Allocations kept_;
    Allocations dropped_;
    std::array<Store, 64> stores_; // more variables than this in one format is a caller's mistake
    size_t store_count_ = 0;
};

// Without a list, the values become the caller's one by one.
TessoraResult decode(VexaAllocations **list, const char *message, const char *format,
                     va_list &arguments) {
    if (!message || !format)
        return TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL;
    Decoder decoder(message);
    const TessoraResult result = decoder.decode(format, arguments);
    if (result != TESSORA_RESULT_OK)
        return result;
    if (list)
        decoder.kept().move_to(*list);
    else
        decoder.kept().disown();
    return TESSORA_RESULT_OK;
}

} // namespace
} // namespace lumo

int32 vexa_client_vexa_sscanf(int32 /*options*/, int32 /*context*/, VexaConnectionState * /*state*/,
                              const char *buffer, const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const TessoraResult result = lumo::decode(nullptr, buffer, format, arguments);
    va_end(arguments);
    return result;
}

int32 vexa_client_vexa_sscanf_with_alloc_tail(VexaAllocations **allocations, int32 /*options*/,
                                              int32 /*context*/, VexaConnectionState * /*state*/,
                                              const char *buffer, const char *format, ...) {
    if (!allocations)
        return TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL;
    va_list arguments;
    va_start(arguments, format);
    const TessoraResult result = lumo::decode(allocations, buffer, format, arguments);
    va_end(arguments);
    return result;
}

void vexa_client_vexa_sscanf_free_allocs(VexaAllocations *allocations) {
    const lumo::Allocations released(allocations);
}
