/*
 * Writes the timestamped ENTER and EXIT records of a call. A Trace copies the dumpfile name when
 * it is built, and without one its methods return at once. Otherwise each method builds a Record,
 * which takes the mutex, opens the stream and writes the heading; the method prints through out(),
 * and the Record's destructor closes and unlocks.
 */
#include "core/trace.h"

#include "core/elements.h"
#include "core/handle.h"
#include "core/trace_parameters.h"

#include <pcat/enums.h>

#include <sys/time.h>

namespace pcat {
namespace {

int multios_gettimeofday(timeval *time, void *zone) {
    return gettimeofday(time, zone);
}

// A handle's extension decides for its calls, even if it names no dumpfile.
CoreOwned<char> copy_dumpfile_name(TessoraServerHandle *handle) {
    TessoraHandleExtension *extension = extension_of(handle);
    return CoreOwned<char>(tessora_core_strdup(extension ? load_field(extension->dumpfile)
                                                         : vexa_tessora_global_get_dumpfile()));
}

// Needs a name that ends in NUL, since its data() goes straight to fopen. Files are opened for
// appending, because each record opens and closes the file anew.
std::FILE *open_dumpfile(std::string_view name) {
    if (name == "-" || name == "stdout")
        return stdout;
    if (name == "stderr")
        return stderr;
    return std::fopen(name.data(), "a");
}

void print_returned(std::FILE *out, Returns returns, const Value &returned) {
    if (returns == Returns::result) {
        const auto result = returned.as<TessoraResult>();
        std::fputs("  TessoraResult return_value  (OUT)\n    return_value = ", out);
        elements::print_named(out, result,
                              vexa_blocking_vexaPRIV_pcat_enum_TessoraResult_get_name(result));
        std::fputc('\n', out);
    } else if (returns == Returns::text) {
        std::fputs("  char *return_value  (OUT)\n    return_value = ", out);
        // Gets the address of the stored pointer, not the text itself.
        elements::print_string(out, returned.address());
        std::fputc('\n', out);
    }
}

} // namespace

// Holds the dumpfile mutex and the open stream from the timestamp to the closing empty line.
class Trace::Record {
public:
    // The mutex comes before the open, so that records of different threads do not mix. If the
    // open fails, the mutex stays held and the destructor still gives it back, so the early return
    // must not.
    Record(const Trace &trace, const char *opening, const char *moment) {
        tessora_core_take_dumpfile_mutex();
        out_ = open_dumpfile(trace.dumpfile_.get());
        if (!out_) {
            std::fprintf(stderr, "VEXADUMP[%s] : ERROR opening dumpfile\n", trace.dumpfile_.get());
            return;
        }
        timeval now{};
        multios_gettimeofday(&now, nullptr);
        // The microseconds are padded to six digits: 42 of them print as .000042, not as .42.
        std::fprintf(out_, "T=%ld.%06ld\n%s%s  // <-- %s %s (call id %d)\n", long{now.tv_sec},
                     long{now.tv_usec}, trace.traced_.name, opening, moment,
                     trace.nonblocking_ ? "nonblocking function" : "outer wrapper", trace.call_id_);
    }
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

    // The standard streams belong to the whole process and stay open. The mutex goes last, so that
    // a file is flushed and closed before the next record starts.
    ~Record() {
        if (out_) {
            std::fputc('\n', out_);
            if (out_ != stdout && out_ != stderr)
                std::fclose(out_);
        }
        tessora_core_give_dumpfile_mutex();
    }

    // NULL if the record is lost.
    [[nodiscard]] std::FILE *out() const { return out_; }

private:
    std::FILE *out_;
};

// The call id depends on dumpfile_, which must therefore stay declared before call_id_. Without a
// dumpfile no id is drawn.
Trace::Trace(const Prototype &traced, TessoraServerHandle *handle)
    : traced_(traced), dumpfile_(copy_dumpfile_name(handle)),
      call_id_(dumpfile_ ? tessora_core_get_dumpfile_counter() : 0), nonblocking_(false) {}

Trace::Trace(const Prototype &traced, TessoraServerHandle *handle, int32 call_id)
    : traced_(traced), dumpfile_(copy_dumpfile_name(handle)), call_id_(call_id),
      nonblocking_(true) {}

void Trace::enter(std::span<const Value> values) const {
    if (!dumpfile_)
        return;
    const Record record(*this, nonblocking_ ? "()" : "(", "ENTER");
    if (record.out() && !nonblocking_)
        print_parameters(record.out(), traced_, values, Moment::enter);
}

void Trace::exit_once(std::span<const Value> values, const Ending &ending) const {
    if (!dumpfile_)
        return;
    // Getting our own id back means that the parameters were already shown. This has to be settled
    // before a Record is built, since exit() builds its own and the mutex would be taken twice.
    if (tessora_core_set_dumpfile_exit_flag(call_id_, call_id_) != call_id_)
        return exit(values, ending);
    const Record record(*this, "(", "EXIT");
    if (record.out())
        std::fprintf(record.out(), "  /* EXIT parameters already dumped for call id %d */\n) ;\n",
                     call_id_);
}

void Trace::exit(std::span<const Value> values, const Ending &ending) const {
    if (!dumpfile_)
        return;
    const Record record(*this, "(", "EXIT");
    if (!record.out())
        return;
    print_parameters(record.out(), traced_, values,
                     ending.outputs_set ? Moment::exit : Moment::exit_without_outputs);
    print_returned(record.out(), traced_.returns, ending.returned);
}

void Trace::exit_asynchronous() const {
    if (!dumpfile_)
        return;
    const Record record(*this, "(", "EXIT");
    if (record.out())
        std::fputs(
            "  /* EXIT parameters may not be initialized yet for this call which is asynchronous */\n) ;\n",
            record.out());
}

} // namespace pcat
