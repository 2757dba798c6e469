/* The catalog as bytes.
 * A buffer is binary: it may hold zero bytes, and has no terminator. Go by its size. */
#ifndef PCAT_EXCHANGE_H
#define PCAT_EXCHANGE_H

#include "common.h"

PCAT_BEGIN_DECLARATIONS

/* One entry in serialised form. [provider]
 * Release buf with tessora_core_free(). */
PCAT_API TessoraResult PCAT_serialize(TessoraServerHandle *server_handle, int32 MID, char (*buf)[],
                                      int32 *pBufSize, TessoraNBTicket *nbticket);

/* A checksum of the whole catalog. [provider] */
PCAT_API TessoraResult PCAT_getChecksum(TessoraServerHandle *server_handle, int32 *checksum,
                                        TessoraNBTicket *nbticket);

/* Resets the catalog to its defaults. [provider] */
PCAT_API TessoraResult PCAT_resetDefault(TessoraServerHandle *server_handle,
                                         TessoraNBTicket *nbticket);

/* Imports an XML document into the catalog. [provider] */
PCAT_API TessoraResult PCAT_import(TessoraServerHandle *server_handle, char xmlInputData[],
                                   int32 dataSize, boolean merge, TessoraNBTicket *nbticket);

/* The catalog as an XML document. [provider]
 * Release xmlOutputData with tessora_core_free(). */
PCAT_API TessoraResult PCAT_export(TessoraServerHandle *server_handle, char (*xmlOutputData)[],
                                   int32 *dataSize, TessoraNBTicket *nbticket);

/* PCAT_export for some entries. [provider]
 * Release xmlOutputData with tessora_core_free(). */
PCAT_API TessoraResult PCAT_exportSubset(TessoraServerHandle *server_handle,
                                         char (*xmlOutputData)[], int32 *dataSize, int32 MIDs[],
                                         int32 numMIDs, TessoraNBTicket *nbticket);

/* Sends an XML request, and delivers the answer. [provider]
 * Release outXmlBuf with tessora_core_free(). */
PCAT_API TessoraResult PCAT_genericCall(TessoraServerHandle *server_handle, char inputXmlBuf[],
                                        int32 inputXmlBufSize, char (*outXmlBuf)[],
                                        int32 *outXmlBufSize, TessoraNBTicket *nbticket);

PCAT_DECLARE_FALLBACK_LAYERS(PCAT_serialize);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getChecksum);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_resetDefault);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_import);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_export);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_exportSubset);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_genericCall);

PCAT_END_DECLARATIONS

#endif
