// Memory, the clock and the version check.
#include "support.h"

#include <cstring>

void *tessora_core_malloc(size_t size) {
    return std::malloc(size);
}

void *tessora_core_calloc(size_t count, size_t size) {
    return std::calloc(count, size);
}

char *tessora_core_strdup(const char *text) {
    if (!text)
        return nullptr;
    const size_t size = std::strlen(text) + 1;
    void *copy = std::malloc(size);
    return copy ? static_cast<char *>(std::memcpy(copy, text, size)) : nullptr;
}

void tessora_core_free(void *block) {
    std::free(block);
}

int64_t tessora_core_time(int64_t *seconds) {
    const auto elapsed = lumo::Clock::now().time_since_epoch();
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    if (seconds)
        *seconds = now;
    return now;
}

// The pass phrase is the service's to judge; the core holds no copy to compare it with.
int tessora_core_check_lib_version(const char *version, const char * /*pass_phrase*/) {
    return version && std::strcmp(version, "R3.3.069") == 0;
}
