// Fails allocation 1, then 2, then 3, until a run gets through untouched. The service is in another
// process, so every allocation is the library's or the core's. AddressSanitizer finds the leaks.
#include "support/connected.h"
#include "support/heap.h"
#include "support/imports.h"
#include "support/records.h"
#include "support/sample_call.h"
#include "support/service_process.h"

#include <set>

namespace pcat::test {
namespace {

using Results = std::set<TessoraResult>;

// A reply that there is no memory to decode is a reply that cannot be decoded.
const Results results_of_a_call{TESSORA_RESULT_OK, TESSORA_RESULT_OUT_OF_MEMORY,
                                TESSORA_RESULT_PROTOCOL_ERROR};

// `scenario` calls arm() just before the part under test, and heap::disarm() just after it.
template <class Scenario>
Results fail_each_allocation(Scenario scenario) {
    Results results;
    for (size_t nth = 1;; ++nth) {
        SCOPED_TRACE(nth);
        const TessoraResult result = scenario([nth] { heap::fail_allocation(nth); });
        results.insert(result);
        if (!heap::disarm()) {
            EXPECT_GT(nth, 1U);
            EXPECT_GE(result, TESSORA_RESULT_OK);
            return results;
        }
    }
}

class OutOfMemory : public testing::Test {
protected:
    OutOfMemory() { EXPECT_EQ(tessora_open(path.c_str(), &handle), TESSORA_RESULT_OK); }
    ~OutOfMemory() override { tessora_close(handle); }

    // The first call of a kind also starts threads, looks up fingerprints and loads the provider.
    // After this, each run makes the same allocations, so none is skipped.
    template <class Scenario>
    Results fail_each_once_warm(Scenario scenario) {
        EXPECT_GE(scenario([] {}), TESSORA_RESULT_OK);
        return fail_each_allocation(scenario);
    }

