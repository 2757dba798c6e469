// The remote blocking layer: one request, and its reply.
#include "core/frame.h"
#include "core/handle.h"
#include "core/marshal.h"
#include "core/memory.h"
#include "core/reply.h"

#include <pcat_settings.h>

namespace pcat {
namespace {

// What the service has said of the operation's interface. The first decided answer is final, for
// every handle of the process.
int32 fingerprint_state(const Call &call) {
    const Contract &contract = call.operation.contract;
    std::atomic<int32> &shared = *call.operation.fingerprint;
    int32 state = shared;
    if (state != fingerprint_not_looked_up || !contract.lookup_fingerprint)
        return state;

    const int32 answer = vexa_client_fingerprint_lookup(call.handle(), contract.lookup_fingerprint,
                                                        contract.call_fingerprint);
    if (answer == VEXA_FINGERPRINT_UNDECIDED || shared.compare_exchange_strong(state, answer))
        return answer;
    return state;
}

// Returns the code of vexa_call, or the negative code of what came before it.
int32 send_request(const Call &call, CodecSettings settings, const char *interface_text,
                   CoreOwned<char> &reply) {
    char *message = nullptr;
    const int32 length = call.operation.typed.encode(call, settings, &message);
    const CoreOwned<char> request(message);
    if (length < 0)
        return length;
    if (has_negative_count(call))
        return VEXA_BAD_COUNT;

    TessoraServerHandle *handle = call.handle();
    char *out_position = settings.state ? settings.state->buffer + settings.state->offset : nullptr;
    char *answer = nullptr;
    const int32 code =
        vexa_call(load_field(handle->connection_id), call.operation.name, request.get(), length,
                  out_position, &answer, settings.options, interface_major_version,
                  interface_minor_version, load_field(handle->timeout_seconds),
                  setting_of(handle, &TessoraHandleExtension::call_parameter), 0, interface_text,
                  call.ticket(), PCAT_PASS_PHRASE);
    reply.reset(answer);
    return code;
}

} // namespace

TessoraResult call_service(Call &call) {
    TessoraServerHandle *handle = call.handle();
    if (!handle)
        return TESSORA_RESULT_INVALID_HANDLE;
    const int32 options = load_field(handle->marshal_options);
    const int32 context = load_field(handle->marshal_context);
    const int32 connection_id = load_field(handle->connection_id);
    const CodecSettings encoding{options, context, tessora_get_fish_state_out(connection_id)};
    const CodecSettings decoding{options, context, tessora_get_fish_state_in(connection_id)};

    const int32 fingerprint = fingerprint_state(call);
    if (fingerprint == VEXA_FINGERPRINT_NOT_SERVED)
        return TESSORA_RESULT_FUNCTION_NOT_COMPATIBLE;
    // These two are for those who call this layer directly; the outer wrapper has seen to both.
    if (goes_in_process(call))
        return call_in_process(call);
    if (lacks_required_pointer(call))
        return TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL;

    const char *interface_text =
        fingerprint == VEXA_FINGERPRINT_MATCH ? "match" : call.operation.contract.call_fingerprint;
    CoreOwned<char> reply;
    const int32 code = send_request(call, encoding, interface_text, reply);
    if (code < 0)
        return tessora_client_vexa_map_return_codes(code, handle, call.operation.name);
    call.unanswered = !reply;
    return reply ? deliver_reply(call, decoding, reply.get()) : TESSORA_RESULT_OK;
}

} // namespace pcat
