#pragma once

#include "core/parameter.h"

#include <pcat/events.h>

namespace pcat {

template <>
inline constexpr RecordType record_type<TessoraPCATEvent>{"TessoraPCATEvent"};
template <>
inline constexpr RecordType record_type<TessoraPCATTrayInfoEvent>{"TessoraPCATTrayInfoEvent"};
template <>
inline constexpr RecordType record_type<TessoraPCATTrayEvent>{"TessoraPCATTrayEvent"};

// Lists may come with a count of 0 or less, and are released all the same.
inline void release_columns(const TessoraPCATEvent &event) {
    freeStringList(event.columnNames, event.columnCount);
    freeStringList(event.columnValues, event.columnCount);
}

} // namespace pcat
