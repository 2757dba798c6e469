#include "support/connected.h"
#include "support/imports.h"
#include "support/sample_call.h"

#include <future>

namespace pcat::test {
namespace {

constexpr int32 catalog = 79000;
constexpr int32 trays = 79001;
constexpr int32 tray_changed = TESSORA_PCAT_EVENT_TYPE_TRAYINFOEX;

template <class Event>
class Subscriber {
public:
    using Operation = TessoraResult (*)(TessoraServerHandle *, char *, void (*)(Event *, void *),
                                        void *, TessoraNBTicket *);

    Subscriber(Operation subscribe, TessoraServerHandle *handle,
               std::function<void(Event &)> on_event)
        : on_event_(std::move(on_event)) {
        EXPECT_EQ(subscribe(handle, text("de"), receive, this, &ticket), TESSORA_RESULT_OK);
        EXPECT_EQ(nb_wait_until_listening(&ticket), TESSORA_RESULT_OK);
    }
    ~Subscriber() {
        nb_cancel(&ticket);
        EXPECT_EQ(finish(ticket), TESSORA_RESULT_CANCELED);
    }

    TessoraNBTicket ticket{};

private:
    static void receive(Event *event, void *self) {
        static_cast<Subscriber *>(self)->on_event_(*event);
    }

    std::function<void(Event &)> on_event_;
};

using CatalogSubscriber = Subscriber<TessoraPCATEvent>;
using TraySubscriber = Subscriber<TessoraPCATTrayEvent>;
using TrayInfoSubscriber = Subscriber<TessoraPCATTrayInfoEvent>;

class Events : public ConnectedTest {
protected:
    Events() { offer_fetches(); }

    void offer_fetches() {
        for (const char *name : {"PCAT_getPCValues", "PCAT_getTrayInfoEx", "PCAT_getPCATTrayInfo"})
            answer(name, sample_operation(name).make().reply());
    }

    void publish(int32 interest, int32 type, int32 id, std::string_view number = {}) {
        service->await_subscribers(interest, 1);
        service->publish(interest, type, id, number);
    }

