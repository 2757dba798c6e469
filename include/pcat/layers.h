/* The layers below each operation. They are exported for code that builds on the library's frame;
 * an application has no need of them. Each takes the parameters of its operation, except that a
 * nonblocking function takes over an argument block. */
#ifndef PCAT_LAYERS_H
#define PCAT_LAYERS_H

/* A copy or a release: its untraced body, and a retry layer that calls that once. The body of a
 * tray event release frees what the record holds, not the record. */
#define PCAT_DECLARE_LOCAL_LAYERS(name) \
    PCAT_API __typeof__(name) vexa_retry_vexa_blocking_##name; \
    PCAT_API __typeof__(name) vexa_blocking_##name

/* What runs on a worker: the nonblocking function, the retry layer and the blocking layer. */
#define PCAT_DECLARE_LAYERS(name) \
    PCAT_API int32 vexa_nonblocking_##name(void *block); \
    PCAT_DECLARE_LOCAL_LAYERS(name)

/* Those, and the physical chain: four more layers that ask the service alone. */
#define PCAT_DECLARE_FALLBACK_LAYERS(name) \
    PCAT_DECLARE_LAYERS(name); \
    PCAT_API __typeof__(name) vexa_physical_##name; \
    PCAT_API int32 vexa_physical_vexa_nonblocking_##name(void *block); \
    PCAT_API __typeof__(name) vexa_physical_vexa_retry_vexa_blocking_##name; \
    PCAT_API __typeof__(name) vexa_physical_vexa_blocking_##name

/* Those, and the function to which the core hands the connection's messages. */
#define PCAT_DECLARE_SUBSCRIPTION_LAYERS(name) \
    PCAT_DECLARE_LAYERS(name); \
    PCAT_API void vexa_callback_##name(const void *message, void *context)

/* The untraced lookups of an enumeration. */
#define PCAT_DECLARE_ENUMERATION_LAYERS(Enum) \
    PCAT_DECLARE_LOCAL_LAYERS(vexa_enum_##Enum##_get_name); \
    PCAT_DECLARE_LOCAL_LAYERS(vexa_enum_##Enum##_get_description); \
    PCAT_API char *vexa_blocking_vexaPRIV_pcat_enum_##Enum##_get_name(Enum enum_value)

#endif
