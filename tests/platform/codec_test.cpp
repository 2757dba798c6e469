#include "support/wire.h"

#include <gtest/gtest.h>
#include <lumo10.h>
#include <lumocore.h>

namespace pcat::test {
namespace {

struct Tree {
    char *label;
    boolean *marks;
    Tree **children;
    int32 count;
};

const char *const tree_format = "%n%0n@0*{%0n@b%0s";
const intptr_t tree_table[] = {sizeof(Tree),
                               offsetof(Tree, count),
                               offsetof(Tree, children),
                               1,
                               offsetof(Tree, count),
                               reinterpret_cast<intptr_t>(tree_format),
                               reinterpret_cast<intptr_t>(tree_table),
                               offsetof(Tree, marks),
                               1,
                               offsetof(Tree, count),
                               offsetof(Tree, label)};

template <class... Values>
int32 encode_to(std::string &message, const char *format, Values... values) {
    char *buffer = nullptr;
    const int32 size = vexa_client_vexa_sprintf(0, 0, nullptr, &buffer, format, values...);
    EXPECT_EQ(buffer == nullptr, size < 0);
    message = size < 0 ? "" : std::string(buffer, static_cast<size_t>(size));
    free(buffer);
    return size;
}

template <class... Values>
std::string encode(const char *format, Values... values) {
    std::string message;
    EXPECT_GT(encode_to(message, format, values...), 0);
    return message;
}

// Releases what it has decoded when it goes.
class Codec : public testing::Test {
protected:
    ~Codec() override { vexa_client_vexa_sscanf_free_allocs(allocations); }

    template <class... Destinations>
    int32 decode(const std::string &message, const char *format, Destinations... destinations) {
        // An exact fit, so that a sanitizer sees a read past the end.
        const std::vector<char> bytes(message.begin(), message.end());
        return vexa_client_vexa_sscanf_with_alloc_tail(&allocations, 15, 0, nullptr, bytes.data(),
                                                       format, destinations...);
    }

