#include "core/elements.h"

namespace pcat::elements {
namespace {

const char *or_placeholder(const char *text) {
    return text ? text : "(null)";
}

} // namespace

void print_int32(std::FILE *out, const void *address) {
    const auto value = read_at<int32>(address);
    std::fprintf(out, "%d (0x%x)", value, static_cast<unsigned>(value));
}

void print_boolean(std::FILE *out, const void *address) {
    const unsigned value = read_at<boolean>(address);
    std::fprintf(out, "%u (0x%x)", value, value);
}

// The last field is decimal in spite of its "0x"; tools that read traces expect it so.
void print_byte(std::FILE *out, const void *address) {
    const auto value = read_at<unsigned char>(address);
    std::fprintf(out, "%c (%02x) (0x%d)", tessora_printable_char(read_at<signed char>(address)),
                 unsigned{value}, int{value});
}

void print_string(std::FILE *out, const void *address) {
    std::fprintf(out, "\"%s\"", or_placeholder(read_at<const char *>(address)));
}

void print_pointer(std::FILE *out, const void *address) {
    std::fprintf(out, "%p", read_at<void *>(address));
}

void print_callback(std::FILE *out, const void * /*address*/) {
    std::fputs("<cannot print this data type (16)>", out);
}

void print_named(std::FILE *out, int32 value, const char *name) {
    std::fprintf(out, "%d (%s)", value, or_placeholder(name));
}

} // namespace pcat::elements
