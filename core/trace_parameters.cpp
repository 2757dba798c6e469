/*
 * Prints the parameters of a call, each as a declaration line followed by its value or a note on
 * why there is none. print_parameters chooses by moment and direction; print_value then prints a
 * NULL line, an array or a single element. Arrays and single elements share print_label and
 * print_element.
 */
#include "core/trace_parameters.h"

#include <algorithm>

namespace pcat {
namespace {

// With a count of 600, print_array shows elements 0 to 511 and then the line that says it stopped.
constexpr int32 array_cap = 512;

const char *directions(Direction direction) {
    // Indexed by the enumerator's number, so the order must follow that of Direction.
    constexpr std::array names{"IN", "IN,OUT", "OUT", "OUT,MALLOC"};
    return names[static_cast<size_t>(direction)];
}

void print_declaration(std::FILE *out, const Parameter &parameter) {
    // Text before and after the name, in the order of Shape. The last pair turns an int32 named
    // ids into "int32 (*ids)[]".
    constexpr std::array<std::pair<const char *, const char *>, 4> declarators{
        {{"", ""}, {"*", ""}, {"", "[]"}, {"(*", ")[]"}}};
    const Kind &kind = *parameter.kind;
    const auto [before, after] = declarators[static_cast<size_t>(kind.shape)];
    std::fprintf(out, "  %s %s%s%s%s%s  (%s)\n", kind.element.type, kind.element.stars, before,
                 parameter.name, after, kind.element.suffix, directions(kind.direction));
}

// The name, with a star for each pointer between the parameter and what is shown.
void print_label(std::FILE *out, const Parameter &parameter) {
    const Kind &kind = *parameter.kind;
    // At most 2, as many as the "**" below can supply. An allocated array of record pointers named
    // rows has both and prints as "(**rows)".
    const int stars = (kind.shape == Shape::pointer || kind.shape == Shape::allocated_array) +
                      (kind.element.category == Element::Category::record_pointer);
    if (stars == 0)
        std::fprintf(out, "    %s", parameter.name);
    else
        std::fprintf(out, "    (%.*s%s)", stars, "**", parameter.name);
}

// Records are only named, so their address is not needed.
void print_element(std::FILE *out, const Element &element, const void *address) {
    std::fputs(" = ", out);
    if (element.is_record())
        std::fprintf(out, "<struct %s>", element.type);
    else
        element.print(out, address);
    std::fputc('\n', out);
}

void print_array(std::FILE *out, const Parameter &parameter, const std::byte *argument,
                 int32 count) {
    const Element &element = parameter.kind->element;
    const std::byte *array = nullptr;
    // For records the array stays null and is never read, as only their type is printed. An
    // allocated array takes one more read, since the argument points to the caller's pointer.
    if (!element.is_record()) {
        const bool indirect = parameter.kind->shape == Shape::allocated_array;
        array = indirect ? read_at<const std::byte *>(argument) : argument;
        if (!array)
            return;
    }
    // A count of zero or less prints no elements.
    for (int32 i = 0; i < std::min(count, array_cap); ++i) {
        print_label(out, parameter);
        std::fprintf(out, "[%d]", i);
        print_element(out, element,
                      array ? array + static_cast<size_t>(i) * element.size : nullptr);
    }
    if (count >= array_cap)
        std::fprintf(out, "    <stopped dumping large array after %d elements>\n", array_cap);
}

bool has_null_line(const Kind &kind) {
    if (kind.shape == Shape::value)
        return kind.element.category == Element::Category::record_pointer;
    return kind.shape != Shape::array || kind.element.category != Element::Category::record;
}

void print_value(std::FILE *out, const Prototype &traced, std::span<const Value> values, size_t i) {
    const Parameter &parameter = traced.parameters[i];
    const Kind &kind = *parameter.kind;
    // Only meaningful if the value is a pointer. has_null_line() is asked first, so that a plain
    // int32 of 0 is not shown as NULL.
    const auto *pointer = values[i].as<const std::byte *>();

    if (has_null_line(kind) && !pointer) {
        std::fprintf(out, "    %s = NULL\n", parameter.name);
    } else if (kind.is_array()) {
        print_array(out, parameter, pointer, count_of(parameter, traced.parameters, values));
    } else {
        print_label(out, parameter);
        // A plain value lies in the Value itself, anything else where the pointer leads.
        print_element(out, kind.element,
                      kind.shape == Shape::value ? values[i].address() : pointer);
    }
}

} // namespace

void print_parameters(std::FILE *out, const Prototype &traced, std::span<const Value> values,
                      Moment moment) {
    for (size_t i = 0; i < traced.parameters.size(); ++i) {
        const Parameter &parameter = traced.parameters[i];
        const bool output_only = parameter.kind->is_output_only();
        print_declaration(out, parameter);
        // With exit_without_outputs, an output-only parameter matches none of the three branches
        // and gets just its declaration.
        if (moment == Moment::enter && output_only)
            std::fprintf(out, "    %s = (value is ignored during INPUT)\n", parameter.name);
        else if (moment != Moment::enter && parameter.kind->direction == Direction::in)
            std::fprintf(out, "    %s = (value is unmodified during OUTPUT)\n", parameter.name);
        else if (moment != Moment::exit_without_outputs || !output_only)
            print_value(out, traced, values, i);
    }
    std::fprintf(out, ") ;  /* %s */\n", traced.name);
}

} // namespace pcat
