/* lumocore: connections, workers, the marshal codec and the trace settings.
 *
 * This is a stand-in for the print server's core library. It has its own bytes on the wire, which
 * only the service end beside it speaks.
 *
 * An application needs the first half of this header. The second half is what client libraries
 * are built on. Every function may be called from any thread; none may be ended with
 * pthread_cancel(). */
#ifndef LUMOCORE_H
#define LUMOCORE_H

#include <stddef.h>
#include <stdint.h>

#include "tessora_result.h"

#define LUMOCORE_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t int32;
typedef unsigned char boolean;

/* ---- Handles ------------------------------------------------------------------------------- */

/* The fields of the next two records change while calls run. Set them through the functions
 * below, and read them atomically. */

typedef struct TessoraHandleExtension {
    int32 call_parameter;
    int32 connection_down;
    int64_t reconnect;
    int32 copy_arguments;
    const char *dumpfile;
} TessoraHandleExtension;

/* One connection to a service. Any number of threads may make calls on it at once. */
typedef struct TessoraServerHandle {
    int32 connection_id;
    int32 timeout_seconds;
    int32 marshal_options;
    int32 marshal_context;
    const char *current_operation;
    int32 in_process;
    struct TessoraServerHandle *self;
    TessoraHandleExtension *tshx;
} TessoraServerHandle;

enum { TESSORA_DEFAULT_TIMEOUT_SECONDS = 30 };

/* Connects to the service that listens on a Unix-domain socket. The new handle has the default
 * time limit, and every switch off. On failure *handle is NULL.
 *
 * A handle belongs to its process. The child of a fork() may open its own, provided that no other
 * thread was inside the library at the time. */
LUMOCORE_API TessoraResult tessora_open(const char *socket_path, TessoraServerHandle **handle);

/* Ends the handle's subscriptions and retry loops, waits for the calls under way and releases it.
 * From its start, new calls get TESSORA_RESULT_INVALID_HANDLE, save those that the handle's
 * workers make for the calls under way.
 * Calls that outlast the handle's time limit (the default one, if it has none) are canceled.
 * Tickets can still be waited for afterwards. A call that another thread has only just begun may
 * end with TESSORA_RESULT_INVALID_HANDLE or TESSORA_RESULT_CANCELED, and one that is inside an
 * in-process implementation is not waited for.
 *
 * From one of the handle's own callbacks or workers this would wait for itself, so there it does
 * nothing and returns TESSORA_RESULT_BUSY. */
LUMOCORE_API TessoraResult tessora_close(TessoraServerHandle *handle);

/* How long a call waits for its reply, and how long it goes on retrying. 0 or less: no limit. */
LUMOCORE_API TessoraResult tessora_set_timeout(TessoraServerHandle *handle, int32 seconds);

/* On: a broken connection is made again and its subscriptions go on. Events that the service
 * published in between are not replayed. */
LUMOCORE_API TessoraResult tessora_set_reconnect(TessoraServerHandle *handle, int on);

/* On: an asynchronous call copies its inputs before it returns. */
LUMOCORE_API TessoraResult tessora_set_copy_arguments(TessoraServerHandle *handle, int on);

/* On: blocking calls that can do so go to the functions given to vexa_lpc_register. */
LUMOCORE_API TessoraResult tessora_set_in_process(TessoraServerHandle *handle, int on);

/* Where calls on this handle are traced: a path, "-", "stdout", "stderr", or NULL for nowhere. */
LUMOCORE_API TessoraResult tessora_set_dumpfile(TessoraServerHandle *handle, const char *name);

/* Likewise for the calls that take no handle. */
LUMOCORE_API TessoraResult vexa_tessora_global_set_dumpfile(const char *name);

/* ---- Tickets ------------------------------------------------------------------------------- */

/* Stands for one asynchronous call. Zero it before its first use, and keep it in place from the
 * start of the call until nb_wait_check_progress_and_destroy has returned. */
typedef struct TessoraNBTicket {
    uintptr_t task;
    TessoraServerHandle *server_handle;
} TessoraNBTicket;

/* The next four return TESSORA_RESULT_BAD_PARAM for a ticket that stands for no call. */

/* TESSORA_RESULT_PENDING while the call runs, TESSORA_RESULT_OK once it has ended. */
LUMOCORE_API TessoraResult nb_poll(TessoraNBTicket *ticket);

/* Asks the call to end, and does not wait for that. */
LUMOCORE_API TessoraResult nb_cancel(TessoraNBTicket *ticket);

/* Waits until a subscription is in place, so that no change made through its handle from then on
 * can be missed. TESSORA_RESULT_NO_RETURN: the call ended instead; its ticket tells why. */
LUMOCORE_API TessoraResult nb_wait_until_listening(TessoraNBTicket *ticket);

