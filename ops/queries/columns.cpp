// Listing the catalog's columns.
#include "core/declare.h"

#include <pcat/queries.h>

using namespace pcat;

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_getVisibleColumnNames,
    ((in::String, langCode),
     (out::Strings, vecInternalNames, numColumns),
     (out::Strings, vecDisplayNames, numColumns),
     (inout::Count, numColumns)),
    .request = "%0*n%O%O%0s",
    .reply = "%n%0n%0n@08*s%0n@08*s",
    .copy = "%08n%O%O%08s",
    .lookup_fingerprint = "7eb9ed44acac6183c409e86291b5ded3",
    .call_fingerprint = "32caaf474a04ee6323c40db4045cffc3",
    .provider = &fpPC_H_getVisibleColumnNames)

PCAT_FALLBACK_OPERATION(
    PCAT_getColumnNames,
    ((out::Strings, columnNames, count),
     (out::Int32, count)),
    .request = "%O%O",
    .reply = "%n%0n%0n@08*s",
    .copy = "%O%O",
    .lookup_fingerprint = "1843a6c7f0d45ecc9fa525dfd3c77f17",
    .call_fingerprint = "3d05667ca80c441de80f3fe60bbdc362",
    .provider = &fpPC_H_GetColumnNames)
