// The library against the least that its work could cost. The repetitions of all benchmarks run in
// random order, and each figure is a ratio of medians.
#include "peer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <map>
#include <thread>

namespace pcat::bench {
namespace {

// Set in main before any benchmark runs. The work functions are plain pointers without captures,
// so they reach the peer through this.
const Peer *peer = nullptr;

void small_floor() {
    std::array<char, small_size> answer{};
    peer->exchange(0, answer);
}

void small_call() {
    char *value = nullptr;
    require(PCAT_getPCValue(peer->handle(), test::text("en"), 101, test::text("name"), &value,
                            nullptr) == TESSORA_RESULT_OK,
            "PCAT_getPCValue");
    // The release belongs to the measured work, as the caller of each call has to do it.
    tessora_core_free(value);
}

void back_to_back(benchmark::State &state, void (*work)()) {
    while (state.KeepRunning())
        work();
}

void on_one_cpu(benchmark::State &state, void (*work)()) {
    // Happens before the first KeepRunning, which starts the clock, so the walk over the threads
    // is not timed.
    peer->pin(true);
    back_to_back(state, work);
    peer->pin(false);
}

void after_idleness(benchmark::State &state, void (*work)()) {
    while (state.KeepRunning()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto start = std::chrono::steady_clock::now();
        work();
        // The sleep lies outside the measured span. The value counts because the benchmark is
        // registered with UseManualTime.
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// As many bytes into a buffer that is already there, then one malloc, copy and free for each of
// the strings and rows. A row's name is one more string.
void bulk_floor(int32 count, std::vector<char> &bytes, char ***rows) {
    // 40 cells and the name make 41 strings, so each row costs 42 allocations with its array of
    // pointers.
    constexpr int32 strings = columns + 1;
    peer->exchange(count, bytes);
    const char *next = bytes.data();
    for (char **&row : std::span(rows, static_cast<size_t>(count))) {
        row = static_cast<char **>(std::malloc(strings * sizeof(char *)));
        // Advances 16 bytes per string, 656 per row. It starts at the very front of the reply and
        // copies whatever lies there, since the amount matters and not the text.
        for (int32 i = 0; i < strings; ++i, next += cell_size + 4) {
            row[i] = static_cast<char *>(std::malloc(cell_size + 1));
            std::memcpy(row[i], next, cell_size);
            row[i][cell_size] = '\0';
        }
    }
    // Without these two the compiler could drop the copies, as nothing reads them.
    benchmark::DoNotOptimize(rows);
    benchmark::ClobberMemory();
    // Frees in a second pass, so that all rows are alive at once, as they are in a `Rows`.
    for (char **row : std::span(rows, static_cast<size_t>(count))) {
        for (int32 i = 0; i < strings; ++i)
            std::free(row[i]);
        std::free(row);
    }
}

// The first round only grows the heap, which would otherwise be charged to whoever runs after a
// smaller benchmark.
template <class Work>
void once_warm(benchmark::State &state, Work work) {
    work();
    while (state.KeepRunning())
        work();
}

void floor_rows(benchmark::State &state, int32 count) {
    // Both buffers are made outside the timed loop and reused by each round.
    std::vector<char> bytes(reply_size(count));
    std::vector<char **> rows(static_cast<size_t>(count));
    once_warm(state, [&] { bulk_floor(count, bytes, rows.data()); });
}

// The floor, plus the one thing more that the interface demands: a new array of rows each time.
void floor_rows_in_new_array(benchmark::State &state, int32 count) {
    std::vector<char> bytes(reply_size(count));
    once_warm(state, [&] {
        // Used as an array of pointers but sized for PC_DisplayRow, which is large enough because
        // that record itself holds a pointer.
        void *rows = std::malloc(static_cast<size_t>(count) * sizeof(PC_DisplayRow));
        bulk_floor(count, bytes, static_cast<char ***>(rows));
        std::free(rows);
    });
}

void library_rows(benchmark::State &state, int32 count) {
    // The object dies at the end of each round, so the release is timed here as it is in the
    // floor.
    once_warm(state, [&] { const Rows rows(peer->handle(), count); });
}

template <class... Arguments>
benchmark::internal::Benchmark *add(const std::string &name, Arguments... arguments) {
    // The extra arguments are passed to the function after its state. The unit set here is the one
    // in which Medians receives its times.
    return benchmark::RegisterBenchmark(name.c_str(), arguments...)->Unit(benchmark::kMicrosecond);
}

void add_benchmarks() {
    // Names have the form work/who, such as "idle/pcat"; print_ratio puts them together again, so
    // both must change together. Real time is used because most of a call may be spent waiting for
    // the other process, which this thread's CPU time would miss.
    for (const auto &[who, work] :
         {std::pair("floor", &small_floor), std::pair("pcat", &small_call)}) {
        add(std::string("small/") + who, back_to_back, work)->UseRealTime();
        add(std::string("one CPU/") + who, on_one_cpu, work)->UseRealTime();
        // The count is fixed because the sleeps do not enter the manual time. At 20 us a call,
        // filling 0.2 s would take 10,000 rounds, and thus 10 s of sleep.
        add(std::string("idle/") + who, after_idleness, work)->UseManualTime()->Iterations(100);
    }
    add("8 threads/pcat", back_to_back, small_call)->UseRealTime()->Threads(8);
    for (const int32 count : {1000, 10000, 100000}) {
        add("rows " + std::to_string(count) + "/floor", floor_rows, count)->UseRealTime();
        add("rows " + std::to_string(count) + "/pcat", library_rows, count)->UseRealTime();
    }
    add("rows 10000/floor+array", floor_rows_in_new_array, 10000)->UseRealTime();
}

class Medians : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context & /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            // Single repetitions have no aggregate name and are passed over. With one repetition
            // there is no median, and the figures come out as nan. `function_name` lacks suffixes
            // such as "/real_time", so the keys equal the registered names.
            if (run.aggregate_name == "median")
                microseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        for (const auto &[name, time] : microseconds_)
            std::printf("%-24s %12.2f us\n", name.c_str(), time);
        // Times are in microseconds: a median of 20 us gives 1e6 / 20 = 50,000 calls per second.
        std::printf("\ncalls per second on one handle: %.0f with 1 thread, %.0f with 8\n",
                    1e6 / of("small/pcat"), 1e6 / of("8 threads/pcat"));
        // Divided by 100 because there are 100 times the rows. 60,000 us against 500 us is 120
        // times the time, thus 1.20 x per row.
        std::printf("cost per row, 100,000 rows against 1,000: %.2f x (the floor's: %.2f x)\n",
                    of("rows 100000/pcat") / of("rows 1000/pcat") / 100,
                    of("rows 100000/floor") / of("rows 1000/floor") / 100);
        std::printf("bulk, against a floor that also allocates the array of rows: %.2f x\n",
                    of("rows 10000/pcat") / of("rows 10000/floor+array"));
        print_ratio("small, after 1 ms idle", "idle");
        print_ratio("small", "small");
        print_ratio("small, one CPU", "one CPU");
        print_ratio("bulk", "rows 10000");
    }

private:
    // Not a number if a filter left the benchmark out.
    double of(const std::string &name) const {
        const auto found = microseconds_.find(name);
        return found == microseconds_.end() ? std::numeric_limits<double>::quiet_NaN()
                                            : found->second;
    }

    void print_ratio(const char *label, const std::string &work) const {
        // A missing side makes the quotient nan, so a filtered run still prints its other figures.
        std::printf("%s: %.2f x floor\n", label, of(work + "/pcat") / of(work + "/floor"));
    }

    std::map<std::string, double> microseconds_;
};

} // namespace
} // namespace pcat::bench

int main(int argc, char **argv) {
    using namespace pcat::bench;
    // Comes before the library is set up, because it forks and the process must not have threads
    // yet.
    const Peer other_process;
    peer = &other_process;

    std::vector<char *> options{argv[0], pcat::test::text("--benchmark_repetitions=15"),
                                pcat::test::text("--benchmark_min_time=0.2"),
                                pcat::test::text("--benchmark_enable_random_interleaving=true")};
    // The user's arguments follow the defaults, and the last setting of a flag wins, so each
    // default can be overridden.
    options.insert(options.end(), argv + 1, argv + argc);
    int count = static_cast<int>(options.size());
    benchmark::Initialize(&count, options.data());

    add_benchmarks();
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();
}
