/* The versions of the service and of this library. */
#ifndef PCAT_VERSION_H
#define PCAT_VERSION_H

#include "common.h"

PCAT_BEGIN_DECLARATIONS

/* The service's version text. [provider]
 * Release version with tessora_core_free(). */
PCAT_API TessoraResult PCAT_getVersionString(TessoraServerHandle *server_handle, char **version,
                                             TessoraNBTicket *nbticket);

/* The service's interface version. It is tried once and reports no failure: the two outputs then
 * stay as they were, so set them first. [in-process] */
PCAT_API void PCAT_query_api_version(TessoraServerHandle *server_handle, int32 *major_version,
                                     int32 *minor_version, TessoraNBTicket *nbticket);

/* This library's interface version, 1.21. */
PCAT_API void PCAT_client_api_version(int32 *major_version, int32 *minor_version,
                                      TessoraNBTicket *nbticket);

PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getVersionString);
PCAT_DECLARE_LAYERS(PCAT_query_api_version);
PCAT_DECLARE_LAYERS(PCAT_client_api_version);

PCAT_END_DECLARATIONS

#endif
