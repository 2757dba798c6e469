// Reading, creating and extending families.
#include "core/declare.h"
#include "ops/lifecycle/family_records.h"
#include "ops/queries/display_rows.h"

#include <pcat/lifecycle.h>

using namespace pcat;

// clang-format off
PCAT_SERVICE_OPERATION(
    PCAT_getFMIDs,
    ((out::Int32s, vecFMIDS, numFMIDS),
     (out::Strings, vecFNames, numFMIDS),
     (out::Records<PC_FamilyAttribute>, familyPPDPageSizesList, numFMIDS),
     (inout::Count, numFMIDS)),
    .request = "%0*n%O%O%O",
    .reply = "%n%0n%0n@8{%0n@08*s%0n@8n",
    .copy = "%08n%O%O%O",
    .lookup_fingerprint = "3e6785ca730bfe7129463eeaddaa9d0e",
    .call_fingerprint = "e221bf8b3d9e062c75e3f731b8a67890")

PCAT_SERVICE_OPERATION(
    PCAT_getDefaultMIDForFMID,
    ((in::Int32, fmid),
     (out::Int32, mid)),
    .request = "%O%n",
    .reply = "%n%0n",
    .copy = "%O%8n",
    .lookup_fingerprint = "2ed7fda7201571d4108388d699d0b58e",
    .call_fingerprint = "74c132e8b364fb2328e1d0a2a7cb1382")

PCAT_SERVICE_OPERATION(
    PCAT_getRowsForFMID,
    ((in::Int32, FMID),
     (in::String, langCode),
     (in::Strings, vecColInternalNames, numColumns),
     (out::Strings, vecDisplayVals, numColumns),
     (inout::Count, numColumns),
     (out::Strings, vecFamilyVariantColInternalNames, numFamilyVarColumns),
     (out::Int32, numFamilyVarColumns),
     (out::Record<PC_FamilyVariantAttributes>, familyAttribute)),
    .request = "%O%O%O%0*n%O%0n@0s%0s%n",
    .reply = "%n%08*{%0n%0n@08*s%0n%0n@08*s",
    .copy = "%O%O%O%08n%O%0n@08s%08s%8n",
    .lookup_fingerprint = "0442b2a64a058fbe6d8123f1603bbaf7",
    .call_fingerprint = "033eff4d935a8c034872b8e246da3e3b")

PCAT_SERVICE_OPERATION(
    PCAT_getAllFamilyRows,
    ((in::String, langCode),
     (in::Strings, vecInternalColNames, numColumns),
     (in::Int32, numColumns),
     (out::Records<PC_DisplayRow>, displayRows, numFMIDs),
     (out::Strings, vecFNames, numFMIDs),
     (out::Strings, vecFamilyVariantColInternalNames, numFamilyVarColumns),
     (out::Int32, numFamilyVarColumns),
     (out::Records<PC_FamilyVariantAttributes>, familyAttribute, numFMIDs),
     (out::Int32s, vecFMIDs, numFMIDs),
     (out::Int32, numFMIDs)),
    .request = "%O%O%O%O%O%O%O%n%0n@0s%0s",
    .reply = "%n%0n%0n@8n%0n@8{%0n%0n@08*s%0n@08*s%0n@8{",
    .copy = "%O%O%O%O%O%O%O%8n%0n@08s%08s",
    .lookup_fingerprint = "bfbc740afe95d8f617e285c1fe6def8a",
    .call_fingerprint = "f409d970ef10d5217a893122d67fe2bd")

PCAT_SERVICE_OPERATION(
    PCAT_addNewFamily,
    ((in::String, langCode),
     (in::Strings, pcKeysVec, pcCount),
     (in::Strings, pcValuesVec, pcCount),
     (in::Int32, pcCount),
     (in::Strings, ppdKeysVec, ppdCount),
     (in::Strings, ppdValuesVec, ppdCount),
     (in::Int32, ppdCount),
     (in::Strings, familyVarPCAttributeKeys, familyVarPCAttrKeysCount),
     (in::Int32, familyVarPCAttrKeysCount),
     (in::Strings, familyVarPPDAttributeKeys, familyVarPPDAttrKeysCount),
     (in::Int32, familyVarPPDAttrKeysCount),
     (in::Records<PC_DisplayRow>, familyVarPCAttributeValues, numFamilyVarPCAttValues),
     (in::Int32, numFamilyVarPCAttValues),
     (in::Records<PC_DisplayRow>, familyVarPPDAttributeValues, numFamilyVarPPDAttValues),
     (in::Int32, numFamilyVarPPDAttValues),
     (in::Boolean, withDefault),
     (out::Int32, fmid)),
    .request = "%O%b%n%0n@{%n%0n@{%n%0n@0s%n%0n@0s%n%0n@0s%0n@0s%n%0n@0s%0n@0s%0s",
    .reply = "%n%0n",
    .copy = "%O%8b%8n%0n@8{%8n%0n@8{%8n%0n@08s%8n%0n@08s%8n%0n@08s%0n@08s%8n%0n@08s%0n@08s%08s",
    .lookup_fingerprint = "00fe72f6e92a6689caa23afc297478ac",
    .call_fingerprint = "8e0d65e6fab7276da7ae997ac58301b5")

PCAT_SERVICE_OPERATION(
    PCAT_addNewEntriesToFamily,
    ((in::Strings, familyVarPCAttributeKeys, familyVarPCAttrKeysCount),
     (in::Int32, familyVarPCAttrKeysCount),
     (in::Strings, familyVarPPDAttributeKeys, familyVarPPDAttrKeysCount),
     (in::Int32, familyVarPPDAttrKeysCount),
     (in::Records<PC_DisplayRow>, familyVarPCAttributeValues, numFamilyVarPCAttValues),
     (in::Int32, numFamilyVarPCAttValues),
     (in::Records<PC_DisplayRow>, familyVarPPDAttributeValues, numFamilyVarPPDAttValues),
     (in::Int32, numFamilyVarPPDAttValues),
     (in::Int32, fmid)),
    .request = "%n%n%0n@{%n%0n@{%n%0n@0s%n%0n@0s",
    .reply = "%n",
    .copy = "%8n%8n%0n@8{%8n%0n@8{%8n%0n@08s%8n%0n@08s",
    .lookup_fingerprint = "f2bcebfbf060b68efd8c798660a218e7",
    .call_fingerprint = "e6f9741f10b6634ac88c78ed563ee966")