/* Waits for the end of the call, stores its result (unless `result` is NULL) and frees the ticket
 * for another use. Every call that was started needs this once. Pass NULL for the progress
 * arguments. A callback cannot wait for its own subscription: TESSORA_RESULT_BUSY. */
LUMOCORE_API TessoraResult nb_wait_check_progress_and_destroy(TessoraNBTicket *ticket,
                                                              void *progress_callback,
                                                              void *progress_context,
                                                              int32 *result);

/* ---- In-process implementations ------------------------------------------------------------ */

typedef void (*VexaFunction)(void);

/* Registers `function` as "vexa_actual_" followed by an operation's name. NULL removes it. */
LUMOCORE_API TessoraResult vexa_lpc_register(const char *name, VexaFunction function);

/* ---- Memory: the heap of malloc() and free() ----------------------------------------------- */

LUMOCORE_API void *tessora_core_malloc(size_t size);
LUMOCORE_API void *tessora_core_calloc(size_t count, size_t size);
/* NULL for NULL. */
LUMOCORE_API char *tessora_core_strdup(const char *text);
LUMOCORE_API void tessora_core_free(void *block);

/* ============================================================================================ */
/* For client libraries                                                                         */
/* ============================================================================================ */

/* Non-zero when this core is the given version. */
LUMOCORE_API int tessora_core_check_lib_version(const char *version, const char *pass_phrase);

/* Seconds on a clock that never goes back; also stored in *seconds unless that is NULL. */
LUMOCORE_API int64_t tessora_core_time(int64_t *seconds);

LUMOCORE_API TessoraHandleExtension *tessora_get_tshx(TessoraServerHandle *handle);
LUMOCORE_API VexaFunction vexa_lpc_lookup(const char *name);

/* ---- Tracing ------------------------------------------------------------------------------- */

/* Dumpfile names, this one and a handle's, stay valid for the life of the process. */
LUMOCORE_API const char *vexa_tessora_global_get_dumpfile(void);
/* A new call id, always positive. */
LUMOCORE_API int32 tessora_core_get_dumpfile_counter(void);
LUMOCORE_API void tessora_core_take_dumpfile_mutex(void);
LUMOCORE_API void tessora_core_give_dumpfile_mutex(void);
/* -1 the first time that it is asked about a call id, `flag` after that. Only recent call ids are
 * remembered. */
