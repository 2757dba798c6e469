/* Color profiles, and the system's configuration. */
#ifndef PCAT_COLOR_H
#define PCAT_COLOR_H

#include "common.h"

PCAT_BEGIN_DECLARATIONS

/* The profiles of an entry's two sides. [provider]
 * Release both with tessora_core_free(). */
PCAT_API TessoraResult PCAT_getColorProfileAssociation(TessoraServerHandle *server_handle,
                                                       int32 MID, char **frontColorProfile,
                                                       char **backColorProfile,
                                                       TessoraNBTicket *nbticket);

/* Sets the profiles of an entry's two sides. [provider] */
PCAT_API TessoraResult PCAT_updateColorProfileAssociation(TessoraServerHandle *server_handle,
                                                          int32 MID, char *frontColorProfile,
                                                          char *backColorProfile,
                                                          TessoraNBTicket *nbticket);

/* The internal and the display name of every profile. [provider]
 * Release both lists with freeStringList(). */
PCAT_API TessoraResult PCAT_getAllProfiles(TessoraServerHandle *server_handle, char *langCode,
                                           char *(*internalProfile)[], char *(*displayProfile)[],
                                           int32 *count, TessoraNBTicket *nbticket);

/* Copies into your buffer the profile that an entry, a side and some key/value pairs choose.
 * [in-process]
 * *profilelen is the buffer's capacity on entry and the profile's size on return. A profile that
 * does not fit leaves both untouched, with TESSORA_RESULT_BAD_ARRAY_SIZE unless the service
 * reports an error of its own; so a NULL buffer is no way to learn the size. */
PCAT_API TessoraResult PCAT_GetColorProfile(TessoraServerHandle *server_handle, int32 MID,
                                            int32 isFront, char *keys[], char *vals[],
                                            int32 numkeys, char profile[], int32 *profilelen,
                                            TessoraNBTicket *nbticket);

/* The value of a system configuration property. [provider]
 * Release value with tessora_core_free(). */
PCAT_API TessoraResult PCAT_getSysConfigProperty(TessoraServerHandle *server_handle,
                                                 char *property_name, char **value,
                                                 TessoraNBTicket *nbticket);

PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getColorProfileAssociation);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_updateColorProfileAssociation);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getAllProfiles);
PCAT_DECLARE_LAYERS(PCAT_GetColorProfile);
PCAT_DECLARE_FALLBACK_LAYERS(PCAT_getSysConfigProperty);

PCAT_END_DECLARATIONS

#endif
