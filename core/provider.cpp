#include "core/provider.h"

#include <pcat_settings.h>

#include <array>
#include <mutex>

#include <dlfcn.h>

#ifdef __APPLE__
#include <CoreFoundation/CoreFoundation.h>
#else
#include <corefoundation.h>
#endif

namespace pcat {
namespace {

#define PCAT_SLOT_ADDRESS(symbol) &fp##symbol,
constexpr std::array slots{PCAT_PROVIDER_ENTRY_POINTS(PCAT_SLOT_ADDRESS)};

constinit std::mutex loader_mutex;
constinit void *dorvik_dylib = nullptr; // never closed
constinit bool do_not_load = false;     // opening is tried once

void *load_dorvik_dylib() {
    CFBundleRef bundle = CFBundleGetMainBundle();
    CFStringRef identifier = bundle ? CFBundleGetIdentifier(bundle) : nullptr;
    if (!identifier || CFStringCompare(identifier, CFSTR(PCAT_PROVIDER_HOST_ID),
                                       kCFCompareCaseInsensitive) != kCFCompareEqualTo)
        return nullptr;
    return dlopen(PCAT_PROVIDER_PATH, RTLD_LAZY);
}

VexaFunction load_pc_functions(const char *symbol) {
    if (!dorvik_dylib && !do_not_load) {
        dorvik_dylib = load_dorvik_dylib();
        do_not_load = !dorvik_dylib;
    }
    return do_not_load ? nullptr : reinterpret_cast<VexaFunction>(dlsym(dorvik_dylib, symbol));
}

} // namespace

void pcat_init() {
    const std::scoped_lock lock(loader_mutex);
    for (ProviderSlot *slot : slots) {
        // Editing an engine's media is left to the service, whatever the provider exports.
        if (!slot->entry_point && slot != &fpPC_H_EditMediaInEng)
            slot->entry_point = load_pc_functions(slot->symbol);
    }
}

} // namespace pcat
