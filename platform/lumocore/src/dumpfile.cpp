// The settings and the shared state behind the client libraries' traces.
#include "support.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <mutex>
#include <set>
#include <string>

namespace lumo {
namespace {

// A reader copies a dumpfile name some time after fetching the pointer, with no lock held. So
// each distinct name is kept for good.
class DumpfileNames {
public:
    const char *keep(const char *name) {
        const std::scoped_lock lock(mutex_);
        return names_.emplace(name).first->c_str();
    }

private:
    std::mutex mutex_;
    std::set<std::string> names_;
};

TessoraResult set_dumpfile(const char *&setting, const char *name) {
    return without_exceptions([&] {
        store_field(setting, name ? immortal<DumpfileNames>().keep(name) : nullptr);
        return TESSORA_RESULT_OK;
    });
}

constinit const char *global_dumpfile = nullptr;
constinit std::mutex dumpfile_mutex;
constinit std::atomic<uint32_t> calls_traced{0};

// The call ids that have been asked about, plus one, each at its own value modulo the size. The
// two questions about one call follow each other closely, so old ids can be overwritten.
constinit std::array<std::atomic<uint32_t>, 16384> exits_dumped{};

} // namespace
} // namespace lumo

using namespace lumo;

TessoraResult tessora_set_dumpfile(TessoraServerHandle *handle, const char *name) {
    TessoraHandleExtension *tshx = tessora_get_tshx(handle);
    return tshx ? set_dumpfile(tshx->dumpfile, name) : TESSORA_RESULT_INVALID_HANDLE;
}

TessoraResult vexa_tessora_global_set_dumpfile(const char *name) {
    return set_dumpfile(global_dumpfile, name);
}

const char *vexa_tessora_global_get_dumpfile() {
    return load_field(global_dumpfile);
}

int32 tessora_core_get_dumpfile_counter() {
    return static_cast<int32>(calls_traced++ % std::numeric_limits<int32>::max()) + 1;
}

void tessora_core_take_dumpfile_mutex() {
    dumpfile_mutex.lock();
}

void tessora_core_give_dumpfile_mutex() {
    dumpfile_mutex.unlock();
}

int32 tessora_core_set_dumpfile_exit_flag(int32 call_id, int32 flag) {
    const uint32_t mark = static_cast<uint32_t>(call_id) + 1;
    return exits_dumped[mark % exits_dumped.size()].exchange(mark) == mark ? flag : -1;
}

void tessora_trace(const char *format, ...) {
    va_list values;
    va_start(values, format);
    std::vfprintf(stderr, format, values);
    va_end(values);
}

char tessora_printable_char(int byte) {
    return byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '.';
}
