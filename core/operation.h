// Turns the declaration of an operation into the constant that the frame works from.
#pragma once

#include "core/frame.h"
#include "core/marshal.h"
#include "core/outputs.h"
#include "core/provider.h"
#include "core/trace.h"

namespace pcat {

// `Declaration` has the members `name`, `in_process_name`, `route`, `parameters`, `contract` and
// `Function`, the type of the exported function.
template <class Declaration, class Function = typename Declaration::Function>
class OperationOf;

template <class Declaration, class Result, class... Types>
class OperationOf<Declaration, Result(Types...)> {
    template <size_t I>
    using Type = std::tuple_element_t<I, std::tuple<Types...>>;

    static constexpr Parameters parameters = Declaration::parameters;
    static constexpr const Contract &contract = Declaration::contract;
    static constexpr Route route = Declaration::route;
    static constexpr Returns returns = std::is_void_v<Result> ? Returns::nothing : Returns::result;
    static constexpr bool has_handle = std::is_same_v<Type<0>, TessoraServerHandle *>;

    static_assert(parameters.size() <= max_parameters);
    static_assert(route != Route::fallback || can_be_put_back(parameters),
                  "what a provider stores for this operation could not be undone");
    // Without a handle nothing is ever encoded, and without a service there is no reply.
    static_assert(
        format_agrees<Declaration, "request", &Contract::request, &Codes::request, has_handle>());
    static_assert(format_agrees<Declaration, "copy", &Contract::copy, &Codes::copy, has_handle>());
    static_assert(format_agrees<Declaration, "reply", &Contract::reply, &Codes::reply,
                                route != Route::own, returns == Returns::result>());

    static constexpr CodecArguments request = request_arguments(parameters);
    static constexpr CodecArguments reply = reply_arguments(parameters, returns);
    static constexpr CodecArguments copy = copy_arguments(parameters);

    static int32 encode(const Call &call, CodecSettings with, char **message) {
        return call_codec<request>(call, vexa_client_vexa_sprintf, with.options, with.context,
                                   with.state, message, contract.request);
    }

    static int32 decode_reply(Decoded &decoded, CodecSettings with, const char *message) {
        return call_codec<reply>(decoded, vexa_client_vexa_sscanf, with.options, with.context,
                                 with.state, message, contract.reply);
    }

    static int32 decode_copy(Decoded &decoded, CodecSettings with, const char *message,
                             VexaAllocations **allocations) {
        return call_codec<copy>(decoded, vexa_client_vexa_sscanf_with_alloc_tail, allocations,
                                with.options, with.context, with.state, message, contract.copy);
    }

    // Without the handle and the ticket.
    static TessoraResult in_process(const Call &call, VexaFunction implementation) {
        return [&]<size_t... I>(std::index_sequence<I...>) {
            return call_foreign<Result>(implementation, call.values[I + 1].as<Type<I + 1>>()...);
        }
        (std::make_index_sequence<sizeof...(Types) - 2>());
    }

    // Without the ticket.
    static TessoraResult provider(Call &call) {
        return [&]<size_t... I>(std::index_sequence<I...>) {
            return call_provider(*call.operation.contract.provider,
                                 call.values[I].as<Type<I>>()...);
        }
        (std::make_index_sequence<sizeof...(Types) - 1>());
    }

    static inline constinit std::atomic<int32> fingerprint{fingerprint_not_looked_up};

public:
    using Nonblocking = int32 (*)(void *);

    static constexpr Operation make(Nonblocking nonblocking, Nonblocking physical = nullptr) {
        Operation operation{{Declaration::name, parameters, returns},
                            route,
                            has_handle,
                            contract,
                            {encode, decode_reply, decode_copy, nullptr, nullptr},
                            Declaration::in_process_name,
                            {nonblocking, 1, contract.blocking},
                            {},
                            &fingerprint};
        if constexpr (route == Route::fallback) {
            operation.typed.call_provider = provider;
            operation.chain.blocking = ask_service_then_provider;
            operation.physical_chain = {physical, 0, call_service};
        } else if constexpr (route == Route::service) {
            operation.typed.call_in_process = in_process;
            operation.chain = {nonblocking, 0, call_service};
        }
        return operation;
    }
};

// Runs the body of a local operation between an ENTER and an EXIT record.
template <class... Arguments>
void run_local_operation(const Prototype &prototype, void (*body)(Arguments...),
                         Arguments... arguments) {
    const std::array values{Value::of(arguments)...};
    const Trace trace(prototype, nullptr);
    trace.enter(values);
    body(arguments...);
    trace.exit(values, {});
}

} // namespace pcat