LUMOCORE_API int32 tessora_core_set_dumpfile_exit_flag(int32 call_id, int32 flag);
/* Writes a diagnostic to the standard error stream. */
LUMOCORE_API void tessora_trace(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* The byte itself if it is printable ASCII, else a full stop. */
LUMOCORE_API char tessora_printable_char(int byte);

/* ---- The marshal codec ---------------------------------------------------------------------
 *
 * A format is a run of codes: "%", modifiers and a letter, or "%0n@", modifiers and a letter for
 * a counted array.
 *
 *   n  int32      b  boolean     i  byte (in arrays)     s  string
 *   {  record     v  pointer     O  an output, which has no bytes
 *   0  may be NULL     8  allocated by the decoder     *  one more indirection
 *
 * The encoder takes a value for each code, and (array, 1, count) for an array. The decoder takes
 * the address of a variable, (address, 1, address of the count) for an array, and two unused
 * pointers for "%O". A NULL address drops the value. The array "%0n@i" is decoded into the buffer
 * that the variable points to, whose capacity the count holds on entry.
 *
 * A record code is followed by the record's descriptor: a format for its fields, and a table of
 * intptr_t with the record's size and then the arguments of that format, as field offsets.
 *
 * A message is at most 256 MiB, and records nest at most 64 deep. This core has no use for the
 * options, the context and the connection states. */

typedef struct VexaConnectionState {
    char *buffer;
    int32 offset;
} VexaConnectionState;

typedef struct VexaAllocations VexaAllocations;

LUMOCORE_API extern const char g_TessoraServerHandle_fmt[];
LUMOCORE_API extern const intptr_t g_TessoraServerHandle_offsets[];

/* Stores a new message in *buffer and returns its length, or stores NULL and returns a negative
 * code. */
LUMOCORE_API int32 vexa_client_vexa_sprintf(int32 options, int32 context,
                                            VexaConnectionState *state, char **buffer,
                                            const char *format, ...);

/* Returns 0, or a negative code. After a failure nothing is left allocated and nothing has been
 * stored, except through a leading "%n", which is a reply's result code. */
LUMOCORE_API int32 vexa_client_vexa_sscanf(int32 options, int32 context, VexaConnectionState *state,
                                           const char *buffer, const char *format, ...);

/* The same, but what it allocates joins *allocations (NULL at first) and is released with that. */
LUMOCORE_API int32 vexa_client_vexa_sscanf_with_alloc_tail(VexaAllocations **allocations,
                                                           int32 options, int32 context,
                                                           VexaConnectionState *state,
                                                           const char *buffer, const char *format,
                                                           ...);
LUMOCORE_API void vexa_client_vexa_sscanf_free_allocs(VexaAllocations *allocations);

LUMOCORE_API VexaConnectionState *tessora_get_fish_state_out(int32 connection_id);
LUMOCORE_API VexaConnectionState *tessora_get_fish_state_in(int32 connection_id);

/* ---- Workers ------------------------------------------------------------------------------- */

/* Has function(block) run on a worker and returns 0, or starts nothing and returns a negative
 * code. While the handle of connection_id is being closed, only its own workers can start tasks
 * for it; anyone else gets TESSORA_RESULT_INVALID_HANDLE.
 *
 * A spawn flag of 1 allows the task to delegate: to start a task with the flag 0 under its own
 * operation name, and wait for it. That second task costs no second thread. */
LUMOCORE_API TessoraResult vexa_nb_spawn2(TessoraNBTicket *ticket, int32 (*function)(void *),
                                          void *block, int32 spawn_flag, const char *operation,
                                          int32 connection_id);

LUMOCORE_API int nb_is_canceled(TessoraNBTicket *ticket);
/* Non-zero when the call should stop. */
LUMOCORE_API int nb_update_progress(TessoraNBTicket *ticket, float progress, int32 may_cancel);
/* Closing the task's handle counts as a cancellation. */
LUMOCORE_API TessoraResult nb_block_until_canceled(TessoraNBTicket *ticket);

/* ---- Remote calls -------------------------------------------------------------------------- */

enum {
    VEXA_FINGERPRINT_NOT_SERVED = 0,
    VEXA_FINGERPRINT_MATCH = 1,
    VEXA_FINGERPRINT_UNDECIDED = -2,
    VEXA_BAD_COUNT = -88
};

/* Returns one of VEXA_FINGERPRINT_*; undecided when the service gives no prompt answer. */
LUMOCORE_API int32 vexa_client_fingerprint_lookup(TessoraServerHandle *handle,
                                                  const char *lookup_fingerprint,
                                                  const char *call_fingerprint);

/* Sends a request and waits for the answer. Returns 0 and stores the reply, if there is one, for
 * the caller to release; or returns a negative code:
 *
 *   TESSORA_RESULT_CONNECTION_FAILED  the request was not sent, so it is safe to repeat
 *   TESSORA_RESULT_HOST_UNREACHABLE   it was sent, and the connection broke before the reply
 *   TESSORA_RESULT_TIMEOUT, TESSORA_RESULT_CANCELED   the service may still carry it out */
LUMOCORE_API int32 vexa_call(int32 connection_id, const char *operation, const char *request,
                             int32 request_length, char *out_position, char **reply,
                             int32 marshal_options, int32 major_version, int32 minor_version,
                             int32 timeout_seconds, int32 call_parameter, int32 reserved,
                             const char *interface_text, TessoraNBTicket *ticket,
                             const char *pass_phrase);

/* The result for a negative code of the encoder or of vexa_call, or for VEXA_BAD_COUNT. */
LUMOCORE_API TessoraResult tessora_client_vexa_map_return_codes(int32 code,
                                                                TessoraServerHandle *handle,
                                                                const char *operation);

/* ---- Events -------------------------------------------------------------------------------- */

/* The head of an event message, in the host's byte order. A NUL-terminated text follows it. */
typedef struct VexaEventMessage {
    int32 reserved0[2];
    int32 interest;
    int32 reserved1;
    int32 type;
    int32 id;
} VexaEventMessage;

/* Gets every message of the connection, in order, on a thread that may make blocking calls. If
 * 64 MiB of messages are waiting for the callbacks, the connection is broken off. */
typedef void (*VexaEventCallback)(const void *message, void *context);

/* Interests are counted: messages come until each set has had its unset. Neither function waits
 * for the service, and the last three arguments mean nothing to this core. */
LUMOCORE_API TessoraResult con_set_interest(TessoraServerHandle *handle, int32 connection_id,
                                            int32 interest, int32 mode, int32 flags, int32 context);
LUMOCORE_API TessoraResult con_unset_interest(TessoraServerHandle *handle, int32 connection_id,
                                              int32 interest, int32 mode, int32 flags,
                                              int32 context);

LUMOCORE_API TessoraResult con_add_callback(int32 connection_id, VexaEventCallback callback,
                                            void *context);
/* Returns once the callback cannot start again and, unless it is the caller, is not running. */
LUMOCORE_API TessoraResult con_delete_callback(int32 connection_id, VexaEventCallback callback,
                                               void *context);

#ifdef __cplusplus
}
#endif

#endif
