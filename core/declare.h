// The macros with which an operation is declared. They only name the exported functions and
// forward to the frame. Use them at file scope, with `using namespace pcat`.
//
// A parameter list is written ((kind, name), (kind, name, count), ...), with the kinds of kinds.h.
// An array names the parameter that counts it. The handle and the ticket are left out. What follows
// the list initialises a Contract.
#pragma once

#include "core/kinds.h"
#include "core/operation.h"

// Asks the service, and the local data provider if the service does not offer the operation.
#define PCAT_FALLBACK_OPERATION(name, list, ...) \
    PCAT_DESCRIBE(TessoraResult, name, Route::fallback, PCAT_FRAMED list, __VA_ARGS__) \
    static constexpr Operation name##_operation = OperationOf<name##_declaration>::make( \
        vexa_nonblocking_##name, vexa_physical_vexa_nonblocking_##name); \
    PCAT_EXPORT_CHAIN(TessoraResult, , name, chain, PCAT_FRAMED list) \
    PCAT_EXPORT_CHAIN(TessoraResult, vexa_physical_, name, physical_chain, PCAT_FRAMED list)

// Asks the service, or its implementation in this process.
#define PCAT_SERVICE_OPERATION(name, list, ...) \
    PCAT_SINGLE_CHAIN_OPERATION(TessoraResult, name, Route::service, PCAT_FRAMED list, __VA_ARGS__)

// Runs the blocking layer that it names until its ticket is canceled.
#define PCAT_SUBSCRIPTION(name, list, ...) \
    PCAT_SINGLE_CHAIN_OPERATION(TessoraResult, name, Route::own, PCAT_FRAMED list, __VA_ARGS__)

// The general form of the last two. Here the list has every parameter.
#define PCAT_SINGLE_CHAIN_OPERATION(Result, name, route, list, ...) \
    PCAT_DESCRIBE(Result, name, route, list, __VA_ARGS__) \
    static constexpr Operation name##_operation = \
        OperationOf<name##_declaration>::make(vexa_nonblocking_##name); \
    PCAT_EXPORT_CHAIN(Result, , name, chain, list)

// A copy or a release, whose body vexa_blocking_<name> is written by hand.
#define PCAT_LOCAL_OPERATION(name, list) \
    PCAT_LOCAL_OPERATION_DOING(name, list, vexa_blocking_##name)

// The same, but the traced function runs `action` in place of the body.
#define PCAT_LOCAL_OPERATION_DOING(name, list, action) \
    void name(PCAT_MAP(PCAT_DECLARATOR, list)) { \
        static constexpr auto parameters = \
            link_counts(std::array{PCAT_MAP(PCAT_PARAMETER, list)}); \
        static constexpr Prototype prototype{#name, parameters, Returns::nothing}; \
        run_local_operation(prototype, action, PCAT_MAP(PCAT_ARGUMENT, list)); \
    } \
    void vexa_retry_vexa_blocking_##name(PCAT_MAP(PCAT_DECLARATOR, list)) { \
        tessora_core_time(nullptr); \
        vexa_blocking_##name(PCAT_MAP(PCAT_ARGUMENT, list)); \
    }

// ---- The rest is what those are made of. ----

#define PCAT_DESCRIBE(Result, operation, its_route, list, ...) \
    namespace { \
    struct operation##_declaration { \
        using Function = Result(PCAT_MAP(PCAT_DECLARATOR, list)); \
        static constexpr const char *name = #operation; \
        static constexpr const char *in_process_name = "vexa_actual_" #operation; \
        static constexpr Route route = its_route; \
        static constexpr auto parameters = \
            link_counts(std::array{PCAT_MAP(PCAT_PARAMETER, list)}); \
        static constexpr Contract contract{__VA_ARGS__}; \
    }; \
    }

// Being extern "C", a definition that disagrees with its prototype does not compile.
#define PCAT_EXPORT_CHAIN(Result, prefix, name, chain, list) \
    PCAT_EXPORT_LAYER(Result, prefix##name, outer_wrapper, name##_operation, chain, list) \
    extern "C" int32 prefix##vexa_nonblocking_##name(void *block) { \
        return nonblocking_function(name##_operation, name##_operation.chain, block); \
    } \
    PCAT_EXPORT_LAYER(Result, prefix##vexa_retry_vexa_blocking_##name, retry_layer, \
                      name##_operation, chain, list) \
    PCAT_EXPORT_LAYER(Result, prefix##vexa_blocking_##name, blocking_layer, name##_operation, \
                      chain, list)

#define PCAT_EXPORT_LAYER(Result, exported, layer, operation, chain, list) \
    extern "C" Result exported(PCAT_MAP(PCAT_DECLARATOR, list)) { \
        Call call(operation, PCAT_MAP(PCAT_ARGUMENT, list)); \
        return static_cast<Result>(layer(call, operation.chain)); \
    }

#define PCAT_FRAMED(...) \
    ((inout::Handle, server_handle), __VA_ARGS__ __VA_OPT__(, )(inout::Ticket, nbticket))

#define PCAT_DECLARATOR(...) PCAT_DECLARATOR_OF(__VA_ARGS__, )
#define PCAT_DECLARATOR_OF(kind, name, ...) decltype(kind)::CType name
#define PCAT_ARGUMENT(...) PCAT_ARGUMENT_OF(__VA_ARGS__, )
#define PCAT_ARGUMENT_OF(kind, name, ...) name
#define PCAT_PARAMETER(...) PCAT_PARAMETER_OF(__VA_ARGS__, , )
#define PCAT_PARAMETER_OF(kind, name, count, ...) \
    Parameter { \
        &kind, #name, #count \
    }

// PCAT_MAP(f, ((a), (b))) is f(a), f(b). Each rescan takes one more item off the list, and there
// are rescans for 22 items at most. Each step hands the next an error to drop, so a longer list
// ends in that error.
#define PCAT_MAP(f, list) PCAT_RESCAN(PCAT_MAP_START(f, PCAT_ITEMS list))
#define PCAT_MAP_START(f, ...) PCAT_MAP_STEP(, f, __VA_ARGS__, )
#define PCAT_MAP_STEP(unreached, f, item, ...) \
    f item __VA_OPT__(, PCAT_MAP_AGAIN PCAT_PARENS(PCAT_MAP_TOO_LONG, f, __VA_ARGS__))
#define PCAT_MAP_AGAIN() PCAT_MAP_STEP
#define PCAT_MAP_TOO_LONG _Pragma("GCC error \"a PCAT_MAP list has more than 22 items\"")
#define PCAT_PARENS ()
#define PCAT_ITEMS(...) __VA_ARGS__
#define PCAT_RESCAN(...) PCAT_RESCAN4(PCAT_RESCAN4(PCAT_RESCAN4(PCAT_RESCAN4(__VA_ARGS__))))
#define PCAT_RESCAN4(...) PCAT_ITEMS(PCAT_ITEMS(PCAT_ITEMS(PCAT_ITEMS(__VA_ARGS__))))
