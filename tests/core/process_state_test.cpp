// The fingerprint states and the provider loader, which decide once for a whole process.
#include "support/connected.h"
#include "support/imports.h"

#include <pcat/pcat.h>

namespace pcat::test {
namespace {

TEST(Fingerprints, AreLookedUpUntilTheServiceDecides) {
    in_fresh_process([] {
        Connected connected;
        Channel<std::string> log;
        Channel<int32> verdicts;
        verdicts.put(VEXA_FINGERPRINT_UNDECIDED);
        verdicts.put(VEXA_FINGERPRINT_MATCH);
        connected.service->answer_lookups([&](std::string_view lookup, std::string_view call) {
            log.put(std::string(lookup) + "?" + std::string(call));
            return verdicts.take();
        });
        connected.service->handle("PCAT_getVersionString", [&](lumo::IncomingCall call) {
            log.put(std::string(call.greeting().interface_text));
            call.reply({});
        });
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(PCAT_getVersionString(connected.handle, nullptr, nullptr), TESSORA_RESULT_OK);

        const std::string own = "f11e1630408a59dda4899250c81174e0";
        const std::string lookup = "dbfc4031c589e89cccf2c8b9fc098f06?" + own;
        for (const std::string &expected :
             std::vector<std::string>{lookup, own, lookup, "match", "match"})
            EXPECT_EQ(log.take(), expected);
        connected.service.reset();
    });
}

TEST(Fingerprints, NotServedIsFinalForOneOperationOnEveryHandle) {
    in_fresh_process([] {
        Connected strict, willing;
        strict.service->answer_lookups([](auto...) { return VEXA_FINGERPRINT_NOT_SERVED; });
        willing.answer("PCAT_resetDefault", Wire().i32(0));
        willing.answer("PCAT_cloneRow", Wire().i32(0).i32(1));
        const auto provider = imports::provider.replace([](auto &&...) { return 0; });
        for (const Connected *each : {&strict, &willing})
            EXPECT_EQ(PCAT_resetDefault(each->handle, nullptr),
                      TESSORA_RESULT_FUNCTION_NOT_COMPATIBLE);
        EXPECT_EQ(willing.requests.size(), 0U);
        EXPECT_EQ(PCAT_cloneRow(willing.handle, 1, nullptr, nullptr), TESSORA_RESULT_OK);
    });
}

TEST(Fingerprints, ASlowLookupDoesNotOverwriteADecidedState) {
    in_fresh_process([] {
        Connected connected;
        connected.answer("PCAT_resetDefault", Wire().i32(0));
        Signal asked, overtaken;
        std::atomic<int> lookups = 0;
        const auto lookup = imports::fingerprint_lookup.replace([&](auto...) -> int32 {
            if (++lookups > 1)
                return VEXA_FINGERPRINT_MATCH;
            asked.raise();
            overtaken.wait();
            return VEXA_FINGERPRINT_UNDECIDED;
        });
        TessoraNBTicket slow{};
        PCAT_resetDefault(connected.handle, &slow);
        asked.wait();
        PCAT_resetDefault(connected.handle, nullptr);
        overtaken.raise();
        finish(slow);
        PCAT_resetDefault(connected.handle, nullptr);
        EXPECT_EQ(lookups, 2);
    });
}

// Makes two calls that fall back, with everything put right in between.
void expect_provider_refused_for_good(int expected_opens, const std::function<void()> &put_right) {
    const Connected connected;
    int opens = 0;
    const auto open = imports::dlopen.replace([&](const char *path, int mode) {
        EXPECT_STREQ(path, PCAT_PROVIDER_PATH);
        EXPECT_EQ(mode, RTLD_LAZY);
        return ++opens == 1 && expected_opens == 1 ? nullptr
                                                   : imports::dlopen.real(FULL_PROVIDER_PATH, mode);
    });
    const auto provider = imports::provider.replace([](auto &&...) { return 0; });
    EXPECT_EQ(PCAT_resetDefault(connected.handle, nullptr), TESSORA_RESULT_FUNCTION_NOT_AVAILABLE);
    put_right();
    EXPECT_EQ(PCAT_resetDefault(connected.handle, nullptr), TESSORA_RESULT_FUNCTION_NOT_AVAILABLE);
    EXPECT_EQ(opens, expected_opens);
}

TEST(Provider, IsRefusedForGoodOutsideItsHostOrIfItCannotBeOpened) {
    for (const char *identifier :
         {PCAT_PROVIDER_HOST_ID ".other", static_cast<const char *>(nullptr)}) {
        in_fresh_process([&] {
            cf_set_main_bundle_identifier(identifier);
            expect_provider_refused_for_good(
                0, [] { cf_set_main_bundle_identifier(PCAT_PROVIDER_HOST_ID); });
        });
    }
    in_fresh_process([] {
        bool has_bundle = false;
        const auto bundle = imports::main_bundle.replace(
            [&] { return has_bundle ? imports::main_bundle.real() : nullptr; });
        expect_provider_refused_for_good(0, [&] { has_bundle = true; });
    });
    in_fresh_process([] { expect_provider_refused_for_good(1, [] {}); });
}

TEST(Provider, IsOpenedOnceByManyThreadsAndServesWhatItHas) {
    in_fresh_process([] {
        const Connected connected;
        std::atomic<int> opens = 0;
        const auto open = imports::dlopen.replace([&](const char *, int mode) {
            ++opens;
            return imports::dlopen.real(SPARSE_PROVIDER_PATH, mode);
        });
        const auto provider = imports::provider.replace([](auto &&...) { return 7; });
        std::array<TessoraNBTicket, 8> tickets{};
        for (TessoraNBTicket &ticket : tickets)
            PCAT_getChecksum(connected.handle, nullptr, &ticket);
        for (TessoraNBTicket &ticket : tickets)
            EXPECT_EQ(finish(ticket), 7);
        EXPECT_EQ(PCAT_resetDefault(connected.handle, nullptr),
                  TESSORA_RESULT_FUNCTION_NOT_AVAILABLE);
        EXPECT_EQ(opens, 1);
    });
}

} // namespace
} // namespace pcat::test
