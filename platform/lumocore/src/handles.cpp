#include "handles.h"

#include "task_pool.h"

#include <algorithm>
#include <cerrno>
#include <limits>

namespace lumo {
namespace {

class RetiredRecords {
public:
    HandleRecord *take() {
        const std::scoped_lock lock(mutex_);
        if (size_ <= quarantine)
            return new HandleRecord;
        --size_;
        HandleRecord *record = std::exchange(oldest_, oldest_->next_retired);
        *record = {};
        return record;
    }

    void add(HandleRecord *record) {
        const std::scoped_lock lock(mutex_);
        (newest_ ? newest_->next_retired : oldest_) = record;
        newest_ = record;
        ++size_;
    }

private:
    static constexpr size_t quarantine = 1024;

    std::mutex mutex_;
    HandleRecord *oldest_ = nullptr;
    HandleRecord *newest_ = nullptr;
    size_t size_ = 0;
};

class OpenHandles {
public:
    void add(const std::shared_ptr<OpenHandle> &open) {
        const std::scoped_lock lock(mutex_);
        do
            last_id_ = last_id_ % std::numeric_limits<int32>::max() + 1;
        while (!by_id_.try_emplace(last_id_, open).second);
        open->handle.connection_id = last_id_;
    }

    void remove(const OpenHandle &open) {
        const std::scoped_lock lock(mutex_);
        std::erase_if(by_id_, [&](const auto &entry) { return entry.second.get() == &open; });
    }

    std::shared_ptr<OpenHandle> find(int32 connection_id) {
        const std::scoped_lock lock(mutex_);
        const auto found = by_id_.find(connection_id);
        return found == by_id_.end() ? nullptr : found->second;
    }

    std::shared_ptr<OpenHandle> find(const TessoraServerHandle *handle) {
        const std::scoped_lock lock(mutex_);
        const auto found = std::find_if(by_id_.begin(), by_id_.end(), [&](const auto &entry) {
            return &entry.second->handle == handle;
        });
        return found == by_id_.end() ? nullptr : found->second;
    }

private:
    std::mutex mutex_;
    std::map<int32, std::shared_ptr<OpenHandle>> by_id_;
    int32 last_id_ = 0;
};

template <class Change>
TessoraResult configure(const TessoraServerHandle *handle, Change change) {
    const auto open = immortal<OpenHandles>().find(handle);
    if (!open)
        return TESSORA_RESULT_INVALID_HANDLE;
    change(*open);
    return TESSORA_RESULT_OK;
}

void end_tasks(OpenHandle &open) {
    store_field(open.tshx.reconnect, 0); // which ends the retry loops
    TaskPool::Drain drain(open.handle.connection_id);
    const int32 limit = load_field(open.handle.timeout_seconds);
    drain.wait_until(deadline_in(limit > 0 ? limit : TESSORA_DEFAULT_TIMEOUT_SECONDS));

    // What is left has outlasted the limit. A task that it starts from now on finds the handle
    // invalid.
    store_field(open.handle.self, nullptr);
    drain.cancel_all();
    open.connection.wake_callers();
    drain.wait_until(no_deadline);
}

} // namespace

void Retire::operator()(HandleRecord *record) const {
    immortal<RetiredRecords>().add(record);
}

OpenHandle::OpenHandle(const sockaddr_un &address, FileDescriptor socket)
    : record(immortal<RetiredRecords>().take()),
      connection(address, std::move(socket), tshx, dispatcher) {}

std::shared_ptr<OpenHandle> find_handle(int32 connection_id) {
    return immortal<OpenHandles>().find(connection_id);
}

} // namespace lumo

using namespace lumo;

TessoraResult tessora_open(const char *socket_path, TessoraServerHandle **handle) {
    if (handle)
        *handle = nullptr;
    if (!socket_path || !handle)
        return TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL;
    const auto address = socket_address(socket_path);
    if (!address)
        return TESSORA_RESULT_BAD_PATH;
    FileDescriptor socket = connect_to(*address);
    if (!socket)
        return errno == EACCES ? TESSORA_RESULT_ACCESS_DENIED : TESSORA_RESULT_CONNECTION_FAILED;

    return without_exceptions([&] {
        const auto open = std::make_shared<OpenHandle>(*address, std::move(socket));
        open->handle.timeout_seconds = TESSORA_DEFAULT_TIMEOUT_SECONDS;
        open->handle.self = &open->handle;
        open->handle.tshx = &open->tshx;
        immortal<OpenHandles>().add(open);
        *handle = &open->handle;
        return TESSORA_RESULT_OK;
    });
}

TessoraResult tessora_close(TessoraServerHandle *handle) {
    const auto open = immortal<OpenHandles>().find(handle);
    if (!open)
        return TESSORA_RESULT_INVALID_HANDLE;
    const Task *task = TaskPool::current_task();
    if (open->dispatcher.is_calling_thread() ||
        (task && task->job.connection_id == handle->connection_id))
        return TESSORA_RESULT_BUSY;
    if (open->closing.exchange(true))
        return TESSORA_RESULT_INVALID_HANDLE;

    end_tasks(*open);
    open->connection.close();
    open->dispatcher.stop();
    immortal<OpenHandles>().remove(*open);
    return TESSORA_RESULT_OK;
}

TessoraResult tessora_set_timeout(TessoraServerHandle *handle, int32 seconds) {
    return configure(handle,
                     [&](OpenHandle &open) { store_field(open.handle.timeout_seconds, seconds); });
}

TessoraResult tessora_set_reconnect(TessoraServerHandle *handle, int on) {
    return configure(handle, [&](OpenHandle &open) {
        store_field(open.tshx.reconnect, on != 0);
        open.connection.wake_keeper();
    });
}

TessoraResult tessora_set_copy_arguments(TessoraServerHandle *handle, int on) {
    return configure(handle,
                     [&](OpenHandle &open) { store_field(open.tshx.copy_arguments, on != 0); });
}

TessoraResult tessora_set_in_process(TessoraServerHandle *handle, int on) {
    return configure(handle,
                     [&](OpenHandle &open) { store_field(open.handle.in_process, on != 0); });
}

TessoraHandleExtension *tessora_get_tshx(TessoraServerHandle *handle) {
    return handle && load_field(handle->self) == handle ? handle->tshx : nullptr;
}
