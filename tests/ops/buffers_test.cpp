#include "support/connected.h"
#include "support/records.h"

#include <numeric>

namespace pcat::test {
namespace {

using Buffers = ConnectedTest;

TEST_F(Buffers, ADocumentOf64MiBGoesInAndComesOutUnchanged) {
    std::string document(257, '\0'); // of a prime length, so that a misplaced piece shows
    std::iota(document.begin(), document.end(), '\0');
    while (document.size() < (64 << 20))
        document += document;
    document.resize(64 << 20);
    const auto size = static_cast<int32>(document.size());

    tessora_set_timeout(handle, 0);
    answer("PCAT_import", Wire().i32(0));
    ASSERT_EQ(PCAT_import(handle, document.data(), size, 1, nullptr), TESSORA_RESULT_OK);
    EXPECT_TRUE(requests.take() == Wire().byte(1).i32(size).bytes(document).message());

    answer("PCAT_export", Wire().i32(0).i32(size).bytes(document));
    char *exported = nullptr;
    int32 exported_size = 0;
    ASSERT_EQ(PCAT_export(handle, out(exported), &exported_size, nullptr), TESSORA_RESULT_OK);
    EXPECT_TRUE(std::string_view(exported, static_cast<size_t>(exported_size)) == document);
    tessora_core_free(exported);
}

TEST_F(Buffers, AColorProfileIsCopiedWholeOrNotAtAll) {
    struct Case {
        const char *profile;
        TessoraResult service_says, result;
        const char *buffer;
        int32 length;
    };
    for (const Case &each : {
             Case{"abc", 0, 0, "abc.", 3},
             Case{"", 0, 0, "....", 0},
             Case{"abcd", 0, TESSORA_RESULT_BAD_ARRAY_SIZE, "....", 3},
             Case{"abcd", 1, TESSORA_RESULT_BAD_ARRAY_SIZE, "....", 3},
             Case{"abcd", TESSORA_RESULT_BUSY, TESSORA_RESULT_BUSY, "....", 3},
         }) {
        const auto size = static_cast<int32>(strlen(each.profile));
        answer("PCAT_GetColorProfile", Wire().i32(each.service_says).i32(size).bytes(each.profile));
        char buffer[] = "....";
        int32 length = 3;
        EXPECT_EQ(PCAT_GetColorProfile(handle, 1, 1, nullptr, nullptr, 0, buffer, &length, nullptr),
                  each.result);
        EXPECT_STREQ(buffer, each.buffer);
        EXPECT_EQ(length, each.length);
    }

    answer("PCAT_GetColorProfile", Wire().i32(0).i32(-5).i32(-5));
    int32 length = 0;
    EXPECT_EQ(PCAT_GetColorProfile(handle, 1, 1, nullptr, nullptr, 0, nullptr, &length, nullptr),
              TESSORA_RESULT_BAD_ARRAY_SIZE);
}

} // namespace
} // namespace pcat::test
