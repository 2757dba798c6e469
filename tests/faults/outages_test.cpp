// A service in another process dies, stalls and comes back.
#include "support/connected.h"
#include "support/records.h"
#include "support/service_process.h"

namespace pcat::test {
namespace {

class Outage : public testing::Test {
protected:
    Outage() {
        EXPECT_EQ(tessora_open(path.c_str(), &handle), TESSORA_RESULT_OK);
        expect_working();
    }
    ~Outage() override { EXPECT_EQ(tessora_close(handle), TESSORA_RESULT_OK); }

    // Also shows that no other request has reached the service since it was last asked.
    void expect_working() {
        int32 checksum = 0;
        EXPECT_EQ(PCAT_getChecksum(handle, &checksum, nullptr), TESSORA_RESULT_OK);
        EXPECT_EQ(checksum, -77);
        EXPECT_EQ(service->next_call(), "PCAT_getChecksum");
    }

    const ScratchDirectory scratch;
    const std::string path = scratch / "socket";
    std::optional<ServiceProcess> service{path};
    TessoraServerHandle *handle = nullptr;
};

TEST_F(Outage, ACallWhoseServiceIsKilledIsNotRepeatedWhenItComesBack) {
    tessora_set_reconnect(handle, 1);
    int32 copy = -1;
    TessoraNBTicket ticket{};
    ASSERT_EQ(PCAT_cloneRow(handle, 41, &copy, &ticket), TESSORA_RESULT_OK);
    EXPECT_EQ(service->next_call(), "PCAT_cloneRow");

    service.reset();
    EXPECT_EQ(finish(ticket), TESSORA_RESULT_HOST_UNREACHABLE);
    EXPECT_EQ(copy, -1);
    tessora_set_reconnect(handle, 0); // it may have reached the listener of the dying process
    await_connection(handle, false);
    EXPECT_EQ(PCAT_resetDefault(handle, nullptr), TESSORA_RESULT_CONNECTION_FAILED);

    tessora_set_reconnect(handle, 1);
    service.emplace(path);
    await_connection(handle, true);
    expect_working();
}

TEST_F(Outage, CallsToAStalledServiceEndAndReachItOnceAtMost) {
    tessora_set_reconnect(handle, 1);
    tessora_set_timeout(handle, 1);
    service->stall();
    int32 checksum = 0;
    EXPECT_EQ(PCAT_getChecksum(handle, &checksum, nullptr), TESSORA_RESULT_TIMEOUT);
    // This one waits for its fingerprint lookup, and is canceled before it is sent.
    TessoraNBTicket ticket{};
    ASSERT_EQ(PCAT_clearTrayAssociations(handle, 41, &ticket), TESSORA_RESULT_OK);
    nb_cancel(&ticket);
    EXPECT_EQ(finish(ticket), TESSORA_RESULT_CANCELED);

    tessora_set_timeout(handle, 0);
    service->resume();
    EXPECT_EQ(service->next_call(), "PCAT_getChecksum");
    expect_working();
    EXPECT_EQ(checksum, 0);
}

} // namespace
} // namespace pcat::test
