// The C face of a connection: calls, fingerprint lookups and events.
#include "handles.h"
#include "task_pool.h"

using namespace lumo;

namespace {

// An undecided lookup only costs another lookup next time, so it may not eat much of a call's time.
constexpr int32 lookup_patience_seconds = 2;

// A service can refuse a call, but its refusal cannot pass for a failure of the connection: those
// say whether the request was sent.
TessoraResult refusal(int32 status) {
    switch (status) {
    case TESSORA_RESULT_ACCESS_DENIED:
    case TESSORA_RESULT_FUNCTION_NOT_AVAILABLE:
    case TESSORA_RESULT_FUNCTION_NOT_COMPATIBLE:
    case TESSORA_RESULT_OUT_OF_MEMORY:
        return status;
    default:
        return TESSORA_RESULT_PROTOCOL_ERROR;
    }
}

Answer ask(int32 connection_id, FrameKind kind, const Greeting &greeting, std::string_view message,
           int32 timeout_seconds, const std::atomic<bool> *canceled) {
    const auto open = find_handle(connection_id);
    if (!open)
        return {TESSORA_RESULT_CONNECTION_FAILED, {}};
    Greeting::Buffer buffer;
    const std::string_view head = greeting.encode(buffer);
    if (head.empty() || message.size() > max_message_size)
        return {TESSORA_RESULT_BAD_PARAM, {}};
    return open->connection.ask({kind, head, message, deadline_in(timeout_seconds), canceled});
}

template <class Action>
TessoraResult with_handle(int32 connection_id, Action action) {
    const auto open = find_handle(connection_id);
    if (!open)
        return TESSORA_RESULT_INVALID_HANDLE;
    return without_exceptions([&] { return action(*open); });
}

} // namespace

int32 vexa_client_fingerprint_lookup(TessoraServerHandle *handle, const char *lookup_fingerprint,
                                     const char *call_fingerprint) {
    if (!handle || !lookup_fingerprint || !call_fingerprint)
        return VEXA_FINGERPRINT_UNDECIDED;
    const int32 limit = load_field(handle->timeout_seconds);
    const Task *task = TaskPool::current_task();
    const Answer answer =
        ask(handle->connection_id, FrameKind::lookup, {lookup_fingerprint, call_fingerprint, {}},
            {}, limit > 0 ? std::min(limit, lookup_patience_seconds) : lookup_patience_seconds,
            task ? &task->canceled : nullptr);
    const int32 verdict = answer.frame.header.value;
    const bool decided =
        verdict == VEXA_FINGERPRINT_MATCH || verdict == VEXA_FINGERPRINT_NOT_SERVED;
    return answer.failure == TESSORA_RESULT_OK && decided ? verdict : VEXA_FINGERPRINT_UNDECIDED;
}

int32 vexa_call(int32 connection_id, const char *operation, const char *request,
                int32 request_length, char * /*out_position*/, char **reply,
                int32 /*marshal_options*/, int32 major_version, int32 minor_version,
                int32 timeout_seconds, int32 /*call_parameter*/, int32 /*reserved*/,
                const char *interface_text, TessoraNBTicket *ticket, const char *pass_phrase) {
    if (!operation || !reply || !interface_text || !pass_phrase ||
        (!request && request_length != 0))
        return TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL;
    if (request_length < 0)
        return TESSORA_RESULT_BAD_PARAM;
    *reply = nullptr;

    Answer answer = ask(connection_id, FrameKind::call,
                        {operation, interface_text, pass_phrase, major_version, minor_version},
                        {request, static_cast<size_t>(request_length)}, timeout_seconds,
                        TaskPool::instance().cancellation_of(ticket));
    if (answer.failure != TESSORA_RESULT_OK)
        return answer.failure;
    if (answer.frame.header.value != TESSORA_RESULT_OK)
        return refusal(answer.frame.header.value);
    const std::string_view body = answer.frame.bytes();
    if (!body.empty() && !is_whole_message(body.data(), body.size()))
        return TESSORA_RESULT_PROTOCOL_ERROR;
    *reply = answer.frame.body.release();
    return TESSORA_RESULT_OK;
}

// This core fails with result codes already, so only the client's own code needs turning into one.
TessoraResult tessora_client_vexa_map_return_codes(int32 code, TessoraServerHandle * /*handle*/,
                                                   const char * /*operation*/) {
    return code == VEXA_BAD_COUNT ? TESSORA_RESULT_BAD_ARRAY_SIZE : code;
}

// The codec keeps nothing from one message to the next, so a connection has no states.
VexaConnectionState *tessora_get_fish_state_out(int32 /*connection_id*/) {
    return nullptr;
}

VexaConnectionState *tessora_get_fish_state_in(int32 /*connection_id*/) {
    return nullptr;
}

TessoraResult con_set_interest(TessoraServerHandle * /*handle*/, int32 connection_id,
                               int32 interest, int32 /*mode*/, int32 /*flags*/, int32 /*context*/) {
    return with_handle(connection_id,
                       [&](OpenHandle &open) { return open.connection.add_interest(interest); });
}

TessoraResult con_unset_interest(TessoraServerHandle * /*handle*/, int32 connection_id,
                                 int32 interest, int32 /*mode*/, int32 /*flags*/,
                                 int32 /*context*/) {
    return with_handle(connection_id,
                       [&](OpenHandle &open) { return open.connection.remove_interest(interest); });
}

TessoraResult con_add_callback(int32 connection_id, VexaEventCallback callback, void *context) {
    if (!callback)
        return TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL;
    return with_handle(connection_id, [&](OpenHandle &open) {
        const Task *task = TaskPool::current_task();
        open.dispatcher.add(callback, context, task ? task->ticket : nullptr);
        return TESSORA_RESULT_OK;
    });
}

TessoraResult con_delete_callback(int32 connection_id, VexaEventCallback callback, void *context) {
    return with_handle(connection_id, [&](OpenHandle &open) {
        return open.dispatcher.remove(callback, context) ? TESSORA_RESULT_OK
                                                         : TESSORA_RESULT_ITEM_NOT_FOUND;
    });
}
