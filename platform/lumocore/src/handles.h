// What stands behind a TessoraServerHandle.
#pragma once

#include "connection.h"

namespace lumo {

// The part that the application points to. A call that has just begun on another thread may read it
// after the close, so it is never freed: it is marked invalid, and reused only much later.
struct HandleRecord {
    TessoraServerHandle handle{};
    TessoraHandleExtension tshx{};
    HandleRecord *next_retired = nullptr;
};

struct Retire {
    void operator()(HandleRecord *record) const;
};

struct OpenHandle {
    OpenHandle(const sockaddr_un &address, FileDescriptor socket);

    std::unique_ptr<HandleRecord, Retire> record;
    TessoraServerHandle &handle = record->handle;
    TessoraHandleExtension &tshx = record->tshx;
    std::atomic<bool> closing = false;
    Dispatcher dispatcher;
    Connection connection;
};

// Empty if no open handle has that connection id.
std::shared_ptr<OpenHandle> find_handle(int32 connection_id);

} // namespace lumo
