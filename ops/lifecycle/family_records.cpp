// Releasing family records.
#include "ops/lifecycle/family_records.h"

#include "core/declare.h"

using namespace pcat;

void pcat::release_family_attribute(void *record) {
    const auto &family = *static_cast<PC_FamilyAttribute *>(record);
    vexa_blocking_freeStringList(family.vecStrings, family.numEntries);
    tessora_core_free(family.vecNumbers);
}

void pcat::release_family_variants(void *record) {
    const auto &variants = *static_cast<PC_FamilyVariantAttributes *>(record);
    vexa_blocking_PCAT_freeRows(variants.vecRows, variants.numEntries);
    tessora_core_free(variants.vecNumbers);
}

namespace {

template <class Record>
void release_array(Record *records, int32 count) {
    for (int32 i = 0; records && i < count; ++i)
        record_type<Record>.release_contents(&records[i]);
    tessora_core_free(records);
}

} // namespace

PCAT_LOCAL_OPERATION(PCAT_freeFamilyAttributes,
                     ((in::Records<PC_FamilyAttribute>, familyAttributes, nEntries),
                      (in::Int32, nEntries)))

void vexa_blocking_PCAT_freeFamilyAttributes(PC_FamilyAttribute familyAttributes[],
                                             int32 nEntries) {
    release_array(familyAttributes, nEntries);
}

PCAT_LOCAL_OPERATION(PCAT_freeFamilyVariantAttributes,
                     ((in::Records<PC_FamilyVariantAttributes>, familyVariantAttributes, nEntries),
                      (in::Int32, nEntries)))

void vexa_blocking_PCAT_freeFamilyVariantAttributes(
    PC_FamilyVariantAttributes familyVariantAttributes[], int32 nEntries) {
    release_array(familyVariantAttributes, nEntries);
}
