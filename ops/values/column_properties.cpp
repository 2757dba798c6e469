// Reading and writing the properties of a column.
#include "core/declare.h"
#include "ops/values/column_property.h"

#include <pcat/values.h>

using namespace pcat;

namespace {

// The provider does not allocate the record: it fills one that it is given.
TessoraResult properties_from_provider(Call &call) {
    const auto [handle, columnName, prop, ticket] = call.arguments(PCAT_getPCColumnAttributes);
    if (prop)
        *prop = nullptr;
    const VexaFunction entry_point = provider_entry_point(fpPC_H_GetPCColumnAttributes);
    if (!entry_point)
        return TESSORA_RESULT_FUNCTION_NOT_AVAILABLE;
    if (!prop)
        return TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL;

    *prop = static_cast<PC_ColumnProperty *>(tessora_core_malloc(sizeof(PC_ColumnProperty)));
    if (!*prop)
        return TESSORA_RESULT_GENERAL_FAILURE;
    **prop = {};
    return call_foreign(entry_point, handle, columnName, *prop);
}

} // namespace

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_getPCColumnAttributes,
    ((in::String, columnName),
     (out::Record<PC_ColumnProperty>, prop)),
    .request = "%O%0s",
    .reply = "%n%08*{",
    .copy = "%O%08s",
    .lookup_fingerprint = "5f8efa7932aba2482aa42c8452d82ff8",
    .call_fingerprint = "7d9b7ae6f57bb5a1930c08b9426344da",
    .local_fallback = properties_from_provider)

PCAT_FALLBACK_OPERATION(
    PCAT_setPCColumnAttributes,
    ((in::String, columnName),
     (in::Record<PC_ColumnProperty>, prop)),
    .request = "%0*{%0s",
    .reply = "%n",
    .copy = "%08*{%08s",
    .lookup_fingerprint = "52955fa516a4973e7287019fe9ea5b36",
    .call_fingerprint = "220861724fd5a5ba5d043914c42b793e",
    .provider = &fpPC_H_SetPCColumnAttributes)
