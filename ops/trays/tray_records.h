#pragma once

#include "core/descriptors.h"

#include <pcat/trays.h>

namespace pcat {

// Releases all that a tray record owns, its attribute list included, but not the record.
template <class Tray>
void release_whole_tray(void *record);

template <>
inline constexpr RecordType record_type<PC_TrayInfo>{
    "PC_TrayInfo", g_PC_TrayInfo_fmt, g_PC_TrayInfo_offsets, release_whole_tray<PC_TrayInfo>};

template <>
inline constexpr RecordType record_type<PC_TrayInfoEx>{"PC_TrayInfoEx", g_PC_TrayInfoEx_fmt,
                                                       g_PC_TrayInfoEx_offsets,
                                                       release_whole_tray<PC_TrayInfoEx>};

template <>
inline constexpr RecordType record_type<PCATTrayInfo>{
    "PCATTrayInfo", g_PCATTrayInfo_fmt, g_PCATTrayInfo_offsets, release_whole_tray<PCATTrayInfo>};

} // namespace pcat
