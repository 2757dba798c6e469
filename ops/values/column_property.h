#pragma once

#include "core/descriptors.h"

#include <pcat/values.h>

namespace pcat {

template <>
inline constexpr RecordType record_type<PC_ColumnProperty>{
    "PC_ColumnProperty", g_PC_ColumnProperty_fmt, g_PC_ColumnProperty_offsets};

} // namespace pcat
