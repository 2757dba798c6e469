// The seven exported functions of an enumeration.
#pragma once

#include "core/kinds.h"

namespace pcat {

struct Enumerator {
    int32 value;
    const char *name;
    const char *description;
};

// NULL for a value that is not in the table.
char *look_up(std::span<const Enumerator> table, int32 value, const char *Enumerator::*text);

// Runs `lookup` between an ENTER and an EXIT record.
char *traced_lookup(const char *name, const Kind &kind, int32 value, char *(*lookup)(int32));

} // namespace pcat

#define PCAT_ENUMERATION_LOOKUP(Enum, table, text) \
    char *vexa_blocking_vexa_enum_##Enum##_get_##text(Enum enum_value) { \
        return look_up(table, enum_value, &Enumerator::text); \
    } \
    char *vexa_retry_vexa_blocking_vexa_enum_##Enum##_get_##text(Enum enum_value) { \
        return vexa_blocking_vexa_enum_##Enum##_get_##text(enum_value); \
    } \
    char *vexa_enum_##Enum##_get_##text(Enum enum_value) { \
        static constexpr auto kind = in::value<Enum>( \
            elements::enumeration<vexa_blocking_vexaPRIV_pcat_enum_##Enum##_get_name>(#Enum), "", \
            ""); \
        return traced_lookup(__func__, kind, enum_value, \
                             vexa_blocking_vexa_enum_##Enum##_get_##text); \
    }

#define PCAT_ENUMERATION(Enum, table) \
    char *vexa_blocking_vexaPRIV_pcat_enum_##Enum##_get_name(Enum enum_value) { \
        return look_up(table, enum_value, &Enumerator::name); \
    } \
    PCAT_ENUMERATION_LOOKUP(Enum, table, name) \
    PCAT_ENUMERATION_LOOKUP(Enum, table, description)
