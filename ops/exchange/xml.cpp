// XML import and export, and the generic call.
#include "core/declare.h"

#include <pcat/exchange.h>

using namespace pcat;

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_import,
    ((in::Bytes, xmlInputData, dataSize),
     (in::Int32, dataSize),
     (in::Boolean, merge)),
    .request = "%b%n%0n@i",
    .reply = "%n",
    .copy = "%8b%8n%0n@8i",
    .lookup_fingerprint = "e76ad50e07c42fdb13c73a845ac7006e",
    .call_fingerprint = "453bc98d2c158b772b451c8f3d81137a",
    .provider = &fpPC_H_Import)

PCAT_FALLBACK_OPERATION(
    PCAT_export,
    ((out::Bytes, xmlOutputData, dataSize),
     (out::Int32, dataSize)),
    .request = "%O%O",
    .reply = "%n%0n%0n@8i",
    .copy = "%O%O",
    .lookup_fingerprint = "e822d19c5ec0035b09f0dd0183c3de35",
    .call_fingerprint = "f6ea215f65f3eb9d9f8bea0a4f00c6b7",
    .provider = &fpPC_H_Export)

PCAT_FALLBACK_OPERATION(
    PCAT_exportSubset,
    ((out::Bytes, xmlOutputData, dataSize),
     (out::Int32, dataSize),
     (in::Int32s, MIDs, numMIDs),
     (in::Int32, numMIDs)),
    .request = "%n%0n@n%O%O",
    .reply = "%n%0n%0n@8i",
    .copy = "%8n%0n@8n%O%O",
    .lookup_fingerprint = "400204f2d0f9b449461386c1abe62b5a",
    .call_fingerprint = "cc666a0a8c20914ff03776938ea828f8",
    .provider = &fpPC_H_ExportSubset)

PCAT_FALLBACK_OPERATION(
    PCAT_genericCall,
    ((in::Bytes, inputXmlBuf, inputXmlBufSize),
     (in::Int32, inputXmlBufSize),
     (out::Bytes, outXmlBuf, outXmlBufSize),
     (out::Int32, outXmlBufSize)),
    .request = "%O%O%n%0n@i",
    .reply = "%n%0n%0n@8i",
    .copy = "%O%O%8n%0n@8i",
    .lookup_fingerprint = "de9a48eabcbc5d30dbe88973d0576ef0",
    .call_fingerprint = "5ebc0ef09c957dfd1d1475bf7f63cdf7",
    .provider = &fpPC_H_GenericCall)
