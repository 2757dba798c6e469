/*
 * Describes each record by a format string and a table that the codec reads side by side. A table
 * opens with the record's size, and then every format code takes its entries in turn, so a code
 * and its entries must be changed together. Records inside records are reached through pointers to
 * their own format and table. The names have external linkage because the header declares them
 * extern first; constexpr alone would keep them local to this file.
 */
#include "core/descriptors.h"

#include <pcat/pcat.h>

// One entry: where the field lies in its record.
#define FIELD(T, field) offsetof(T, field)
// Three entries, for one array code such as "%0n@0s". The last is the offset of the count, so the
// length is found in the same record as the array.
#define ARRAY(T, field, count) offsetof(T, field), 1, offsetof(T, count)
// Two entries, which follow those of the field that holds the record. NESTED(PC_DisplayRow)
// becomes g_PC_DisplayRow_fmt, g_PC_DisplayRow_offsets.
#define NESTED(T) g_##T##_fmt, g_##T##_offsets

// The thirteen fields that every version of the tray record begins with.
#define COMMON_TRAY_FIELDS(T) \
    FIELD(T, numberListCount), ARRAY(T, numberList, numberListCount), FIELD(T, number4), \
        FIELD(T, keyValueCount), ARRAY(T, valueList, keyValueCount), \
        ARRAY(T, keyList, keyValueCount), FIELD(T, number3), FIELD(T, number2), FIELD(T, number1), \
        FIELD(T, text2), FIELD(T, text1), FIELD(T, text0), FIELD(T, number0)