    Channel<std::string> seen;
};

TEST_F(Events, CatalogEventsComeInOrderAndOnlyNewAndChangedOnesWithValues) {
    tessora_set_copy_arguments(handle, 1);
    const CatalogSubscriber subscriber(PCAT_getEvents, handle, [&](const auto &event) {
        EXPECT_EQ(event.server_handle, handle);
        seen.put(std::to_string(event.eventType) + " " + std::to_string(event.id) + " " +
                 (event.columnCount == 3 ? event.columnNames[2] + std::string(event.columnValues[2])
                                         : "-"));
    });
    for (int32 type = -1; type <= 8; ++type)
        publish(catalog, type, 100 + type);
    for (int32 type = -1; type <= 8; ++type)
        EXPECT_EQ(seen.take(), std::to_string(type) + " " + std::to_string(100 + type) +
                                   (type == 0 || type == 1 ? " c2o2" : " -"));
    EXPECT_EQ(requests.take(), Wire().i32(100).text("de").message());
    EXPECT_EQ(requests.size(), 1U);

    answer("PCAT_getPCValues", Wire().i32(TESSORA_RESULT_BUSY));
    publish(catalog, TESSORA_PCAT_EVENT_TYPE_NEW, 7);
    EXPECT_EQ(seen.take(), "0 7 -");
}

// The sanitizers see whether the callback releases lists that come with a count of 0.
TEST_F(Events, ACatalogEventReleasesEmptyListsOfTheProvider) {
    answer("PCAT_getPCValues", Wire().i32(TESSORA_RESULT_FUNCTION_NOT_AVAILABLE));
    const auto provider = imports::provider.replace([](auto name, auto, va_list &list) {
        EXPECT_EQ(name, "PC_H_GetPCValues");
        static_cast<void>(va_arg(list, char *));
        static_cast<void>(va_arg(list, int));
        // NOLINTBEGIN(clang-analyzer-optin.portability.UnixAPI): empty lists are the point
        *va_arg(list, void **) = std::malloc(0);
        *va_arg(list, void **) = std::malloc(0);
        // NOLINTEND(clang-analyzer-optin.portability.UnixAPI)
        *va_arg(list, int32 *) = 0;
        return TESSORA_RESULT_OK;
    });
    const CatalogSubscriber subscriber(PCAT_getEvents, handle, [&](const auto &event) {
        seen.put(std::to_string(event.columnCount) + (event.columnNames ? " with lists" : ""));
    });
    publish(catalog, TESSORA_PCAT_EVENT_TYPE_CHANGED, 7);
    EXPECT_EQ(seen.take(), "0 with lists");
}

TEST_F(Events, TheNumberInATrayMessageReplacesTheFetchedOne) {
    Channel<int32> numbers;
    const TraySubscriber subscriber(PCAT_getTrayEvents, handle, [&](const auto &event) {
        EXPECT_EQ(event.tray_num, 4);
        EXPECT_STREQ(event.displayRows->vecValues[1], "value 1");
        numbers.put(event.pcTrayInfo->extNumber0);
    });
    const int32 fetched = sample::tray_ex.extNumber0;
    const std::pair<const char *, int32> cases[] = {{"12", 12},
                                                    {"", fetched},
                                                    {"-3", fetched},
                                                    {"abc", 0},
                                                    {" +7x", 7},
                                                    {"2147483647", INT32_MAX},
                                                    {"2147483648", fetched},
                                                    {"4294967301", fetched},
                                                    {"99999999999999999999999", fetched}};
    for (const auto &[number, expected] : cases) {
        publish(trays, tray_changed, 4, number);
        EXPECT_EQ(numbers.take(), expected) << number;
    }
}

TEST_F(Events, TrayEventsOfOtherTypesOrWithAFailedFetchAreDropped) {
    const SampleCall fetch = sample_operation("PCAT_getPCATTrayInfo").make();
    hold("PCAT_getPCATTrayInfo");
    const CatalogSubscriber other(PCAT_getEvents, handle,
                                  [](const auto &event) { EXPECT_EQ(event.id, 2); });
    const TrayInfoSubscriber subscriber(PCAT_getPCATTrayInfoEvents, handle, [&](const auto &event) {
        EXPECT_EQ(wire_of(event.pcTrayInfo).values(), wire_of(&sample::pcat_tray).values());
        seen.put(std::to_string(event.tray_num));
    });
    publish(trays, TESSORA_PCAT_EVENT_TYPE_TRAYINFO, 1);
    publish(catalog, tray_changed, 2);
    publish(trays, tray_changed, 3);
    publish(trays, tray_changed, 4);
    held.take().reply(fetch.reply(TESSORA_RESULT_BUSY).message());
    held.take().reply(fetch.reply().message());
    EXPECT_EQ(seen.take(), "4");
}

TEST_F(Events, ACallbackCanCallTheLibraryKeepItsEventAndCancelItself) {
    answer("PCAT_getChecksum", Wire().i32(0).i32(99));
    TessoraPCATTrayInfoEvent *kept = nullptr;
    int calls = 0;
    {
        Signal canceled;
        TrayInfoSubscriber subscriber(PCAT_getPCATTrayInfoEvents, handle, [&](auto &event) {
            ++calls;
            int32 checksum = 0;
            EXPECT_EQ(PCAT_getChecksum(event.server_handle, &checksum, nullptr), TESSORA_RESULT_OK);
            PCAT_duplicatePCATTrayInfoEvent(&kept, &event);
            nb_cancel(&subscriber.ticket);
            EXPECT_EQ(
                nb_wait_check_progress_and_destroy(&subscriber.ticket, nullptr, nullptr, nullptr),
                TESSORA_RESULT_BUSY);
            canceled.raise();
        });
        service->await_subscribers(trays, 1);
        service->publish(trays, tray_changed, 4);
        service->publish(trays, tray_changed, 5);
        canceled.wait();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(kept->tray_num, 4);
    EXPECT_STREQ(kept->pcTrayInfo->text1, "text 1");
    PCAT_freePCATTrayInfoEvent(kept);
}

TEST_F(Events, NoCallbackRunsOnceTheWaitHasReturned) {
    Channel<int32> delivered;
    const CatalogSubscriber witness(PCAT_getEvents, handle,
                                    [&](const auto &event) { delivered.put(event.id); });
    for (int round = 0; round < 50; ++round) {
        int calls = 0; // unguarded, so that ThreadSanitizer sees a late callback too
        std::optional<CatalogSubscriber> subscriber;
        subscriber.emplace(PCAT_getEvents, handle, [&](const auto &) { ++calls; });
        for (int i = 0; i < 20; ++i)
            publish(catalog, TESSORA_PCAT_EVENT_TYPE_DELETED, i);
        subscriber.reset();
        const int calls_at_the_end = calls;

        publish(catalog, TESSORA_PCAT_EVENT_TYPE_DELETED, 20);
        publish(catalog, TESSORA_PCAT_EVENT_TYPE_DELETED, 21);
        while (delivered.take() != 21) {
        }
        EXPECT_EQ(calls, calls_at_the_end);
    }
}

TEST_F(Events, OneTraySubscriptionGoesOnWhenTheOtherEndsAndAfterAReconnect) {
    tessora_set_reconnect(handle, 1);
    {
        const TraySubscriber stays(PCAT_getTrayEvents, handle,
                                   [&](const auto &) { seen.put("stays"); });
        {
            const TrayInfoSubscriber leaves(PCAT_getPCATTrayInfoEvents, handle,
                                            [&](const auto &) { seen.put("leaves"); });
            publish(trays, tray_changed, 1);
            EXPECT_EQ(seen.take(), "stays");
            EXPECT_EQ(seen.take(), "leaves");
        }
        publish(trays, tray_changed, 1);
        EXPECT_EQ(seen.take(), "stays");

        service.reset();
        start_service();
        offer_fetches();
        publish(trays, tray_changed, 1);
        EXPECT_EQ(seen.take(), "stays");
    }
    service->await_subscribers(trays, 0);
}

TEST_F(Events, ACallbackThatThrowsOrIsMissingDoesNoHarm) {
    TessoraNBTicket silent{};
    ASSERT_EQ(PCAT_getEvents(handle, nullptr, nullptr, nullptr, &silent), TESSORA_RESULT_OK);
    nb_wait_until_listening(&silent);
    const CatalogSubscriber subscriber(PCAT_getEvents, handle, [&](const auto &) {
        seen.put("called");
        throw std::runtime_error("from a callback");
    });
    for (int i = 0; i < 2; ++i) {
        publish(catalog, TESSORA_PCAT_EVENT_TYPE_NEW, i);
        seen.take();
    }
    close();
    EXPECT_EQ(finish(silent), TESSORA_RESULT_CANCELED);
}

TEST_F(Events, ASubscriptionWithoutATicketLastsUntilItsHandleIsClosed) {
    Signal attached;
    const auto watch = imports::add_callback.replace([&](auto... arguments) {
        const TessoraResult result = imports::add_callback.real(arguments...);
        attached.raise();
        return result;
    });
    auto subscription = std::async(std::launch::async, [this, open = handle] {
        const auto receive = [](TessoraPCATEvent *, void *channel) {
            static_cast<decltype(seen) *>(channel)->put("event");
        };
        return PCAT_getEvents(open, nullptr, receive, &seen, nullptr);
    });
    attached.wait();
    publish(catalog, TESSORA_PCAT_EVENT_TYPE_DELETED, 1);
    EXPECT_EQ(seen.take(), "event");
    close();
    EXPECT_EQ(subscription.get(), TESSORA_RESULT_CANCELED);
}

TEST_F(Events, ASubscriptionThatTheCloseOvertakesEndsAtOnce) {
    const auto close_first = imports::spawn.replace([&](auto... arguments) {
        close();
        return imports::spawn.real(arguments...);
    });
    TessoraServerHandle *closed = handle;
    EXPECT_EQ(PCAT_getEvents(handle, nullptr, nullptr, nullptr, nullptr),
              TESSORA_RESULT_INVALID_HANDLE);
    EXPECT_EQ(PCAT_resetDefault(closed, nullptr), TESSORA_RESULT_INVALID_HANDLE);
}

TEST_F(Events, ARegistrationThatTheCoreRefusesEndsTheSubscription) {
    const auto refuse = imports::add_callback.replace([&](auto...) {
        service->await_subscribers(catalog, 1);
        return TESSORA_RESULT_OUT_OF_MEMORY;
    });
    EXPECT_EQ(PCAT_getEvents(handle, nullptr, nullptr, nullptr, nullptr),
              TESSORA_RESULT_OUT_OF_MEMORY);
    service->await_subscribers(catalog, 0);
}

TEST(Exit, AProcessMayEndWithItsHandleAndASubscriptionOpen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exit_while_subscribed = [] {
        static TessoraNBTicket ticket;
        static auto *connected = new Connected;
        PCAT_getEvents(connected->handle, nullptr, nullptr, nullptr, &ticket);
        nb_wait_until_listening(&ticket);
        std::filesystem::remove_all(connected->scratch / "");
        std::exit(0);
    };
    EXPECT_EXIT(exit_while_subscribed(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace pcat::test
