#include <corefoundation.h>

#include <atomic>
#include <new>
#include <string>

struct CFBundleStandIn {
    // Another thread may still be reading an earlier identifier, so each keeps the one before it.
    struct Identifier {
        bool present;
        std::string text;
        const Identifier *earlier;
    };

    std::atomic<const Identifier *> identifier;
};

namespace {

constinit CFBundleStandIn main_bundle{nullptr};

int rank(char letter, bool ignore_case) {
    const int value = static_cast<unsigned char>(letter);
    return ignore_case && value >= 'A' && value <= 'Z' ? value - 'A' + 'a' : value;
}

} // namespace

int cf_set_main_bundle_identifier(const char *identifier) {
    try {
        auto *latest = new CFBundleStandIn::Identifier{identifier != nullptr,
                                                       identifier ? identifier : "", nullptr};
        while (!main_bundle.identifier.compare_exchange_weak(latest->earlier, latest)) {
        }
        return 0;
    } catch (const std::bad_alloc &) {
        return -1;
    }
}

CFBundleRef CFBundleGetMainBundle() {
    return &main_bundle;
}

CFStringRef CFBundleGetIdentifier(CFBundleRef bundle) {
    const auto *identifier = bundle ? bundle->identifier.load() : nullptr;
    return identifier && identifier->present ? identifier->text.c_str() : nullptr;
}

long CFStringCompare(CFStringRef first, CFStringRef second, unsigned long options) {
    const bool ignore_case = (options & kCFCompareCaseInsensitive) != 0;
    for (;; ++first, ++second) {
        const int difference = rank(*first, ignore_case) - rank(*second, ignore_case);
        if (difference != 0)
            return difference < 0 ? kCFCompareLessThan : kCFCompareGreaterThan;
        if (*first == '\0')
            return kCFCompareEqualTo;
    }
}
