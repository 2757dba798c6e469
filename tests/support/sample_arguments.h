// The words in which the table of sample operations is written: in(what is sent), and
// back(what an output should receive).
#pragma once

#include "sample_call.h"

namespace pcat::test::arguments {

using Any = std::unique_ptr<Argument>;

template <class T>
class InValue : public Argument {
public:
    explicit InValue(T value) : value_(value) { request = wire_of(value); }
    Word word() override { return value_; }

private:
    T value_;
};

// Passed as the address of its first element.
template <class T>
class InBlock : public Argument {
public:
    InBlock(std::vector<T> elements, const Wire &wire) : elements_(std::move(elements)) {
        request = wire;
    }
    Word word() override { return reinterpret_cast<Word>(elements_.data()); }
    void scramble() override { std::fill(elements_.begin(), elements_.end(), T{}); }

private:
    std::vector<T> elements_;
};

template <class T>
class Output : public Argument {
public:
    explicit Output(T first) : first_(first), value_(first) {}
    Word word() override { return reinterpret_cast<Word>(&value_); }
    [[nodiscard]] bool is_untouched() const override { return value_ == first_; }
    [[nodiscard]] bool is_unset() const override { return value_ == unset(); }
    void hand_to(Word destination) override {
        if (destination) {
            std::memcpy(reinterpret_cast<void *>(destination), &value_, sizeof value_);
            value_ = unset();
        }
    }

    static T unset() {
        T value;
        std::memset(&value, unset_byte, sizeof value);
        return value;
    }

protected:
    T first_;
    T value_;
};

template <class T>
class OutValue : public Output<T> {
public:
    explicit OutValue(T expected, T first = Output<T>::unset()) : Output<T>(first) {
        this->reply = wire_of(expected);
        if constexpr (std::is_same_v<T, int32>)
            this->variable = &this->value_;
    }
    [[nodiscard]] Wire delivered() const override { return wire_of(this->value_); }
    void release_output() override {
        if (!this->is_unset())
            release(this->value_);
    }
};

template <class T>
class OutArray : public Output<T *> {
public:
    explicit OutArray(const std::vector<T> &expected) : Output<T *>(Output<T *>::unset()) {
        this->length = static_cast<int32>(expected.size());
        this->reply = wire_of(expected.data(), *this->length);
    }
    [[nodiscard]] Wire delivered() const override { return wire_of(this->value_, *this->count); }
    void release_output() override {
        if (!this->is_unset())
            release(this->value_, *this->count);
    }
};

class OutBuffer : public Argument {
public:
    OutBuffer(std::string_view expected, size_t capacity) : bytes_(capacity, unset_byte) {
        length = static_cast<int32>(expected.size());
        reply = Wire().bytes(expected);
    }
    Word word() override { return reinterpret_cast<Word>(bytes_.data()); }
    [[nodiscard]] bool is_untouched() const override {
        return bytes_ == std::vector(bytes_.size(), unset_byte);
    }
    [[nodiscard]] Wire delivered() const override { return wire_of(bytes_.data(), *count); }

private:
    std::vector<char> bytes_;
};

inline Any in(int32 value) {
    return std::make_unique<InValue<int32>>(value);
}

inline Any in_flag(boolean value) {
    return std::make_unique<InValue<boolean>>(value);
}

inline Any in(const char *string) {
    return std::make_unique<InBlock<char>>(std::vector(string, string + std::strlen(string) + 1),
                                           wire_of(string));
}

inline Any in(PC_ColumnProperty record) {
    return std::make_unique<InBlock<PC_ColumnProperty>>(std::vector{record}, wire_of(&record));
}

template <class T>
Any in(const std::vector<T> &array) {
    return std::make_unique<InBlock<T>>(array,
                                        wire_of(array.data(), static_cast<int32>(array.size())));
}

inline Any in_out(int32 sent, int32 expected) {
    auto count = std::make_unique<OutValue<int32>>(expected, sent);
    count->request = wire_of(sent);
    return count;
}

template <class T>
Any back(T expected) {
    return std::make_unique<OutValue<T>>(expected);
}

inline Any back(const char *expected) {
    return back(text(expected));
}

template <class T>
Any back(std::vector<T> expected) {
    return std::make_unique<OutArray<T>>(expected);
}

inline Any back_in_buffer(std::string_view expected, size_t capacity) {
    return std::make_unique<OutBuffer>(expected, capacity);
}

template <class... Literals>
std::vector<char *> strings(Literals... literals) {
    return {text(literals)...};
}

} // namespace pcat::test::arguments
