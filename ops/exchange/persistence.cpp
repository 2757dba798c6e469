// Serialising an entry, the checksum, and the reset.
#include "core/declare.h"

#include <pcat/exchange.h>

using namespace pcat;

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_serialize,
    ((in::Int32, MID),
     (out::Bytes, buf, pBufSize),
     (out::Int32, pBufSize)),
    .request = "%O%O%n",
    .reply = "%n%0n%0n@8i",
    .copy = "%O%O%8n",
    .lookup_fingerprint = "745bf36cddd71f3ac68c693f7499cb56",
    .call_fingerprint = "9c8fac02f888377f60e4606b772fa837",
    .provider = &fpPC_H_serialize)

PCAT_FALLBACK_OPERATION(
    PCAT_getChecksum,
    ((out::Int32, checksum)),
    .request = "%O",
    .reply = "%n%0n",
    .copy = "%O",
    .lookup_fingerprint = "dde3a15ad04e508f7e2c0dbb3faaee65",
    .call_fingerprint = "0bfdf8327023cf312a2cf0da8b3ee1be",
    .provider = &fpPC_H_getChecksum)

PCAT_FALLBACK_OPERATION(
    PCAT_resetDefault,
    (),
    .request = "",
    .reply = "%n",
    .copy = "",
    .lookup_fingerprint = "c39d6139fbe3ce84d6d1952a17c0b415",
    .call_fingerprint = "db897726d7c67754e63a7ab268f035e4",
    .provider = &fpPC_H_ResetDefault)
