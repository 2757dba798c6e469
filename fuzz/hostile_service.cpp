// A service that says whatever the fuzzer likes, over a real socket and with the trace on.
//
// The first byte of an input says what the rest is:
//   0xFF   the raw stream that answers a call
//   0xFE   an event: a size byte, a body of that size, then the reply to the fetch that it causes
//   else   the values of the reply to the sample operation with that number
#include "support/channel.h"
#include "support/sample_call.h"
#include "support/scratch_directory.h"

#include <pcat_settings.h>
#include <service.h>

namespace {

using namespace pcat::test;

void require(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

std::string as_message(std::string_view values) {
    return Wire().i32(static_cast<int32>(values.size() + 4)).values() + std::string(values);
}

std::string as_event(int32 interest, std::string_view body) {
    const auto size = static_cast<uint32_t>(body.size());
    const auto header = lumo::FrameHeader{lumo::FrameKind::event, interest, 0, size}.encode();
    return std::string(header.begin(), header.end()) + std::string(body);
}

// An application with all three subscriptions open, which copies and releases every event.
class Application {
public:
    explicit Application(const std::string &socket_path) {
        require(tessora_open(socket_path.c_str(), &handle) == 0, "the handle opens");
        tessora_set_dumpfile(handle, "/dev/null");
        tessora_set_timeout(handle, 0); // so that a hang shows as one
        subscribe<PCAT_duplicatePCATevent, PCAT_freePCATevent>(PCAT_getEvents, tickets_[0]);
        subscribe<PCAT_duplicatePCATTrayEvent, PCAT_freePCATTrayEvent>(PCAT_getTrayEvents,
                                                                       tickets_[1]);
        subscribe<PCAT_duplicatePCATTrayInfoEvent, PCAT_freePCATTrayInfoEvent>(
            PCAT_getPCATTrayInfoEvents, tickets_[2]);
    }
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    ~Application() {
        tessora_close(handle);
        for (TessoraNBTicket &ticket : tickets_)
            nb_wait_check_progress_and_destroy(&ticket, nullptr, nullptr, nullptr);
    }

    TessoraServerHandle *handle = nullptr;

private:
    template <auto duplicate, auto release_copy, class Event>
    void subscribe(TessoraResult (*operation)(TessoraServerHandle *, char *,
                                              void (*)(Event *, void *), void *, TessoraNBTicket *),
                   TessoraNBTicket &ticket) {
        const auto receive = [](Event *event, void *) {
            Event *copy = nullptr;
            duplicate(&copy, event);
            release_copy(copy);
        };
        operation(handle, text("en"), receive, nullptr, &ticket);
        require(nb_wait_until_listening(&ticket) == 0, "the subscription starts");
    }

    std::array<TessoraNBTicket, 3> tickets_{};
};

class Rig {
public:
    Rig() {
        vexa_tessora_global_set_dumpfile("/dev/null");
        // Messages are delivered in order, so one of this interest shows that all others are
        // through.
        const int32 connection = application_.handle->connection_id;
        con_set_interest(application_.handle, connection, marker_interest, 1, 0, 0);
        con_add_callback(
            connection,
            [](const void *message, void *signal) {
                if (static_cast<const VexaEventMessage *>(message)->interest == marker_interest)
                    static_cast<Signal *>(signal)->raise();
            },
            &marker_seen_);
    }

    void try_reply(const SampleOperation &operation, std::string_view values) {
        // If a converting query is not available, the rest of the input answers its fallback.
        reply_to("PCAT_getAllTrayInfoEx", values.substr(std::min<size_t>(values.size(), 4)));
        reply_to(operation.name, values);
        SampleCall call = operation.make();
        if (call.invoke(application_.handle) != TESSORA_RESULT_OK || !call.returns_result())
            return;
        const bool may_look_unset = values.find(unset_byte) != std::string_view::npos;
        require(may_look_unset || !call.any_output_unset(), "success sets every output");
        static_cast<void>(call.delivered()); // reads all that the counts promise
    }

    void try_event(std::string_view input) {
        const size_t size = input.empty() ? 0 : static_cast<uint8_t>(input[0]);
        input.remove_prefix(std::min<size_t>(input.size(), 1));
        const std::string_view body = input.substr(0, size);
        for (const char *fetch : {"PCAT_getPCValues", "PCAT_getTrayInfoEx", "PCAT_getPCATTrayInfo"})
            reply_to(fetch, input.substr(body.size()));

        const std::string events = as_event(79000, body) + as_event(79001, body) +
                                   as_event(marker_interest, Wire().i32(0).i32(0).values());
        service_.handle("PCAT_resetDefault", [events](const lumo::IncomingCall &call) {
            call.send_unframed(events);
            call.reply({});
        });
        PCAT_resetDefault(application_.handle, nullptr);
        marker_seen_.wait();
    }

    // On a connection of its own, whose first call has the id 1 since it needs no lookup.
    void try_stream(std::string_view stream) {
        service_.handle("PCAT_query_api_version", [bytes = std::string(stream)](const auto &call) {
            call.send_unframed(bytes);
            call.hang_up();
        });
        const Application victim(socket_path_);
        sample_operation("PCAT_query_api_version").make().invoke(victim.handle);
    }

private:
    static constexpr int32 marker_interest = 1;

    void reply_to(const std::string &operation, std::string_view values) {
        service_.handle(operation,
                        [reply = as_message(values)](const auto &call) { call.reply(reply); });
    }

    const ScratchDirectory scratch_;
    const std::string socket_path_ = scratch_ / "socket";
    lumo::Service service_{socket_path_, PCAT_PASS_PHRASE};
    Signal marker_seen_;
    Application application_{socket_path_};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const auto &operations = sample_operations();
    static Rig rig;
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (data[0] == 0xFF)
        rig.try_stream(rest);
    else if (data[0] == 0xFE)
        rig.try_event(rest);
    else
        rig.try_reply(operations[data[0] % operations.size()], rest);
    return 0;
}
