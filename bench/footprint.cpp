// What the library costs besides time: memory at its peak, CPU at rest, allocations in process.
#include "peer.h"
#include "support/heap.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <malloc.h>
#include <sys/resource.h>

namespace pcat::bench {
namespace {

constexpr double mebibyte = 1024 * 1024;

// `field` includes its colon, as in "VmRSS:", because the file is split at white space. The number
// after it counts units of 1024 bytes. If the field is absent, the loop runs to the end of the
// file, the number cannot be read either, and `require` ends the run.
double resident_bytes(const std::string &field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    require(static_cast<bool>(status >> kibibytes), "reading the process's status");
    return kibibytes * 1024;
}

void show_peak_memory(const Peer &peer) {
    constexpr int32 count = 100000;
    const double before = resident_bytes("VmRSS:");
    const Rows rows(peer.handle(), count);
    // VmHWM is the highest value in the life of the process, so nothing larger may run before this
    // function.
    const double peak = resident_bytes("VmHWM:") - before;
    // Hands freed heap pages back to the system. Otherwise what the call used and freed would
    // count as delivered rows.
    malloc_trim(0);
    const double delivered = resident_bytes("VmRSS:") - before;
    const auto reply = static_cast<double>(reply_size(count));
    // With a peak of 300 MiB, rows of 200 and a reply of 50, the factor is (300 - 200) / 50 =
    // 2.00.
    std::printf("peak memory, 100,000 rows: the rows (%.0f MiB) + %.2f x the reply (%.0f MiB)\n",
                delivered / mebibyte, (peak - delivered) / reply, reply / mebibyte);
}

void show_idle_cost(const Peer &peer) {
    TessoraNBTicket ticket{};
    require(PCAT_getEvents(peer.handle(), nullptr, nullptr, nullptr, &ticket) == 0 &&
                nb_wait_until_listening(&ticket) == 0,
            "subscribing");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // Of all threads but this one.
    const auto usage = [] {
        // Voluntary and forced switches are added up, and this thread's own are taken off, since
        // its sleep causes some.
        rusage all{}, own{};
        getrusage(RUSAGE_THREAD, &own);
        getrusage(RUSAGE_SELF, &all);
        return std::pair(all.ru_nvcsw + all.ru_nivcsw - own.ru_nvcsw - own.ru_nivcsw, std::clock());
    };
    const auto [switches_before, cpu_before] = usage();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const auto [switches, cpu] = usage();
    std::printf("idle for 2 s with a subscription: %ld wake-ups, %.1f ms of CPU\n",
                switches - switches_before,
                1e3 * static_cast<double>(cpu - cpu_before) / CLOCKS_PER_SEC);

    // The cancel comes first, or the wait would last as long as the subscription.
    nb_cancel(&ticket);
    nb_wait_check_progress_and_destroy(&ticket, nullptr, nullptr, nullptr);
}

void show_in_process_allocations(const Peer &peer) {
    // The plus sign makes the lambda a plain function pointer; reinterpret_cast cannot convert a
    // closure.
    const auto implementation = +[](int32 /*MID*/) -> TessoraResult { return TESSORA_RESULT_OK; };
    vexa_lpc_register("vexa_actual_PCAT_clearJobAssociations",
                      reinterpret_cast<VexaFunction>(implementation));
    // Stays set on this handle, so measurements that need the service have to come earlier.
    tessora_set_in_process(peer.handle(), 1);
    const size_t before = test::heap::allocations();
    for (int i = 0; i < 1000; ++i)
        require(PCAT_clearJobAssociations(peer.handle(), i, nullptr) == 0, "an in-process call");
    std::printf("1,000 in-process calls: %zu allocations\n\n", test::heap::allocations() - before);
}

} // namespace
} // namespace pcat::bench

int main() {
    using namespace pcat::bench;
    const Peer peer;
    show_peak_memory(peer);
    show_idle_cost(peer);
    show_in_process_allocations(peer);
}
