// An operation as constant data, and one call of it on its way through the layers.
#pragma once

#include "core/parameter.h"

#include <atomic>
#include <tuple>
#include <utility>

namespace pcat {

inline constexpr int32 interface_major_version = 1;
inline constexpr int32 interface_minor_version = 21;

inline constexpr size_t max_parameters = 19;
using Values = std::array<Value, max_parameters>;

struct Call;
struct Decoded;
struct ProviderSlot;

// A blocking layer, or a part of one.
using Step = TessoraResult (*)(Call &);

// What the outer wrapper's look at the handle has decided.
struct Admission {
    TessoraResult refusal = TESSORA_RESULT_OK;
    bool returns_at_once = false; // without an EXIT record, and leaving the ticket alone
    bool copies_arguments = false;
};

Admission admit_by_handle(Call &call);
TessoraResult retry_while_disconnected(Call &call, Step blocking);

// What the declaration of an operation states beside its parameters.
struct Contract {
    const char *request = "";
    const char *reply = "";
    const char *copy = "";
    const char *lookup_fingerprint = nullptr; // none: the call fingerprint is always sent
    const char *call_fingerprint = nullptr;
    ProviderSlot *provider = nullptr;

    // The steps in which an operation may depart from the frame.
    Admission (*admit)(Call &) = admit_by_handle;
    TessoraResult (*retry)(Call &, Step blocking) = retry_while_disconnected;
    Step blocking = nullptr;       // of Route::own
    Step local_fallback = nullptr; // in place of calling `provider` with the arguments in order
};

// Where an operation gets its answer.
enum class Route {
    fallback, // the service, through the physical chain; failing that, the local data provider
    service,  // the service, or its implementation in this process
    own,      // a blocking layer of its own
};

// One stack of outer wrapper, nonblocking function, retry layer and blocking layer.
struct Chain {
    int32 (*nonblocking)(void *block) = nullptr;
    int32 spawn_flag = 0;
    Step blocking = nullptr;
};

// The arguments that lead every call of the codec.
struct CodecSettings {
    int32 options;
    int32 context;
    VexaConnectionState *state;
};

// The five things that cannot be done without the operation's argument list in the code.
struct TypedSteps {
    int32 (*encode)(const Call &, CodecSettings, char **message);
    int32 (*decode_reply)(Decoded &, CodecSettings, const char *message);
    int32 (*decode_copy)(Decoded &, CodecSettings, const char *message, VexaAllocations **);
    TessoraResult (*call_in_process)(const Call &, VexaFunction implementation);
    Step call_provider;
};

struct Operation : Prototype {
    Route route;
    bool has_handle; // as its first parameter; the ticket is always the last
    Contract contract;
    TypedSteps typed;
    const char *in_process_name;
    Chain chain;
    Chain physical_chain;
    std::atomic<int32> *fingerprint;
};

inline constexpr int32 fingerprint_not_looked_up = -1;

struct Call {
    explicit Call(const Operation &called) : operation(called) {}

    template <class... Arguments>
    Call(const Operation &called, Arguments... arguments)
        : operation(called), values{Value::of(arguments)...} {}

    [[nodiscard]] TessoraServerHandle *handle() const {
        return operation.has_handle ? values[0].as<TessoraServerHandle *>() : nullptr;
    }
    [[nodiscard]] TessoraNBTicket *ticket() const {
        return values[operation.parameters.size() - 1].as<TessoraNBTicket *>();
    }
    void set_ticket(TessoraNBTicket *ticket) {
        values[operation.parameters.size() - 1] = Value::of(ticket);
    }
    [[nodiscard]] int32 count_of(const Parameter &array) const {
        return pcat::count_of(array, operation.parameters, values);
    }

    // The arguments with their C types, which are taken from the operation's exported function.
    template <class Result, class... Types>
    [[nodiscard]] std::tuple<Types...> arguments(Result (* /*operation*/)(Types...)) const {
        return [this]<size_t... I>(std::index_sequence<I...>) {
            return std::tuple<Types...>(values[I].template as<Types>()...);
        }
        (std::index_sequence_for<Types...>());
    }

    const Operation &operation;
    Values values;

    // Success without a reply leaves the outputs unset, and then the trace must not read them.
    bool unanswered = false;
    // A layer above is tracing, so it needs to learn of that even across threads.
    bool traced_above = false;
};

} // namespace pcat
