// The register of in-process implementations.
#include "support.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace {

struct Implementations {
    std::mutex mutex;
    std::map<std::string, VexaFunction, std::less<>> by_name;
};

} // namespace

TessoraResult vexa_lpc_register(const char *name, VexaFunction function) {
    if (!name)
        return TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL;
    return lumo::without_exceptions([&] {
        auto &all = lumo::immortal<Implementations>();
        const std::scoped_lock lock(all.mutex);
        all.by_name[name] = function;
        return TESSORA_RESULT_OK;
    });
}

VexaFunction vexa_lpc_lookup(const char *name) {
    if (!name)
        return nullptr;
    auto &all = lumo::immortal<Implementations>();
    const std::scoped_lock lock(all.mutex);
    const auto found = all.by_name.find(std::string_view(name));
    return found == all.by_name.end() ? nullptr : found->second;
}
