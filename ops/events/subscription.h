// What a subscription shares with its connection callback.
#pragma once

#include <pcat/events.h>

namespace pcat {

inline constexpr int32 catalog_interest = 79000;
inline constexpr int32 tray_interest = 79001;

// Filled before the connection callback is attached, and only read after that. It owns nothing.
struct PCATEventSubscription {
    TessoraNBTicket *nbticket;
    char *langCode;
    VexaFunction callback;
    void *local_state;
    TessoraServerHandle *server_handle;
};

} // namespace pcat
