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

inline void release_columns(const TessoraPCATEvent &event) {
    if (event.columnCount > 0) {
        freeStringList(event.columnNames, event.columnCount);
        freeStringList(event.columnValues, event.columnCount);
    }
}

} // namespace pcat
