// Color profiles.
#include "core/declare.h"

#include <pcat/color.h>

using namespace pcat;

// clang-format off
PCAT_FALLBACK_OPERATION(
    PCAT_getColorProfileAssociation,
    ((in::Int32, MID),
     (out::String, frontColorProfile),
     (out::String, backColorProfile)),
    .request = "%O%O%n",
    .reply = "%n%08s%08s",
    .copy = "%O%O%8n",
    .lookup_fingerprint = "64732b7f5ed963726c99294898275e58",
    .call_fingerprint = "4519e0af80c45db64e3ef2dc2bfb2206",
    .provider = &fpPC_H_GetColorProfileAssociation)

PCAT_FALLBACK_OPERATION(
    PCAT_updateColorProfileAssociation,
    ((in::Int32, MID),
     (in::String, frontColorProfile),
     (in::String, backColorProfile)),
    .request = "%0s%0s%n",
    .reply = "%n",
    .copy = "%08s%08s%8n",
    .lookup_fingerprint = "084cf519fcf6bd7d8a2af0ee5b03566d",
    .call_fingerprint = "7fda67dd22696e1b48d849b3e8e876f4",
    .provider = &fpPC_H_UpdateColorProfileAssociation)

PCAT_FALLBACK_OPERATION(
    PCAT_getAllProfiles,
    ((in::String, langCode),
     (out::Strings, internalProfile, count),
     (out::Strings, displayProfile, count),
     (out::Int32, count)),
    .request = "%O%O%O%0s",
    .reply = "%n%0n%0n@08*s%0n@08*s",
    .copy = "%O%O%O%08s",
    .lookup_fingerprint = "da03af19306195df69d8a4500f0e5841",
    .call_fingerprint = "ff40fc03fa511be809a2a7922ba56d26",
    .provider = &fpPC_H_GetAllProfiles)

// The service writes this reply as "%n%0n%0n@i"; out::Buffer says why it is read otherwise.
PCAT_SERVICE_OPERATION(
    PCAT_GetColorProfile,
    ((in::Int32, MID),
     (in::Int32, isFront),
     (in::Strings, keys, numkeys),
     (in::Strings, vals, numkeys),
     (in::Int32, numkeys),
     (out::Buffer, profile, profilelen),
     (inout::Count, profilelen)),
    .request = "%0*n%O%n%0n@0s%0n@0s%n%n",
    .reply = "%n%0n%0n@8i",
    .copy = "%08n%O%8n%0n@08s%0n@08s%8n%8n",
    .lookup_fingerprint = "9095241aeef2e0a99e05a9ca2431ce43",
    .call_fingerprint = "a16d6943f9136d14406a1eb685fbd182")
