/* The host application's identity, for systems that have no CoreFoundation. */
#ifndef COREFOUNDATION_STAND_IN_H
#define COREFOUNDATION_STAND_IN_H

#define COREFOUNDATION_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Gives the main bundle an identifier, or with NULL takes it away; it starts without one.
 * Returns 0, or -1 if there is no memory for a copy. */
COREFOUNDATION_API int cf_set_main_bundle_identifier(const char *identifier);

typedef struct CFBundleStandIn *CFBundleRef;

/* Strings are plain C strings here. */
typedef const char *CFStringRef;
#define CFSTR(literal) ("" literal)

enum { kCFCompareCaseInsensitive = 1 };
enum { kCFCompareLessThan = -1, kCFCompareEqualTo = 0, kCFCompareGreaterThan = 1 };

COREFOUNDATION_API CFBundleRef CFBundleGetMainBundle(void);

/* NULL if the bundle has none. The text stays valid for the life of the process. */
COREFOUNDATION_API CFStringRef CFBundleGetIdentifier(CFBundleRef bundle);

/* Case is that of ASCII, whatever the locale. */
COREFOUNDATION_API long CFStringCompare(CFStringRef first, CFStringRef second,
                                        unsigned long options);

#ifdef __cplusplus
}
#endif

#endif
