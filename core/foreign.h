// Calls into other people's code: the provider, in-process implementations and callbacks.
#pragma once

#include <pcat/common.h>

#include <type_traits>

namespace pcat {

template <class T>
using Widened = std::conditional_t<std::is_same_v<T, boolean>, int32, T>;

// Calls `function` as one that takes these arguments, booleans as 32-bit integers. If it was
// written in C++ and throws, the exception stops here.
template <class Result = TessoraResult, class... Arguments>
TessoraResult call_foreign(VexaFunction function, Arguments... arguments) {
    const auto typed = reinterpret_cast<Result (*)(Widened<Arguments>...)>(function);
    try {
        if constexpr (std::is_void_v<Result>) {
            typed(arguments...);
            return TESSORA_RESULT_OK;
        } else {
            return typed(arguments...);
        }
    } catch (...) {
        return TESSORA_RESULT_GENERAL_FAILURE;
    }
}

} // namespace pcat
