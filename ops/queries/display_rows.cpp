// Copying and releasing display rows.
#include "ops/queries/display_rows.h"

#include "core/declare.h"

using namespace pcat;

PCAT_LOCAL_OPERATION(PCAT_freeRows, ((in::Records<PC_DisplayRow>, rows, nRows), (in::Int32, nRows)))

void vexa_blocking_PCAT_freeRows(PC_DisplayRow rows[], int32 nRows) {
    if (!rows)
        return;
    for (int32 i = 0; i < nRows; ++i)
        freeStringList(rows[i].vecValues, rows[i].numValues);
    tessora_free(rows);
}

PCAT_LOCAL_OPERATION(PCAT_freeDisplayRow, ((in::Record<PC_DisplayRow>, pcDisplayRow)))

void vexa_blocking_PCAT_freeDisplayRow(PC_DisplayRow *pcDisplayRow) {
    if (!pcDisplayRow)
        return;
    for (int32 i = 0; pcDisplayRow->vecValues && i < pcDisplayRow->numValues; ++i)
        tessora_core_free(pcDisplayRow->vecValues[i]);
    tessora_core_free(pcDisplayRow->vecValues);
    tessora_core_free(pcDisplayRow);
}

PCAT_LOCAL_OPERATION(PCAT_dupDisplayRow,
                     ((inout::Record<PC_DisplayRow>, dest), (in::Record<PC_DisplayRow>, src)))

void vexa_blocking_PCAT_dupDisplayRow(PC_DisplayRow **dest, PC_DisplayRow *src) {
    auto *copy = dest && src ? allocate_zeroed<PC_DisplayRow>() : nullptr;
    if (!copy)
        return;
    copy->vecValues = copy_strings(src->vecValues, src->numValues);
    copy->numValues = copy->vecValues ? src->numValues : 0;
    *dest = copy;
}
