#include <lumo10.h>

#include <cstdlib>

void freeStringList(char **list, int32_t count) {
    vexa_blocking_freeStringList(list, count);
}

void vexa_blocking_freeStringList(char **list, int32_t count) {
    if (!list)
        return;
    for (int32_t i = 0; i < count; ++i)
        std::free(list[i]);
    std::free(list);
}

void *tessora_calloc(size_t count, size_t size) {
    return std::calloc(count, size);
}

void tessora_free(void *block) {
    std::free(block);
}
