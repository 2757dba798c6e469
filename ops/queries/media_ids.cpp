// Listing the catalog's entries.
#include "core/declare.h"

#include <pcat/queries.h>

using namespace pcat;

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_getMIDs,
    ((out::Int32s, vecMIDS, numMIDS),
     (out::Strings, vecNames, numMIDS),
     (inout::Count, numMIDS)),
    .request = "%0*n%O%O",
    .reply = "%n%0n%0n@08*s%0n@8n",
    .copy = "%08n%O%O",
    .lookup_fingerprint = "acfd22c6ef1afa66125429b1a34d4a2f",
    .call_fingerprint = "d190cd35ff8796cf114c13e39bd8477d",
    .provider = &fpPC_H_getMIDs)

PCAT_FALLBACK_OPERATION(
    PCAT_getMIDsEx,
    ((out::Int32s, vecMIDS, numMIDS),
     (out::Strings, vecNames, numMIDS),
     (out::Strings, vecPPDPageSizes, numMIDS),
     (inout::Count, numMIDS)),
    .request = "%0*n%O%O%O",
    .reply = "%n%0n%0n@08*s%0n@08*s%0n@8n",
    .copy = "%08n%O%O%O",
    .lookup_fingerprint = "90d2fcfd282e81bafc541c47722ae11c",
    .call_fingerprint = "9bfa65dc8a4ccee0cbb74e81a8a7ea52",
    .provider = &fpPC_H_getMIDsEx)

PCAT_SERVICE_OPERATION(
    PCAT_getMIDsWithSelectedKeys,
    ((in::Strings, filter_keys, num_filterkeys),
     (in::Strings, filter_values, num_filterkeys),
     (in::Int32, num_filterkeys),
     (in::Int32, is_ppd),
     (out::Int32s, vecMIDS, numMIDS),
     (out::Strings, vecNames, numMIDS),
     (inout::Count, numMIDS)),
    .request = "%0*n%O%O%n%n%0n@0s%0n@0s",
    .reply = "%n%0n%0n@08*s%0n@8n",
    .copy = "%08n%O%O%8n%8n%0n@08s%0n@08s",
    .lookup_fingerprint = "b5097fd12d5f39327efe884100fd8be3",
    .call_fingerprint = "4003a47d904027a60b723908336a27c6")
