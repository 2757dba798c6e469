// The kinds of parameter that operations are declared with. Each states its C type, its direction
// and shape, its element and its marshal codes; the codec's arguments and the trace lines follow
// from those.
#pragma once

#include "core/elements.h"

#include <pcat/enums.h>

namespace pcat {

template <>
inline constexpr RecordType record_type<TessoraServerHandle>{"TessoraServerHandle"};
template <>
inline constexpr RecordType record_type<TessoraNBTicket>{"TessoraNBTicket"};

namespace in {

template <class T>
constexpr TypedKind<T> value(Element element, std::string_view request, std::string_view copy) {
    return {{Direction::in, Shape::value, element, {.request = request, .copy = copy}}};
}

template <class T>
constexpr TypedKind<T *> array(Element element, std::string_view request, std::string_view copy) {
    return {{Direction::in, Shape::array, element, {.request = request, .copy = copy}}};
}

inline constexpr auto Int32 = value<int32>(elements::number, "%n", "%8n");
inline constexpr auto Boolean = value<boolean>(elements::flag, "%b", "%8b");
inline constexpr auto String = value<char *>(elements::string, "%0s", "%08s");
inline constexpr auto Pointer = value<void *>(elements::pointer, "%v", "%8v");
template <class T>
inline constexpr auto Record = value<T *>(elements::record_pointer<T>, "%0*{", "%08*{");

inline constexpr auto Int32s = array<int32>(elements::number, "%0n@n", "%0n@8n");
inline constexpr auto Strings = array<char *>(elements::string, "%0n@0s", "%0n@08s");
inline constexpr auto Bytes = array<char>(elements::byte, "%0n@i", "%0n@8i");
template <class T>
inline constexpr auto Records = array<T>(elements::record<T>, "%0n@{", "%0n@8{");
// Only local operations take one of these.
template <class T>
inline constexpr auto RecordList = array<T *>(elements::record_pointer<T>, "", "");

} // namespace in

namespace inout {

inline constexpr TypedKind<int32 *> Count{
    {Direction::in_out, Shape::pointer, elements::number, {"%0*n", "%0n", "%08n"}}};

// These three never travel.
inline constexpr TypedKind<TessoraServerHandle *> Handle{
    {Direction::in_out, Shape::value, elements::record_pointer<TessoraServerHandle>, {}}};
inline constexpr TypedKind<TessoraNBTicket *> Ticket{
    {Direction::in_out, Shape::value, elements::record_pointer<TessoraNBTicket>, {}}};
template <class T>
inline constexpr TypedKind<T **> Record{
    {Direction::in_out, Shape::pointer, elements::record_pointer<T>, {}}};

} // namespace inout

namespace out {

template <class T>
constexpr TypedKind<T *> value(Element element, std::string_view reply) {
    const bool allocated = element.category != Element::Category::plain;
    return {{allocated ? Direction::out_malloc : Direction::out,
             Shape::pointer,
             element,
             {"%O", reply, "%O"}}};
}

template <class T>
constexpr TypedKind<T (*)[]> array(Element element, std::string_view reply) {
    return {{Direction::out_malloc, Shape::allocated_array, element, {"%O", reply, "%O"}}};
}

inline constexpr Element status =
    elements::enumeration<vexa_blocking_vexaPRIV_pcat_enum_PC_Status_get_name>("PC_Status");

inline constexpr auto Int32 = value<int32>(elements::number, "%0n");
inline constexpr auto Boolean = value<boolean>(elements::flag, "%0b");
inline constexpr auto Status = value<PC_Status>(status, "%0n");
inline constexpr auto String = value<char *>(elements::string, "%08s");
template <class T>
inline constexpr auto Record = value<T *>(elements::record_pointer<T>, "%08*{");

inline constexpr auto Int32s = array<int32>(elements::number, "%0n@8n");
inline constexpr auto Statuses = array<PC_Status>(status, "%0n@8n");
inline constexpr auto Strings = array<char *>(elements::string, "%0n@08*s");
inline constexpr auto Bytes = array<char>(elements::byte, "%0n@8i");
template <class T>
inline constexpr auto Records = array<T>(elements::record<T>, "%0n@8{");
template <class T>
inline constexpr auto RecordList = array<T *>(elements::record_pointer<T>, "%0n@08**{");

// The caller's own buffer. The service writes it as "%0n@i", but that code would leave the buffer's
// bounds to the core. So the same bytes are decoded into new memory, and copied if they fit.
inline constexpr TypedKind<char *> Buffer{
    {Direction::out, Shape::array, elements::byte, {"%O", "%0n@8i", "%O"}}};

} // namespace out
} // namespace pcat
