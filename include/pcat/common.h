/* What all operations have in common. Read this first.
 *
 * BLOCKING AND ASYNCHRONOUS CALLS
 *
 * An operation that talks to the service takes a handle from tessora_open() first and a ticket
 * last. With a NULL ticket it blocks, and returns its result. With a ticket it returns
 * TESSORA_RESULT_OK once it has started (anything else: it has not), and
 * nb_wait_check_progress_and_destroy() gives its result. Until then its outputs and IN,OUT counts
 * must be left alone, and its inputs must stay valid unless the handle copies arguments.
 *
 * OUTPUTS
 *
 * Set every output to NULL or 0 before a call, and release it afterwards whatever the result; each
 * release accepts NULL. An output is either stored whole or left as it was, but the result does not
 * tell which:
 *   - A service may succeed without a reply: TESSORA_RESULT_OK, with the outputs untouched.
 *   - A service may send outputs with an error.
 *   - TESSORA_RESULT_CANCELED overrides any result, so the work may have been done and the outputs
 *     stored. After TESSORA_RESULT_TIMEOUT and TESSORA_RESULT_HOST_UNREACHABLE, too, the service
 *     may have done the work.
 *   - After TESSORA_RESULT_CONNECTION_FAILED, even from the service or the provider, nothing is
 *     delivered, since the call may be made again.
 *
 * A parameter `T (*x)[]` is the address of your `T *` variable: pass `(void *)&x` in C and
 * `reinterpret_cast<T (*)[]>(&x)` in C++. An array is released with the count that came with it.
 * Any string in an output may be NULL.
 *
 * NULL AND NEGATIVE ARGUMENTS
 *
 * An input string may be NULL, and so may an array whose count is 0. A NULL output pointer drops
 * its value. TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL answers a NULL IN,OUT count and a NULL array
 * with a positive count, TESSORA_RESULT_BAD_ARRAY_SIZE a negative count, and
 * TESSORA_RESULT_INVALID_HANDLE a NULL handle. A boolean is passed on as the byte that it is.
 *
 * WHO ANSWERS
 *
 * [provider]    If the service does not offer the operation, the local data provider is asked, in
 *               the one application that has it. It gets your output pointers as they are, NULL
 *               ones too. If it answers TESSORA_RESULT_CONNECTION_FAILED, what it stored there is
 *               released as you would release it, and your values are put back. Such a call does
 *               not notice a cancellation until its attempt on the service has ended, so keep a
 *               time limit on its handle.
 * [in-process]  On a handle with the in-process switch on, a blocking call goes straight to the
 *               function registered as "vexa_actual_" and the operation's name. That gets the
 *               arguments unchecked, without the handle and the ticket, booleans as int32. Its
 *               trace has the ENTER record only.
 *
 * A call that begins while the connection is down returns TESSORA_RESULT_CONNECTION_FAILED at once,
 * even with reconnect on; only calls under way wait for the connection. They send their request
 * again only if it had not left, or if the service itself answered with that result.
 *
 * The first service that judges an operation's fingerprint does so for the whole process and for
 * good: if it says no, the operation is TESSORA_RESULT_FUNCTION_NOT_COMPATIBLE for every service. A
 * core library of another version ends the process when this library is loaded.
 *
 * THE TRACE
 *
 * It shows the first 512 elements of an array, with a "stopped dumping" line even if that was all
 * of them. The last field of a byte's line is decimal, in spite of its "0x". */
#ifndef PCAT_COMMON_H
#define PCAT_COMMON_H

#include <lumo10.h>
#include <lumocore.h>

#define PCAT_API __attribute__((visibility("default")))

#ifdef __cplusplus
#define PCAT_BEGIN_DECLARATIONS extern "C" {
#define PCAT_END_DECLARATIONS }
#else
#define PCAT_BEGIN_DECLARATIONS
#define PCAT_END_DECLARATIONS
#endif

#include "layers.h"

#endif
