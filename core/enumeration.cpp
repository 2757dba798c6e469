#include "core/enumeration.h"

#include "core/trace.h"

namespace pcat {

char *look_up(std::span<const Enumerator> table, int32 value, const char *Enumerator::*text) {
    for (const Enumerator &each : table) {
        if (each.value == value)
            return const_cast<char *>(each.*text); // the C interface has no const
    }
    return nullptr;
}

char *traced_lookup(const char *name, const Kind &kind, int32 value, char *(*lookup)(int32)) {
    const std::array parameters{Parameter{&kind, "enum_value"}};
    const Prototype prototype{name, parameters, Returns::text};
    const std::array values{Value::of(value)};

    const Trace trace(prototype, nullptr);
    trace.enter(values);
    char *text = lookup(value);
    trace.exit(values, {Value::of(text)});
    return text;
}

} // namespace pcat
