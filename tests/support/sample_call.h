// One call of a remote operation with sample arguments, and the bytes that should go each way.
#pragma once

#include "records.h"

#include <cstdarg>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace pcat::test {

// An argument as it is passed: an integer, or an address.
using Word = intptr_t;

// Each output starts out filled with this byte, which shows whether it was stored.
inline constexpr char unset_byte = 0x5A;

class Argument {
public:
    virtual ~Argument() = default;

    virtual Word word() = 0;
    // Spoils the caller's copy of an input.
    virtual void scramble() {}

    // Whether an output still holds what it held at first.
    [[nodiscard]] virtual bool is_untouched() const { return true; }
    [[nodiscard]] virtual bool is_unset() const { return false; }
    [[nodiscard]] virtual Wire delivered() const { return {}; }
    virtual void release_output() {}
    // Moves an output's value to where `destination` points, as a provider stores it.
    virtual void hand_to(Word /*destination*/) {}

    Wire request;
    Wire reply;
    std::optional<int32> length; // of an output array, which is counted by...
    const int32 *count = nullptr;
    const int32 *variable = nullptr; // ...the next int32 output that is to get that value
};

class SampleCall {
public:
    template <class Result, class... Types, class... Samples>
    SampleCall(Result (*operation)(TessoraServerHandle *, Types...), Samples... samples)
        : returns_result_(!std::is_void_v<Result>) {
        static_assert(sizeof...(Samples) + 1 == sizeof...(Types));
        (arguments_.push_back(std::move(samples)), ...);
        pair_counts();
        invoke_ = [operation](TessoraServerHandle *handle, const Word *words) {
            return [&]<size_t... I>(std::index_sequence<I...>)->TessoraResult {
                if constexpr (std::is_void_v<Result>)
                    return operation(handle, from_word<Types>(words[I])...), TESSORA_RESULT_OK;
                else
                    return operation(handle, from_word<Types>(words[I])...);
            }
            (std::index_sequence_for<Types...>());
        };
        is_pointer_ = {std::is_pointer_v<Types>...};
    }
    SampleCall(SampleCall &&) = default;
    ~SampleCall();

    TessoraResult invoke(TessoraServerHandle *handle, TessoraNBTicket *ticket = nullptr);

    // The arguments between the handle and the ticket.
    [[nodiscard]] std::vector<Word> words() const;
    // Takes as many from a variadic list, booleans as int. The first may have come by itself.
    std::vector<Word> read_words(va_list &list, std::optional<Word> first = {}) const;

    [[nodiscard]] Wire request() const;
    [[nodiscard]] Wire reply(TessoraResult result = TESSORA_RESULT_OK) const;
    // What the outputs hold, in the form of reply().
    [[nodiscard]] Wire delivered(TessoraResult result = TESSORA_RESULT_OK) const;

    // Moves the outputs to where the arguments `words`, in the order of words(), point.
    void hand_outputs_to(const std::vector<Word> &words);

    [[nodiscard]] bool returns_result() const { return returns_result_; }
    [[nodiscard]] bool outputs_untouched() const;
    [[nodiscard]] bool any_output_unset() const;
    void scramble_inputs();

private:
    template <class T>
    static T from_word(Word word) {
        if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<T>(word);
        else
            return static_cast<T>(word);
    }

    void pair_counts();
    Wire last_to_first(Wire lead, const std::function<Wire(const Argument &)> &part) const;

    bool returns_result_;
    std::vector<std::unique_ptr<Argument>> arguments_;
    std::vector<bool> is_pointer_;
    std::function<TessoraResult(TessoraServerHandle *, const Word *)> invoke_;
};

struct SampleOperation {
    std::string name;
    std::string provider; // its entry point, or empty for an operation with an in-process path
    std::function<SampleCall()> make;
};

// Every operation that makes a remote call.
const std::vector<SampleOperation> &sample_operations();

const SampleOperation &sample_operation(std::string_view name);

} // namespace pcat::test
