/* lumo10: string lists and a second set of allocation functions.
 *
 * A stand-in for the print server's library of that name. It works on the heap of malloc() and
 * free(), as lumocore does, so either can release what the other allocated. */
#ifndef LUMO10_H
#define LUMO10_H

#include <stddef.h>
#include <stdint.h>

#define LUMO10_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Releases the first `count` strings of a list, and then the list. The list and its entries may
 * be NULL, and the count 0 or less. */
LUMO10_API void freeStringList(char **list, int32_t count);
LUMO10_API void vexa_blocking_freeStringList(char **list, int32_t count);

LUMO10_API void *tessora_calloc(size_t count, size_t size);
LUMO10_API void tessora_free(void *block);

#ifdef __cplusplus
}
#endif

#endif
