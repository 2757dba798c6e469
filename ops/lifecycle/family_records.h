#pragma once

#include "core/descriptors.h"

#include <pcat/lifecycle.h>

namespace pcat {

void release_family_attribute(void *record);
void release_family_variants(void *record);

template <>
inline constexpr RecordType record_type<PC_FamilyAttribute>{
    "PC_FamilyAttribute", g_PC_FamilyAttribute_fmt, g_PC_FamilyAttribute_offsets,
    release_family_attribute};

template <>
inline constexpr RecordType record_type<PC_FamilyVariantAttributes>{
    "PC_FamilyVariantAttributes", g_PC_FamilyVariantAttributes_fmt,
    g_PC_FamilyVariantAttributes_offsets, release_family_variants};

} // namespace pcat