    VexaAllocations *allocations = nullptr;
};

Wire nested_trees(int depth) {
    if (depth == 0)
        return Wire().absent();
    return Wire().present().i32(1).i32(1).add(nested_trees(depth - 1)).bytes("m").text("t");
}

TEST_F(Codec, EveryPlainCodeHasFixedBytesAndArrivesEqual) {
    const int32 by_pointer = 0x01020304;
    const int32 numbers[] = {7, -8};
    const char *const texts[] = {"a", nullptr};
    const std::string message =
        encode("%n%b%0s%0s%0*n%O%0n@n%0n@0s%0n@i", -2, 200, "hi", nullptr, &by_pointer, nullptr,
               numbers, 1, 2, texts, 1, 2, "x\0y", 1, 3);
    EXPECT_EQ(message, Wire()
                           .i32(-2)
                           .byte(200)
                           .text("hi")
                           .text(nullptr)
                           .i32(by_pointer)
                           .numbers({7, -8})
                           .texts({"a", nullptr})
                           .bytes({"x\0y", 3})
                           .message());

    int32 number = 0, copied = 0, count = 0, size = 0, *array = nullptr;
    boolean flag = 0;
    char unset = 0, *text = nullptr, *no_text = &unset, **list = nullptr, *bytes = nullptr;
    ASSERT_EQ(decode(message, "%8n%8b%08s%08s%08n%O%0n@8n%0n@08s%0n@8i", &number, &flag, &text,
                     &no_text, &copied, nullptr, nullptr, &array, 1, &count, &list, 1, &count,
                     &bytes, 1, &size),
              0);
    EXPECT_EQ(number, -2);
    EXPECT_EQ(flag, 200);
    EXPECT_STREQ(text, "hi");
    EXPECT_EQ(no_text, nullptr);
    EXPECT_EQ(copied, by_pointer);
    EXPECT_EQ(Numbers(array, array + count), Numbers({7, -8}));
    EXPECT_STREQ(list[0], "a");
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(std::string(bytes, static_cast<size_t>(size)), std::string("x\0y", 3));

    void *pointer = nullptr;
    ASSERT_EQ(decode(encode("%v", &unset), "%8v", &pointer), 0);
    EXPECT_EQ(pointer, &unset);
}

TEST_F(Codec, RecordsThatReferToThemselvesTravelAloneInlineAndByPointer) {
    char leaf_label[] = "leaf";
    Tree leaf{leaf_label, nullptr, nullptr, 0};
    Tree *children[] = {nullptr, &leaf};
    boolean marks[] = {2, 0};
    Tree root{nullptr, marks, children, 2};
    const Tree *const roots[] = {&root};

    const Wire root_wire = Wire()
                               .i32(2)
                               .i32(2)
                               .absent()
                               .add(Wire().present().i32(0).i32(0).i32(0).text("leaf"))
                               .bytes({"\2\0", 2})
                               .text(nullptr);
    const std::string message =
        encode("%0*{%0n@{%0n@0*{", &root, tree_format, tree_table, &root, 1, 1, tree_format,
               tree_table, roots, 1, 1, tree_format, tree_table);
    EXPECT_EQ(message, Wire()
                           .present()
                           .add(root_wire)
                           .i32(1)
                           .add(root_wire)
                           .i32(1)
                           .present()
                           .add(root_wire)
                           .message());

    Tree *single = nullptr, *array = nullptr, **list = nullptr;
    int32 count = 0;
    ASSERT_EQ(decode(message, "%08*{%0n@8{%0n@08**{", &single, tree_format, tree_table, &array, 1,
                     &count, tree_format, tree_table, &list, 1, &count, tree_format, tree_table),
              0);
    for (const Tree *tree : {single, array, list[0]})
        EXPECT_EQ(encode("%0*{", tree, tree_format, tree_table),
                  Wire().present().add(root_wire).message());
}

TEST_F(Codec, CountsOfZeroOrLessGiveNullAndSurvive) {
    for (const int32 sent : {0, -3}) {
        int32 count = 9, *array = &count;
        ASSERT_EQ(decode(encode("%n%0n@n", sent, nullptr, 1, sent), "%8n%0n@8n", &count, &array, 1,
                         &count),
                  0);
        EXPECT_EQ(count, sent);
        EXPECT_EQ(array, nullptr);
    }
}

TEST_F(Codec, NullDestinationsDropTheirValuesAndTheRestIsTheCallers) {
    const std::string message = Wire().i32(0).i32(2).texts({"a", "b"}).texts({"c", "d"}).message();
    char **kept = nullptr;
    ASSERT_EQ(vexa_client_vexa_sscanf(0, 0, nullptr, message.data(), "%n%0n%0n@08*s%0n@08*s",
                                      nullptr, nullptr, nullptr, 1, nullptr, &kept, 1, nullptr),
              0);
    EXPECT_STREQ(kept[1], "d");
    freeStringList(kept, 2);
}

TEST_F(Codec, AFailedDecodeStoresOnlyTheResultCode) {
    const Wire start = Wire().i32(-7).i32(2).texts({"a", "b"});
    const std::pair<const char *, Wire> cases[] = {
        {"cut short", start},
        {"array shorter than its count", Wire(start).numbers({1})},
        {"array longer than its count", Wire(start).numbers({1, 2, 3})},
        {"bytes left over", Wire(start).numbers({1, 2}).byte(0)},
        {"count beyond the bytes", Wire().i32(-7).i32(INT32_MAX).i32(INT32_MAX)},
        {"string beyond the bytes", Wire().i32(-7).i32(1).i32(1).i32(INT32_MAX)},
        {"NUL in a string", Wire().i32(-7).i32(1).i32(1).bytes({"a\0b", 3}).numbers({1})},
    };
    for (const auto &[what, wire] : cases) {
        SCOPED_TRACE(what);
        int32 result = 0, count = 77, *numbers = nullptr;
        char **texts = nullptr;
        EXPECT_EQ(decode(wire.message(), "%n%0n%0n@08*s%0n@8n", &result, &count, &texts, 1, &count,
                         &numbers, 1, &count),
                  TESSORA_RESULT_PROTOCOL_ERROR);
        EXPECT_EQ(result, -7);
        EXPECT_EQ(count, 77);
        EXPECT_EQ(texts, nullptr);
        EXPECT_EQ(numbers, nullptr);
        EXPECT_EQ(allocations, nullptr);
    }
}

TEST_F(Codec, AFieldArrayMustAgreeWithItsCountField) {
    Tree *tree = nullptr;
    const Wire wire = Wire().present().i32(2).i32(1).absent().bytes("mm").text("t");
    EXPECT_EQ(decode(wire.message(), "%08*{", &tree, tree_format, tree_table),
              TESSORA_RESULT_PROTOCOL_ERROR);
}

TEST_F(Codec, RecordsNestSixtyFourDeepAndNoDeeper) {
    Tree *tree = nullptr;
    EXPECT_EQ(decode(nested_trees(65).message(), "%08*{", &tree, tree_format, tree_table),
              TESSORA_RESULT_PROTOCOL_ERROR);
    ASSERT_EQ(decode(nested_trees(64).message(), "%08*{", &tree, tree_format, tree_table), 0);
    EXPECT_EQ(encode("%0*{", tree, tree_format, tree_table), nested_trees(64).message());

    tree->children[0] = tree;
    std::string message;
    EXPECT_EQ(encode_to(message, "%0*{", tree, tree_format, tree_table), TESSORA_RESULT_BAD_PARAM);
}

TEST_F(Codec, ACallersBufferIsFilledOnlyIfTheBytesFit) {
    for (const int32 capacity : {2, 3}) {
        char storage[] = "....";
        char *buffer = storage;
        int32 size = capacity;
        EXPECT_EQ(
            decode(Wire().i32(3).bytes("abc").message(), "%0n%0n@i", &size, &buffer, 1, &size),
            capacity == 3 ? TESSORA_RESULT_OK : TESSORA_RESULT_BAD_ARRAY_SIZE);
        EXPECT_STREQ(storage, capacity == 3 ? "abc." : "....");
        EXPECT_EQ(size, capacity);
    }
}

TEST_F(Codec, TheEncoderRefusesWhatItCannotSend) {
    std::string message;
    EXPECT_EQ(encode_to(message, "%0n@0s", nullptr, 1, 1),
              TESSORA_RESULT_PARAMETER_MAY_NOT_BE_NULL);
    EXPECT_EQ(encode_to(message, "%0n@i", "unread", 1, 256 << 20), TESSORA_RESULT_BAD_ARRAY_SIZE);
    EXPECT_EQ(encode_to(message, "%n%", 1), TESSORA_RESULT_BAD_PARAM);
}

} // namespace
} // namespace pcat::test
