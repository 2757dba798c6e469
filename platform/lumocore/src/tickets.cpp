// The C face of the task pool.
#include "handles.h"
#include "task_pool.h"

using namespace lumo;

TessoraResult vexa_nb_spawn2(TessoraNBTicket *ticket, int32 (*function)(void *), void *block,
                             int32 spawn_flag, const char *operation, int32 connection_id) {
    if (!ticket || !function)
        return TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL;
    return without_exceptions([&] {
        return TaskPool::instance().start(
            ticket, {function, block, spawn_flag != 0, operation, connection_id});
    });
}

TessoraResult nb_poll(TessoraNBTicket *ticket) {
    return TaskPool::instance().poll(ticket);
}

TessoraResult nb_cancel(TessoraNBTicket *ticket) {
    const auto connection_id = TaskPool::instance().cancel(ticket);
    if (!connection_id)
        return TESSORA_RESULT_BAD_PARAM;
    if (const auto handle = find_handle(*connection_id))
        handle->connection.wake_callers();
    return TESSORA_RESULT_OK;
}

TessoraResult nb_wait_until_listening(TessoraNBTicket *ticket) {
    return TaskPool::instance().wait_until_listening(ticket);
}

TessoraResult nb_wait_check_progress_and_destroy(TessoraNBTicket *ticket,
                                                 void * /*progress_callback*/,
                                                 void * /*progress_context*/, int32 *result) {
    if (ticket && ticket == Dispatcher::owner_of_running_callback())
        return TESSORA_RESULT_BUSY;
    return TaskPool::instance().wait_and_finish(ticket, result);
}

int nb_is_canceled(TessoraNBTicket *ticket) {
    const std::atomic<bool> *canceled = TaskPool::instance().cancellation_of(ticket);
    return canceled && *canceled;
}

int nb_update_progress(TessoraNBTicket *ticket, float /*progress*/, int32 /*may_cancel*/) {
    return nb_is_canceled(ticket);
}

TessoraResult nb_block_until_canceled(TessoraNBTicket *ticket) {
    return TaskPool::instance().listen_until_canceled(ticket);
}
