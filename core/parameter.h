// How the frame sees a parameter: a value of any C type, and a constant description of it.
#pragma once

#include <pcat/common.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

namespace pcat {

// One argument, in the bytes of its own C type.
class Value {
public:
    template <class T>
    static Value of(T argument) {
        static_assert(sizeof argument <= sizeof(Value));
        Value value;
        std::memcpy(value.address(), &argument, sizeof argument);
        return value;
    }

    template <class T>
    [[nodiscard]] T as() const {
        T argument;
        std::memcpy(&argument, address(), sizeof argument);
        return argument;
    }

    void *address() { return bytes_.data(); }
    [[nodiscard]] const void *address() const { return bytes_.data(); }

private:
    alignas(void *) std::array<std::byte, sizeof(void *)> bytes_{};
};

// Reads a T from memory whose declared type the frame does not know.
template <class T>
T read_at(const void *address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

// An entry of a descriptor's table. The core reads it as an intptr_t; as a union it can hold an
// address and still be a constant.
union DescriptorEntry {
    constexpr DescriptorEntry(size_t value) : number(value) {}
    constexpr DescriptorEntry(const void *value) : address(value) {}

    size_t number;
    const void *address;
};
static_assert(sizeof(DescriptorEntry) == sizeof(intptr_t));

// A record that only the trace meets needs nothing but its name.
struct RecordType {
    const char *name = nullptr;
    const char *format = nullptr;
    const DescriptorEntry *offsets = nullptr;
    // Releases all that a decoded record owns, but not the record.
    void (*release_contents)(void *record) = nullptr;
    // Whether a caller's record can be sent. Without this, every record can.
    bool (*is_complete)(const void *record) = nullptr;
};

// Specialised by the area that owns the record.
template <class T>
inline constexpr auto record_type = nullptr;

// What a parameter is, or points to, or is an array of.
struct Element {
    enum class Category { plain, string, record, record_pointer };

    // Its declaration is these three around the declarator.
    const char *type = "";
    const char *stars = "";
    const char *suffix = "";

    size_t size = 0;
    Category category = Category::plain;
    void (*print)(std::FILE *out, const void *address) = nullptr; // unless it is a record
    RecordType record = {};

    [[nodiscard]] constexpr bool is_record() const {
        return category == Category::record || category == Category::record_pointer;
    }
};

enum class Direction { in, in_out, out, out_malloc };

enum class Shape {
    value,           // T name
    pointer,         // T *name
    array,           // T name[]
    allocated_array, // T (*name)[], which is the address of the caller's T *
};

// The marshal codes of a kind; empty where it has no place in that message.
struct Codes {
    std::string_view request = {};
    std::string_view reply = {};
    std::string_view copy = {};
};

struct Kind {
    Direction direction;
    Shape shape;
    Element element;
    Codes codes;

    [[nodiscard]] constexpr bool is_array() const {
        return shape == Shape::array || shape == Shape::allocated_array;
    }
    [[nodiscard]] constexpr bool is_output_only() const {
        return direction == Direction::out || direction == Direction::out_malloc;
    }
    [[nodiscard]] constexpr size_t width() const {
        return shape == Shape::value ? element.size : sizeof(void *);
    }
};

template <class T>
struct TypedKind : Kind {
    using CType = T;
};

struct Parameter {
    const Kind *kind;
    const char *name;
    std::string_view count_name = {}; // of an array
    size_t count_index = 0;           // filled in by link_counts
};

using Parameters = std::span<const Parameter>;

// Never defined: a declaration that gets here does not compile.
void array_needs_an_int32_count_declared_after_it();

template <size_t N>
consteval std::array<Parameter, N> link_counts(std::array<Parameter, N> parameters) {
    for (size_t i = 0; i < N; ++i) {
        Parameter &array = parameters[i];
        for (size_t later = i + 1; later < N; ++later) {
            if (parameters[later].name == array.count_name &&
                parameters[later].kind->element.type == std::string_view("int32"))
                array.count_index = later;
        }
        if (array.kind->is_array() != (array.count_index != 0))
            array_needs_an_int32_count_declared_after_it();
    }
    return parameters;
}

// The count of an array parameter as it stands now; 0 if it is behind a NULL pointer.
inline int32 count_of(const Parameter &array, Parameters parameters,
                      std::span<const Value> values) {
    const Value &count = values[array.count_index];
    if (parameters[array.count_index].kind->shape == Shape::value)
        return count.as<int32>();
    const auto *pointer = count.as<const int32 *>();
    return pointer ? *pointer : 0;
}

enum class Returns { nothing, result, text };

// An exported function, as the trace shows it.
struct Prototype {
    const char *name;
    Parameters parameters;
    Returns returns;
};

} // namespace pcat
