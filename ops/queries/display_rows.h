#pragma once

#include "core/descriptors.h"

#include <pcat/queries.h>

namespace pcat {

template <>
inline constexpr RecordType record_type<PC_DisplayRow>{
    .name = "PC_DisplayRow",
    .format = g_PC_DisplayRow_fmt,
    .offsets = g_PC_DisplayRow_offsets,
    .release_contents =
        [](void *record) {
            const auto &row = *static_cast<PC_DisplayRow *>(record);
            freeStringList(row.vecValues, row.numValues);
        },
    .is_complete =
        [](const void *record) {
            const auto &row = *static_cast<const PC_DisplayRow *>(record);
            return row.vecValues != nullptr || row.numValues <= 0;
        }};

} // namespace pcat
