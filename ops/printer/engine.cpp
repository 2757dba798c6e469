// The media of the print engine.
#include "core/declare.h"

#include <pcat/printer.h>

using namespace pcat;

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_AddNewMediaToEng,
    ((in::Int32, MID)),
    .request = "%n",
    .reply = "%n",
    .copy = "%8n",
    .lookup_fingerprint = "4808cdfbb10912b9bd44361ae33a91c6",
    .call_fingerprint = "9526ce6380e3e8b8c74eae55a1229dd7",
    .provider = &fpPC_H_AddNewMediaToEng)

PCAT_FALLBACK_OPERATION(
    PCAT_EditMediaInEng,
    ((in::Int32, MID)),
    .request = "%n",
    .reply = "%n",
    .copy = "%8n",
    .lookup_fingerprint = "4162c18d0cf7766de2d0e14eb365592e",
    .call_fingerprint = "8d1fb15da778a075684a6bc5099f1d9c",
    .provider = &fpPC_H_EditMediaInEng)

PCAT_FALLBACK_OPERATION(
    PCAT_DeleteMediaFromEng,
    ((in::Int32s, vecMIDs, numMIDs),
     (in::Int32, numMIDs)),
    .request = "%n%0n@n",
    .reply = "%n",
    .copy = "%8n%0n@8n",
    .lookup_fingerprint = "d51f7c8f3bf7f446a9b6cb44fd84f889",
    .call_fingerprint = "4db05f12bed3c7709f4305ca0493eab7",
    .provider = &fpPC_H_DeleteMediaFromEng)