namespace pcat {

// clang-format off
constexpr char g_PC_DisplayRow_fmt[] = "%n%0n@0s";
// Five entries: the size, one for "%n" and three for "%0n@0s".
constexpr DescriptorEntry g_PC_DisplayRow_offsets[] = {
    sizeof(PC_DisplayRow),
    FIELD(PC_DisplayRow, numValues),
    ARRAY(PC_DisplayRow, vecValues, numValues)};

constexpr char g_PC_ColumnProperty_fmt[] = "%n%n%n%n%n";
constexpr DescriptorEntry g_PC_ColumnProperty_offsets[] = {
    sizeof(PC_ColumnProperty),
    FIELD(PC_ColumnProperty, match),
    FIELD(PC_ColumnProperty, inpt),
    FIELD(PC_ColumnProperty, visi),
    FIELD(PC_ColumnProperty, edit),
    FIELD(PC_ColumnProperty, type)};

constexpr char g_PC_FamilyAttribute_fmt[] = "%n%0n@n%0n@0s";
// Both arrays name the same count, so they must be equally long. The count also has an entry of
// its own, ahead of them.
constexpr DescriptorEntry g_PC_FamilyAttribute_offsets[] = {
    sizeof(PC_FamilyAttribute),
    FIELD(PC_FamilyAttribute, numEntries),
    ARRAY(PC_FamilyAttribute, vecNumbers, numEntries),
    ARRAY(PC_FamilyAttribute, vecStrings, numEntries)};

constexpr char g_PC_FamilyVariantAttributes_fmt[] = "%n%0n@n%0n@{";
// The code "%0n@{" takes five entries: three for the array and two for the record type of its
// elements.
constexpr DescriptorEntry g_PC_FamilyVariantAttributes_offsets[] = {
    sizeof(PC_FamilyVariantAttributes),
    FIELD(PC_FamilyVariantAttributes, numEntries),
    ARRAY(PC_FamilyVariantAttributes, vecNumbers, numEntries),
    ARRAY(PC_FamilyVariantAttributes, vecRows, numEntries), NESTED(PC_DisplayRow)};

constexpr char g_PC_TrayInfo_fmt[] = "%n%0n@n%n%n%0n@0s%0n@0s%n%n%n%0s%0s%0s%n";
// The common fields fill 19 entries, ten single fields and three arrays of three, which makes 20
// with the size.
constexpr DescriptorEntry g_PC_TrayInfo_offsets[] = {
    sizeof(PC_TrayInfo),
    COMMON_TRAY_FIELDS(PC_TrayInfo)};

// The two leading "%n" are the added numbers; the rest equals the format of PC_TrayInfo, and has
// to stay equal as long as both use the common fields.
constexpr char g_PC_TrayInfoEx_fmt[] = "%n%n%n%0n@n%n%n%0n@0s%0n@0s%n%n%n%0s%0s%0s%n";
constexpr DescriptorEntry g_PC_TrayInfoEx_offsets[] = {
    sizeof(PC_TrayInfoEx),
    FIELD(PC_TrayInfoEx, extNumber1),
    FIELD(PC_TrayInfoEx, extNumber0),
    COMMON_TRAY_FIELDS(PC_TrayInfoEx)};

constexpr char g_PCATTrayInfo_fmt[] = "%0*{%n%n%0n@n%n%n%0n@n%n%n%0n@0s%0n@0s%n%n%n%0s%0s%0s%n";
// "%0*{" takes three entries: the offset of `attributes` and the two of NESTED. The table of
// TessoraAttributes is defined further down, but its declaration in the header is enough to take
// its address.
constexpr DescriptorEntry g_PCATTrayInfo_offsets[] = {
    sizeof(PCATTrayInfo),
    FIELD(PCATTrayInfo, attributes), NESTED(TessoraAttributes),
    FIELD(PCATTrayInfo, extNumber1),
    FIELD(PCATTrayInfo, extNumberListCount),
    ARRAY(PCATTrayInfo, extNumberList, extNumberListCount),
    FIELD(PCATTrayInfo, extNumber0),
    COMMON_TRAY_FIELDS(PCATTrayInfo)};

constexpr char g_TessoraAttributes_fmt[] = "%n%0n@0*{%0n@b%0n@0s%0n@0s";
// Refers to itself, since the sublists are records of the same type, so the depth of nesting comes
// from the data and not from the table. All four arrays share `count`.
constexpr DescriptorEntry g_TessoraAttributes_offsets[] = {
    sizeof(TessoraAttributes),
    FIELD(TessoraAttributes, count),
    ARRAY(TessoraAttributes, subLists, count), NESTED(TessoraAttributes),
    ARRAY(TessoraAttributes, flags, count),
    ARRAY(TessoraAttributes, values, count),
    ARRAY(TessoraAttributes, keys, count)};

constexpr char g_TessoraPCATEvent_fmt[] = "%0*{%n%0n@0s%0n@0s%n%n";
constexpr DescriptorEntry g_TessoraPCATEvent_offsets[] = {
    sizeof(TessoraPCATEvent),
    FIELD(TessoraPCATEvent, server_handle), NESTED(TessoraServerHandle),
    FIELD(TessoraPCATEvent, columnCount),
    ARRAY(TessoraPCATEvent, columnValues, columnCount),
    ARRAY(TessoraPCATEvent, columnNames, columnCount),
    FIELD(TessoraPCATEvent, id),
    FIELD(TessoraPCATEvent, eventType)};

constexpr char g_TessoraPCATTrayInfoEvent_fmt[] = "%0*{%0*{%0*{%n%n";
// Twelve entries: the size, three nested records of three entries each, and two numbers.
constexpr DescriptorEntry g_TessoraPCATTrayInfoEvent_offsets[] = {
    sizeof(TessoraPCATTrayInfoEvent),
    FIELD(TessoraPCATTrayInfoEvent, server_handle), NESTED(TessoraServerHandle),
    FIELD(TessoraPCATTrayInfoEvent, displayRows), NESTED(PC_DisplayRow),
    FIELD(TessoraPCATTrayInfoEvent, pcTrayInfo), NESTED(PCATTrayInfo),
    FIELD(TessoraPCATTrayInfoEvent, tray_num),
    FIELD(TessoraPCATTrayInfoEvent, eventType)};

// The same format as for TessoraPCATTrayInfoEvent. What differs is the table, where the tray is a
// PC_TrayInfoEx instead of a PCATTrayInfo, so the two tables cannot be exchanged.
constexpr char g_TessoraPCATTrayEvent_fmt[] = "%0*{%0*{%0*{%n%n";
constexpr DescriptorEntry g_TessoraPCATTrayEvent_offsets[] = {
    sizeof(TessoraPCATTrayEvent),
    FIELD(TessoraPCATTrayEvent, server_handle), NESTED(TessoraServerHandle),
    FIELD(TessoraPCATTrayEvent, displayRows), NESTED(PC_DisplayRow),
    FIELD(TessoraPCATTrayEvent, pcTrayInfo), NESTED(PC_TrayInfoEx),
    FIELD(TessoraPCATTrayEvent, tray_num),
    FIELD(TessoraPCATTrayEvent, eventType)};
// clang-format on

} // namespace pcat
