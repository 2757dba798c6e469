// From an operation's parameters to the formats and the arguments of the core's codec.
#pragma once

#include "core/call.h"

namespace pcat {

// Text as a template argument, so that a compiler's message can show it.
template <size_t N>
struct FixedString {
    char text[N] = {};

    constexpr FixedString() = default;
    constexpr FixedString(const char (&literal)[N]) {
        std::string_view(literal, N - 1).copy(text, N - 1);
    }
    constexpr explicit FixedString(std::string_view from) { from.copy(text, N - 1); }

    [[nodiscard]] constexpr std::string_view view() const { return {text, N - 1}; }
};

// The format that the parameters call for: `lead`, then their codes from the last to the first.
// Returns its length, and writes it to `out` unless that is null.
constexpr size_t write_format(std::string_view lead, Parameters parameters,
                              std::string_view Codes::*message, char *out = nullptr) {
    size_t length = 0;
    const auto put = [&](std::string_view code) {
        if (out != nullptr)
            code.copy(out + length, code.size());
        length += code.size();
    };
    put(lead);
    for (size_t i = parameters.size(); i-- > 0;)
        put(parameters[i].kind->codes.*message);
    return length;
}

template <size_t N>
constexpr FixedString<N + 1> format_for(std::string_view lead, Parameters parameters,
                                        std::string_view Codes::*message) {
    FixedString<N + 1> format;
    write_format(lead, parameters, message, format.text);
    return format;
}

// Never defined. A format that is not the one its parameters call for names this, so that the
// compiler's message shows the operation, which format it is, and the format expected.
template <FixedString Operation, FixedString Which, FixedString Expected>
struct format_does_not_match;

// True, or no compiling: where it `applies`, the `format` that `Declaration` states for the message
// `which` must be the one that its parameters call for. A reply leads with the result, if any.
template <class Declaration, FixedString which, const char *Contract::*format,
          std::string_view Codes::*message, bool applies, bool leads_with_result = false>
consteval bool format_agrees() {
    constexpr std::string_view lead = leads_with_result ? "%n" : "";
    constexpr Parameters parameters = Declaration::parameters;
    constexpr auto expected =
        format_for<write_format(lead, parameters, message)>(lead, parameters, message);
    if constexpr (applies && expected.view() != Declaration::contract.*format) {
        constexpr std::string_view name = Declaration::name;
        format_does_not_match<FixedString<name.size() + 1>(name), which, expected>{};
    }
    return true;
}

// Where a decoder puts its values. They reach the call from here, if they do at all.
struct Decoded {
    explicit Decoded(const Operation &decoded_for) : operation(decoded_for) {}
    Decoded(const Decoded &) = delete;
    Decoded &operator=(const Decoded &) = delete;

    const Operation &operation;
    TessoraResult result = TESSORA_RESULT_OK;
    Values values; // by parameter: the value itself, or the new array

    // What the "%O" of a copy format is given.
    int64_t scratch = 0;
    void *scratch_pointer = &scratch;
    int32 scratch_count = 0;
};

// One variadic argument of the codec.
struct CodecArgument {
    enum Source {
        // These are passed as int,
        one,
        number,
        count,
        // and these as pointers.
        pointer,
        destination,
        result,
        record_format,
        record_offsets,
        scratch_pointer,
        scratch_count,
    };

    Source source = one;
    size_t parameter = 0;

    [[nodiscard]] constexpr bool is_int() const { return source < pointer; }
};

struct CodecArguments {
    std::array<CodecArgument, 3 * max_parameters> items;
    size_t size = 0;

    constexpr void add(CodecArgument::Source source, size_t parameter = 0) {
        items[size++] = {source, parameter};
    }

    constexpr void add_descriptor(Parameters parameters, size_t i) {
        if (parameters[i].kind->element.is_record()) {
            add(CodecArgument::record_format, i);
            add(CodecArgument::record_offsets, i);
        }
    }

    constexpr void add_destinations(Parameters parameters, size_t i) {
        add(CodecArgument::destination, i);
        if (parameters[i].kind->is_array()) {
            add(CodecArgument::one);
            add(CodecArgument::destination, parameters[i].count_index);
        }
        add_descriptor(parameters, i);
    }
};

constexpr CodecArguments request_arguments(Parameters parameters) {
    CodecArguments arguments;
    for (size_t i = parameters.size(); i-- > 0;) {
        const Kind &kind = *parameters[i].kind;
        if (kind.codes.request.empty())
            continue;
        const bool is_number = kind.codes.request == "%n" || kind.codes.request == "%b";
        arguments.add(is_number ? CodecArgument::number : CodecArgument::pointer, i);
        if (kind.is_output_only())
            continue;
        if (kind.is_array()) {
            arguments.add(CodecArgument::one);
            arguments.add(CodecArgument::count, i);
        }
        arguments.add_descriptor(parameters, i);
    }
    return arguments;
}

constexpr CodecArguments reply_arguments(Parameters parameters, Returns returns) {
    CodecArguments arguments;
    if (returns == Returns::result)
        arguments.add(CodecArgument::result);
    for (size_t i = parameters.size(); i-- > 0;) {
        if (!parameters[i].kind->codes.reply.empty())
            arguments.add_destinations(parameters, i);
    }
    return arguments;
}

constexpr CodecArguments copy_arguments(Parameters parameters) {
    CodecArguments arguments;
    for (size_t i = parameters.size(); i-- > 0;) {
        if (parameters[i].kind->is_output_only()) {
            arguments.add(CodecArgument::scratch_pointer);
            arguments.add(CodecArgument::scratch_count);
        } else if (!parameters[i].kind->codes.copy.empty()) {
            arguments.add_destinations(parameters, i);
        }
    }
    return arguments;
}

// The value of an argument: from a call when encoding, into a Decoded when decoding.
int int_argument(CodecArgument argument, const Call &call);
int int_argument(CodecArgument argument, const Decoded &decoded);
const void *pointer_argument(CodecArgument argument, const Call &call);
const void *pointer_argument(CodecArgument argument, Decoded &decoded);

template <bool is_int, class Source>
auto codec_argument(CodecArgument argument, Source &source) {
    if constexpr (is_int)
        return int_argument(argument, source);
    else
        return pointer_argument(argument, source);
}

// Calls codec(leading..., the listed arguments...).
template <const CodecArguments &list, class Source, class Codec, class... Leading>
int32 call_codec(Source &source, Codec codec, Leading... leading) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return codec(leading..., codec_argument<list.items[I].is_int()>(list.items[I], source)...);
    }
    (std::make_index_sequence<list.size>());
}

// Whether encoding the call, or storing its reply, would go through a NULL pointer.
bool lacks_required_pointer(const Call &call);

// Whether a count that the request carries is negative.
bool has_negative_count(const Call &call);

} // namespace pcat
