/* What an application without CoreFoundation does before it uses the data provider. */
#include <corefoundation.h>

#include <stdlib.h>
#include <string.h>

int main(void) {
    const char *wanted = "org.example.consumer";
    if (cf_set_main_bundle_identifier(wanted) != 0)
        return EXIT_FAILURE;
    CFStringRef identifier = CFBundleGetIdentifier(CFBundleGetMainBundle());
    return identifier && strcmp(identifier, wanted) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
