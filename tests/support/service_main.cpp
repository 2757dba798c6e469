// The program behind ServiceProcess. Usage: test_service SOCKET
#include "sample_call.h"

#include <pcat_settings.h>
#include <service.h>

#include <unistd.h>

using namespace pcat::test;

int main(int /*argc*/, char **argv) {
    const auto log = [](std::string_view line) {
        dprintf(STDOUT_FILENO, "%s\n", std::string(line).c_str());
    };
    lumo::Service service(argv[1], PCAT_PASS_PHRASE);
    for (const SampleOperation &operation : sample_operations()) {
        const std::string &name = operation.name;
        const bool offered =
            name != "PCAT_getAllPCATTrayInfo" && name != "PCAT_getPCColumnAttributes";
        const auto reply =
            operation.make().reply(offered ? 0 : TESSORA_RESULT_FUNCTION_NOT_AVAILABLE).message();
        service.handle(name, [&service, log, name, reply](const lumo::IncomingCall &call) {
            log(name);
            if (name == "PCAT_assignTrayInTable") {
                service.publish(79000, TESSORA_PCAT_EVENT_TYPE_CHANGED, 41);
                service.publish(79001, TESSORA_PCAT_EVENT_TYPE_TRAYINFOEX, 4);
            }
            if (name != "PCAT_cloneRow")
                call.reply(reply);
        });
    }
    log("ready");
    pause();
}
