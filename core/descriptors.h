// The record descriptors through which the core's codec reads and writes our records.
//
// A format lists the fields from the last to the first. Its table holds the record's size, then
// for each code what a call of the codec would pass, with offsets in place of values.
#pragma once

#include "core/parameter.h"

namespace pcat {

extern const char g_PC_DisplayRow_fmt[];
extern const DescriptorEntry g_PC_DisplayRow_offsets[];
extern const char g_PC_ColumnProperty_fmt[];
extern const DescriptorEntry g_PC_ColumnProperty_offsets[];
extern const char g_PC_FamilyAttribute_fmt[];
extern const DescriptorEntry g_PC_FamilyAttribute_offsets[];
extern const char g_PC_FamilyVariantAttributes_fmt[];
extern const DescriptorEntry g_PC_FamilyVariantAttributes_offsets[];

extern const char g_PC_TrayInfo_fmt[];
extern const DescriptorEntry g_PC_TrayInfo_offsets[];
extern const char g_PC_TrayInfoEx_fmt[];
extern const DescriptorEntry g_PC_TrayInfoEx_offsets[];
extern const char g_PCATTrayInfo_fmt[];
extern const DescriptorEntry g_PCATTrayInfo_offsets[];
extern const char g_TessoraAttributes_fmt[];
extern const DescriptorEntry g_TessoraAttributes_offsets[];

// No operation sends an event record, but the interface defines how one travels.
extern const char g_TessoraPCATEvent_fmt[];
extern const DescriptorEntry g_TessoraPCATEvent_offsets[];
extern const char g_TessoraPCATTrayInfoEvent_fmt[];
extern const DescriptorEntry g_TessoraPCATTrayInfoEvent_offsets[];
extern const char g_TessoraPCATTrayEvent_fmt[];
extern const DescriptorEntry g_TessoraPCATTrayEvent_offsets[];

} // namespace pcat
