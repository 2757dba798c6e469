// Tying entries to trays, and smart media.
#include "core/declare.h"

#include <pcat/trays.h>

using namespace pcat;

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_assignTrayInTable,
    ((in::Int32, trayNo),
     (in::Int32, MID)),
    .request = "%n%n",
    .reply = "%n",
    .copy = "%8n%8n",
    .lookup_fingerprint = "e19a94599602168a70b3b53ab0befc88",
    .call_fingerprint = "73dcb9eaf179510ab486c942cfb592f6",
    .provider = &fpPC_H_AssignTrayInTable)

PCAT_SERVICE_OPERATION(
    PCAT_setPrefMid,
    ((in::Int32, trayNo),
     (in::Int32, prefMidOn),
     (in::Int32, prefMidOff),
     (in::Int32, clear_all)),
    .request = "%n%n%n%n",
    .reply = "%n",
    .copy = "%8n%8n%8n%8n",
    .lookup_fingerprint = "23594c8b64c7eeadd7a1a6d7a84698d6",
    .call_fingerprint = "37a8e84ac9530b64b71f41895e4a2d7d")

PCAT_SERVICE_OPERATION(
    PCAT_clearJobAssociations,
    ((in::Int32, MID)),
    .request = "%n",
    .reply = "%n",
    .copy = "%8n",
    .lookup_fingerprint = "067b1ff9bfb51bfe203d80f0110dd743",
    .call_fingerprint = "f4c4ac7427a4ff14b61512d3124807f4")

PCAT_SERVICE_OPERATION(
    PCAT_clearTrayAssociations,
    ((in::Int32, MID)),
    .request = "%n",
    .reply = "%n",
    .copy = "%8n",
    .lookup_fingerprint = "b528748796e2e9b46acc0a208e085dba",
    .call_fingerprint = "c28f8e0f0dd5e08a002c5c5ff594e00d")

PCAT_SERVICE_OPERATION(
    PCAT_validateSmartMedia,
    ((in::Int32, tray_num),
     (in::Int32, preferred_mid),
     (out::Int32, conflict_mid),
     (out::Strings, conflictPPDKeys, num_keys),
     (out::Strings, conflictPPDValues, num_keys),
     (inout::Count, num_keys)),
    .request = "%0*n%O%O%O%n%n",
    .reply = "%n%0n%0n@08*s%0n@08*s%0n",
    .copy = "%08n%O%O%O%8n%8n",
    .lookup_fingerprint = "d6ccab0b38d7154a5309afd228198f7f",
    .call_fingerprint = "2d6946d88c9123d68f1454818a5953b7")

PCAT_SERVICE_OPERATION(
    PCAT_enableSmartMedia,
    ((in::Boolean, enable)),
    .request = "%b",
    .reply = "%n",
    .copy = "%8b",
    .lookup_fingerprint = "f06ca8558e0652ac02995c365c1841e7",
    .call_fingerprint = "4cdcc4b0dc7cb6b78c8cb0a4e71fc9e6")
