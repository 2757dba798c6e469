// The library's records as a test needs them: a sample of each with a distinct value in every
// field, its bytes written out by hand, and its release as the headers prescribe.
#pragma once

#include "wire.h"

#include <pcat/pcat.h>

#include <type_traits>

namespace pcat::test {

// The C interface has no const.
inline char *text(const char *literal) {
    return const_cast<char *>(literal);
}

// For a parameter T (*)[].
template <class T>
auto out(T *&array) {
    return reinterpret_cast<T(*)[]>(&array);
}

namespace sample {

inline char *keys[] = {text("key 0"), nullptr};
inline char *values[] = {text("value 0"), text("value 1")};
inline int32 numbers[] = {101, 102, 103};
inline boolean flags[] = {1, 200};

inline PC_DisplayRow row{values, 2};
inline PC_DisplayRow rows[] = {{keys, 2}, {nullptr, 0}};
inline PC_ColumnProperty property{1, 2, 3, 13, -1};
inline PC_FamilyAttribute family{values, numbers, 2};
inline PC_FamilyVariantAttributes variants{rows, numbers + 1, 2};

inline TessoraAttributes *no_lists[] = {nullptr};
inline TessoraAttributes inner_attributes{values, keys, flags + 1, no_lists, 1};
inline TessoraAttributes *inner_lists[] = {nullptr, &inner_attributes};
inline TessoraAttributes attributes{keys, values, flags, inner_lists, 2};

#define SAMPLE_TRAY_FIELDS \
    10, text("text 0"), text("text 1"), text("text 2"), 11, 12, 13, sample::keys, sample::values, \
        2, 14, sample::numbers, 3
inline PC_TrayInfo tray{SAMPLE_TRAY_FIELDS};
inline PC_TrayInfoEx tray_ex{SAMPLE_TRAY_FIELDS, 20, 21};
inline PCATTrayInfo pcat_tray{SAMPLE_TRAY_FIELDS, 20, numbers + 2, 1, 21, &attributes};

} // namespace sample

template <class T>
Wire wire_of(const T &value);

template <class T>
Wire wire_of(const T *array, int32 count) {
    Wire wire = Wire().i32(count);
    for (int32 i = 0; i < count; ++i)
        wire.add(wire_of(array[i]));
    return wire;
}

template <class Tray>
Wire wire_of_tray(const Tray &tray) {
    Wire wire;
    if constexpr (std::is_same_v<Tray, PCATTrayInfo>)
        wire.add(wire_of(tray.attributes))
            .i32(tray.extNumber1)
            .i32(tray.extNumberListCount)
            .add(wire_of(tray.extNumberList, tray.extNumberListCount))
            .i32(tray.extNumber0);
    if constexpr (std::is_same_v<Tray, PC_TrayInfoEx>)
        wire.i32(tray.extNumber1).i32(tray.extNumber0);
    wire.i32(tray.numberListCount).add(wire_of(tray.numberList, tray.numberListCount));
    wire.i32(tray.number4).i32(tray.keyValueCount);
    wire.add(wire_of(tray.valueList, tray.keyValueCount));
    wire.add(wire_of(tray.keyList, tray.keyValueCount));
    wire.i32(tray.number3).i32(tray.number2).i32(tray.number1);
    return wire.text(tray.text2).text(tray.text1).text(tray.text0).i32(tray.number0);
}

template <class T>
Wire wire_of(const T &value) {
    using std::is_same_v;
    if constexpr (is_same_v<T, int32>)
        return Wire().i32(value);
    else if constexpr (is_same_v<T, boolean> || is_same_v<T, char>)
        return Wire().byte(static_cast<uint8_t>(value));
    else if constexpr (std::is_convertible_v<T, const char *>)
        return Wire().text(value);
    else if constexpr (std::is_pointer_v<T>)
        return value ? Wire().present().add(wire_of(*value)) : Wire().absent();
    else if constexpr (is_same_v<T, PC_DisplayRow>)
        return Wire().i32(value.numValues).add(wire_of(value.vecValues, value.numValues));
    else if constexpr (is_same_v<T, PC_ColumnProperty>)
        return Wire()
            .i32(value.match)
            .i32(value.inpt)
            .i32(value.visi)
            .i32(value.edit)
            .i32(value.type);
    else if constexpr (is_same_v<T, PC_FamilyAttribute>)
        return Wire()
            .i32(value.numEntries)
            .add(wire_of(value.vecNumbers, value.numEntries))
            .add(wire_of(value.vecStrings, value.numEntries));
    else if constexpr (is_same_v<T, PC_FamilyVariantAttributes>)
        return Wire()
            .i32(value.numEntries)
            .add(wire_of(value.vecNumbers, value.numEntries))
            .add(wire_of(value.vecRows, value.numEntries));
    else if constexpr (is_same_v<T, TessoraAttributes>)
        return Wire()
            .i32(value.count)
            .add(wire_of(value.subLists, value.count))
            .add(wire_of(value.flags, value.count))
            .add(wire_of(value.values, value.count))
            .add(wire_of(value.keys, value.count));
    else
        return wire_of_tray(value);
}

// clang-format off
inline void release(int32 /*plain*/) {}
inline void release(char *string) { tessora_core_free(string); }
inline void release(PC_ColumnProperty *record) { tessora_core_free(record); }
inline void release(PC_DisplayRow *row) { PCAT_freeDisplayRow(row); }
inline void release(PC_FamilyVariantAttributes *one) { PCAT_freeFamilyVariantAttributes(one, 1); }
inline void release(PC_TrayInfoEx *tray) { PCAT_freeTrayInfoEx(tray); }
inline void release(PCATTrayInfo *tray) {
    PC_free_TessoraAttributes(tray ? tray->attributes : nullptr);
    PCAT_freePCATTrayInfo(tray);
}

inline void release(int32 *array, int32 /*n*/) { tessora_core_free(array); }
inline void release(char *bytes, int32 /*n*/) { tessora_core_free(bytes); }
inline void release(char **list, int32 n) { freeStringList(list, n); }
inline void release(PC_DisplayRow *rows, int32 n) { PCAT_freeRows(rows, n); }
inline void release(PC_FamilyAttribute *all, int32 n) { PCAT_freeFamilyAttributes(all, n); }
inline void release(PC_FamilyVariantAttributes *all, int32 n) {
    PCAT_freeFamilyVariantAttributes(all, n);
}
inline void release(PC_TrayInfo **list, int32 n) { PCAT_freeTrayInfo(list, n); }
inline void release(PC_TrayInfoEx **list, int32 n) { PCAT_freeTrayInfoListEx(list, n); }
inline void release(PCATTrayInfo **list, int32 n) {
    for (int32 i = 0; list && i < n; ++i)
        PC_free_TessoraAttributes(list[i] ? list[i]->attributes : nullptr);
    PCAT_freePCATTrayInfoList(list, n);
}
// clang-format on

} // namespace pcat::test
