#include "core/frame.h"

#include "core/handle.h"
#include "core/marshal.h"
#include "core/outputs.h"
#include "core/pseudostack.h"
#include "core/trace.h"
#include "core/unanswered.h"

#include <optional>

#include <unistd.h>

namespace pcat {
namespace {

constexpr CodecSettings argument_copy_settings{15, 0, nullptr};
constexpr unsigned retry_pause_seconds = 2;

struct FreeAllocations {
    void operator()(VexaAllocations *list) const { vexa_client_vexa_sscanf_free_allocs(list); }
};
using DecodedCopies = std::unique_ptr<VexaAllocations, FreeAllocations>;

Ending ending_of(const Call &call, TessoraResult result) {
    // An operation without a result has nothing to tell the trace of a failure by.
    const bool failed = call.operation.returns == Returns::result && result != TESSORA_RESULT_OK;
    return {Value::of(result), !failed && !call.unanswered};
}

// Returns the encoder's result, mapped. A copy of nothing may succeed without a buffer.
TessoraResult encode_copy(const Call &call, SystemOwned<char> &copy_buffer) {
    char *message = nullptr;
    const int32 length = call.operation.typed.encode(call, argument_copy_settings, &message);
    copy_buffer.reset(message);
    if (length >= 0)
        return TESSORA_RESULT_OK;
    copy_buffer.reset();
    return tessora_client_vexa_map_return_codes(length, call.handle(), call.operation.name);
}

// Puts fresh copies in the place of the call's IN arguments.
TessoraResult adopt_copy(Call &call, const char *copy_buffer, DecodedCopies &copies) {
    const Operation &operation = call.operation;
    Decoded decoded(operation);
    VexaAllocations *list = nullptr;
    const int32 code =
        operation.typed.decode_copy(decoded, argument_copy_settings, copy_buffer, &list);
    copies.reset(list);
    if (code < 0)
        return TESSORA_RESULT_OUT_OF_MEMORY;
    for (size_t i = 0; i < operation.parameters.size(); ++i) {
        if (operation.parameters[i].kind->direction == Direction::in)
            call.values[i] = decoded.values[i];
    }
    return TESSORA_RESULT_OK;
}

// Hands the call to a worker, which serves `ticket`.
TessoraResult start(Call call, const Chain &chain, TessoraNBTicket &ticket,
                    SystemOwned<char> copy_buffer, int32 call_id) {
    call.set_ticket(&ticket);
    SystemOwned<std::byte> block = pseudostack::pack(call, {copy_buffer.get(), call_id});
    if (!block)
        return TESSORA_RESULT_OUT_OF_MEMORY;

    TessoraServerHandle *handle = call.handle();
    ticket.server_handle = handle;
    const TessoraResult result =
        vexa_nb_spawn2(&ticket, chain.nonblocking, block.get(), chain.spawn_flag,
                       call.operation.name, handle ? load_field(handle->connection_id) : -1);
    if (result == TESSORA_RESULT_OK) { // the worker owns both now
        static_cast<void>(block.release());
        static_cast<void>(copy_buffer.release());
    }
    return result;
}

TessoraResult run_on_worker(Call &call, const Chain &chain, bool copies_arguments,
                            const Trace &trace) {
    if (lacks_required_pointer(call))
        return TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL;

    SystemOwned<char> copy_buffer;
    // A blocking caller's values stay in place. An asynchronous one counts on the copy.
    if (copies_arguments) {
        const TessoraResult copied = encode_copy(call, copy_buffer);
        if (copied != TESSORA_RESULT_OK && call.ticket())
            return copied;
    }
    if (call.ticket())
        return start(call, chain, *call.ticket(), std::move(copy_buffer), trace.call_id());

    TessoraNBTicket local_ticket{};
    std::optional<UnansweredWatch> watch;
    if (trace || call.traced_above)
        watch.emplace(local_ticket, call.unanswered);
    TessoraResult result =
        start(call, chain, local_ticket, std::move(copy_buffer), trace.call_id());
    if (result == TESSORA_RESULT_OK) {
        result = TESSORA_RESULT_GENERAL_FAILURE; // should the wait store nothing
        nb_wait_check_progress_and_destroy(&local_ticket, nullptr, nullptr, &result);
    }
    return result;
}

} // namespace

int32 read_copy_switch(const Call &call) {
    const int32 value = setting_of(call.handle(), &TessoraHandleExtension::copy_arguments);
    if (value != 0 && value != 1)
        tessora_trace("ERROR: uninitialized field in tshx, when calling %s\n", call.operation.name);
    return value;
}

Admission admit_by_handle(Call &call) {
    TessoraServerHandle *handle = call.handle();
    const int32 copy_switch = read_copy_switch(call);
    if (!is_valid(handle) || (copy_switch != 0 && copy_switch != 1))
        return {.refusal = TESSORA_RESULT_INVALID_HANDLE, .returns_at_once = true};
    note_operation(*handle, call.operation.name);
    if (!is_connected(*handle))
        return {.refusal = TESSORA_RESULT_CONNECTION_FAILED};
    return {.copies_arguments = copy_switch == 1};
}

TessoraResult outer_wrapper(Call &call, const Chain &chain) {
    const Trace trace(call.operation, call.handle());
    trace.enter(call.values);

    const Admission admission = call.operation.contract.admit(call);
    if (admission.returns_at_once)
        return admission.refusal;
    if (call.ticket())
        call.ticket()->server_handle = nullptr;

    TessoraResult result = admission.refusal;
    if (result == TESSORA_RESULT_OK) {
        if (goes_in_process(call))
            return call_in_process(call);
        result = run_on_worker(call, chain, admission.copies_arguments, trace);
    }

    if (call.ticket())
        trace.exit_asynchronous();
    else
        trace.exit_once(call.values, ending_of(call, result));
    return result;
}

TessoraResult nonblocking_function(const Operation &operation, const Chain &chain, void *block) {
    if (!block)
        return TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL;
    Call call(operation);
    const auto extras =
        pseudostack::unpack(SystemOwned<std::byte>(static_cast<std::byte *>(block)), call);
    const SystemOwned<char> copy_buffer(extras.copy_buffer);
    DecodedCopies copies;
    TessoraResult result =
        copy_buffer ? adopt_copy(call, copy_buffer.get(), copies) : TESSORA_RESULT_OK;

    const Trace trace(operation, call.handle(), extras.call_id);
    call.traced_above = trace || extras.call_id != 0;
    trace.enter(call.values);
    if (result == TESSORA_RESULT_OK)
        result = retry_layer(call, chain);
    trace.exit_once(call.values, ending_of(call, result));

    if (call.unanswered)
        UnansweredWatch::report(call.ticket());
    return result;
}

// The handle's settings are read in every pass, so that a change takes effect at the next one.
TessoraResult retry_while_disconnected(Call &call, Step blocking) {
    TessoraServerHandle *handle = call.handle();
    const auto start = static_cast<uint64_t>(tessora_core_time(nullptr));
    while (true) {
        if (!is_valid(handle))
            return TESSORA_RESULT_INVALID_HANDLE;
        const int32 limit = load_field(handle->timeout_seconds);
        const bool reconnect = setting_of(handle, &TessoraHandleExtension::reconnect) != 0;

        const TessoraResult result =
            is_connected(*handle) ? blocking(call) : TESSORA_RESULT_CONNECTION_FAILED;
        if (call.ticket() && nb_is_canceled(call.ticket()))
            return TESSORA_RESULT_CANCELED;
        if (result != TESSORA_RESULT_CONNECTION_FAILED || !reconnect)
            return result;

        // Unsigned, so that a clock that went back ends the loop too.
        const uint64_t elapsed = static_cast<uint64_t>(tessora_core_time(nullptr)) - start;
        if (limit > 0 && elapsed > static_cast<uint64_t>(limit))
            return result;
        sleep(retry_pause_seconds);
    }
}

TessoraResult run_physical_chain(Call &call, Call physical) {
    physical.set_ticket(nullptr);
    physical.traced_above = call.traced_above;
    const TessoraResult result = outer_wrapper(physical, physical.operation.physical_chain);
    call.unanswered = physical.unanswered;
    return result;
}

TessoraResult ask_service_then_provider(Call &call) {
    const TessoraResult result = run_physical_chain(call, call);
    if (result != TESSORA_RESULT_FUNCTION_NOT_AVAILABLE)
        return result;
    // The provider stores into the caller's outputs itself. After an answer that invites another
    // attempt, that attempt and the caller must find them as the caller passed them.
    const OutputsAsPassed as_passed(call);
    const Step own_fallback = call.operation.contract.local_fallback;
    const TessoraResult answer =
        own_fallback ? own_fallback(call) : call.operation.typed.call_provider(call);
    if (answer == TESSORA_RESULT_CONNECTION_FAILED)
        as_passed.restore();
    return answer;
}

bool goes_in_process(const Call &call) {
    return call.operation.route == Route::service && !call.ticket() &&
           load_field(call.handle()->in_process) != 0;
}

TessoraResult call_in_process(const Call &call) {
    const VexaFunction implementation = vexa_lpc_lookup(call.operation.in_process_name);
    if (!implementation)
        return TESSORA_RESULT_FUNCTION_NOT_AVAILABLE;
    return call.operation.typed.call_in_process(call, implementation);
}

} // namespace pcat
