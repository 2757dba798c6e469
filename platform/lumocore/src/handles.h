// What stands behind a TessoraServerHandle.
#pragma once

#include "connection.h"

namespace lumo {

struct OpenHandle {
    OpenHandle(const sockaddr_un &address, FileDescriptor socket)
        : connection(address, std::move(socket), tshx, dispatcher) {}

    TessoraServerHandle handle{};
    TessoraHandleExtension tshx{};
    std::atomic<bool> closing = false;
    Dispatcher dispatcher;
    Connection connection;
};

// Empty if no open handle has that connection id.
std::shared_ptr<OpenHandle> find_handle(int32 connection_id);

} // namespace lumo