    const ScratchDirectory scratch;
    const std::string path = scratch / "socket";
    const ServiceProcess service{path};
    TessoraServerHandle *handle = nullptr;
};

TEST_F(OutOfMemory, ACallDeliversEverythingOrNothing) {
    tessora_set_copy_arguments(handle, 1);
    tessora_set_dumpfile(handle, "/dev/null");
    for (const char *name : {"PCAT_getAllRows", "PCAT_getAllFamilyRows", "PCAT_getPCATTrayInfo"}) {
        for (const bool asynchronous : {false, true}) {
            const Results results = fail_each_once_warm([&](auto arm) {
                SampleCall call = sample_operation(name).make();
                TessoraNBTicket ticket{};
                arm();
                TessoraResult result = call.invoke(handle, asynchronous ? &ticket : nullptr);
                if (asynchronous && result == TESSORA_RESULT_OK) {
                    call.scramble_inputs();
                    result = finish(ticket);
                }
                heap::disarm();
                EXPECT_TRUE(result == TESSORA_RESULT_OK
                                ? call.delivered().values() == call.reply().values()
                                : call.outputs_untouched());
                return result;
            });
            EXPECT_EQ(results, results_of_a_call);
        }
    }
}

TEST_F(OutOfMemory, AFallbackToTheProvider) {
    const auto provider = imports::provider.replace([](auto &&...) { return 0; });
    const Results results = fail_each_once_warm([&](auto arm) {
        PC_ColumnProperty *prop = nullptr;
        arm();
        const TessoraResult result = PCAT_getPCColumnAttributes(handle, text("c"), &prop, nullptr);
        heap::disarm();
        EXPECT_EQ(prop != nullptr, result == TESSORA_RESULT_OK);
        release(prop);
        return result;
    });
    EXPECT_EQ(results, Results({TESSORA_RESULT_OK, TESSORA_RESULT_OUT_OF_MEMORY,
                                TESSORA_RESULT_GENERAL_FAILURE}));
}

TEST_F(OutOfMemory, AConvertedTrayList) {
    int lists_lost_in_conversion = 0;
    const Results results = fail_each_once_warm([&](auto arm) {
        PCATTrayInfo **trays = nullptr;
        PC_DisplayRow *rows = nullptr;
        int32 count = 0;
        arm();
        const TessoraResult result =
            PCAT_getAllPCATTrayInfo(handle, nullptr, out(trays), out(rows), &count, nullptr);
        heap::disarm();
        EXPECT_EQ(trays != nullptr, result == TESSORA_RESULT_OK);
        lists_lost_in_conversion += result == TESSORA_RESULT_OUT_OF_MEMORY && rows && count == 2;
        release(trays, count);
        release(rows, count);
        return result;
    });
    EXPECT_EQ(results, results_of_a_call);
    EXPECT_EQ(lists_lost_in_conversion, 1);
}

// The callback also copies its event, which takes in every record copy that there is.
template <auto subscribe, auto duplicate, auto release_copy, class Event>
TessoraResult receive_one_event(TessoraServerHandle *handle, const std::function<void()> &arm) {
    std::atomic<bool> received = false;
    const auto receive = [](Event *event, void *flag) {
        Event *copy = nullptr;
        duplicate(&copy, event);
        release_copy(copy);
        *static_cast<std::atomic<bool> *>(flag) = true;
    };
    TessoraNBTicket ticket{};
    arm();
    TessoraResult result = subscribe(handle, text("en"), receive, &received, &ticket);
    if (result == TESSORA_RESULT_OK) {
        if (nb_wait_until_listening(&ticket) == TESSORA_RESULT_OK) {
            PCAT_assignTrayInTable(handle, 4, 41, nullptr);
            await([&] { return received || heap::failure_has_fired(); });
        }
        nb_cancel(&ticket);
        result = finish(ticket);
    }
    heap::disarm();
    return result == TESSORA_RESULT_CANCELED ? TESSORA_RESULT_OK : result;
}

TEST_F(OutOfMemory, ASubscriptionAndItsEvent) {
    for (const auto scenario :
         {receive_one_event<PCAT_getEvents, PCAT_duplicatePCATevent, PCAT_freePCATevent,
                            TessoraPCATEvent>,
          receive_one_event<PCAT_getTrayEvents, PCAT_duplicatePCATTrayEvent, PCAT_freePCATTrayEvent,
                            TessoraPCATTrayEvent>,
          receive_one_event<PCAT_getPCATTrayInfoEvents, PCAT_duplicatePCATTrayInfoEvent,
                            PCAT_freePCATTrayInfoEvent, TessoraPCATTrayInfoEvent>})
        EXPECT_EQ(fail_each_once_warm([&](auto arm) { return scenario(handle, arm); }),
                  Results({TESSORA_RESULT_OK, TESSORA_RESULT_OUT_OF_MEMORY}));
}

TEST_F(OutOfMemory, RecordCopiesStayReadable) {
    fail_each_allocation([&](auto arm) {
        PC_DisplayRow *row = nullptr;
        PCATTrayInfo *tray = nullptr;
        arm();
        PCAT_dupDisplayRow(&row, &sample::row);
        PCAT_dupPCATTrayInfo(&tray, &sample::pcat_tray);
        heap::disarm();
        wire_of(row); // which reads every list for as long as its count says
        wire_of(tray);
        release(row);
        release(tray);
        return TESSORA_RESULT_OK;
    });
}

TEST_F(OutOfMemory, AFailedCopyLeavesItsDestinationAndAFailedConversionStoresNull) {
    PC_TrayInfoEx *tray = &sample::tray_ex;
    heap::fail_allocation(1);
    PCAT_dupTrayInfoEx(&tray, &sample::tray_ex);
    EXPECT_EQ(tray, &sample::tray_ex);
    heap::fail_allocation(1);
    PC_convert_PCTrayInfo_to_PCTrayInfoEx(&tray, &sample::tray);
    EXPECT_EQ(tray, nullptr);
}

} // namespace
} // namespace pcat::test
