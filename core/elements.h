// The element types of parameters, each with the way that the trace prints it.
#pragma once

#include "core/parameter.h"

namespace pcat::elements {

void print_int32(std::FILE *out, const void *address);
void print_boolean(std::FILE *out, const void *address);
void print_byte(std::FILE *out, const void *address);
void print_string(std::FILE *out, const void *address);
void print_pointer(std::FILE *out, const void *address);
void print_callback(std::FILE *out, const void *address);
void print_named(std::FILE *out, int32 value, const char *name);

using Category = Element::Category;

inline constexpr Element number{.type = "int32", .size = sizeof(int32), .print = print_int32};
inline constexpr Element flag{.type = "boolean", .size = sizeof(boolean), .print = print_boolean};
inline constexpr Element byte{.type = "char", .size = 1, .print = print_byte};
inline constexpr Element pointer{
    .type = "void", .stars = "* ", .size = sizeof(void *), .print = print_pointer};
inline constexpr Element string{.type = "char",
                                .stars = "*",
                                .size = sizeof(char *),
                                .category = Category::string,
                                .print = print_string};

template <char *(*name_of)(int32)>
constexpr Element enumeration(const char *type) {
    return {.type = type, .size = sizeof(int32), .print = [](std::FILE *out, const void *address) {
                const auto value = read_at<int32>(address);
                print_named(out, value, name_of(value));
            }};
}

// `suffix` closes the declarator and lists the callback's parameters.
constexpr Element callback(const char *suffix) {
    return {.type = "void",
            .stars = "(MSWSTDCALL *",
            .suffix = suffix,
            .size = sizeof(void (*)()),
            .print = print_callback};
}

template <class T>
inline constexpr Element record{.type = record_type<T>.name,
                                .size = sizeof(T),
                                .category = Category::record,
                                .record = record_type<T>};

template <class T>
inline constexpr Element record_pointer{.type = record_type<T>.name,
                                        .stars = "*",
                                        .size = sizeof(T *),
                                        .category = Category::record_pointer,
                                        .record = record_type<T>};

} // namespace pcat::elements
