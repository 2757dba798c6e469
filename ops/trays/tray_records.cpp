// Copying, converting and releasing the three versions of the tray record.
#include "ops/trays/tray_records.h"

#include "core/declare.h"

#include <algorithm>

using namespace pcat;

namespace {

template <class Tray>
constexpr bool is_extended = !std::is_same_v<Tray, PC_TrayInfo>;
template <class Tray>
constexpr bool is_newest = std::is_same_v<Tray, PCATTrayInfo>;

// The attribute list has a release of its own.
template <class Tray>
void release_fields(const Tray &tray) {
    for (char *text : {tray.text0, tray.text1, tray.text2})
        tessora_core_free(text);
    freeStringList(tray.keyList, tray.keyValueCount);
    freeStringList(tray.valueList, tray.keyValueCount);
    tessora_core_free(tray.numberList);
    if constexpr (is_newest<Tray>)
        tessora_core_free(tray.extNumberList);
}

template <class Tray>
void release_tray(Tray *tray) {
    if (tray)
        release_fields(*tray);
    tessora_core_free(tray);
}

template <class Tray>
void release_list(Tray **list, int32 count) {
    for (int32 i = 0; list && i < count; ++i)
        release_tray(list[i]);
    tessora_core_free(list);
}

// What cannot be copied leaves the list empty.
void copy_numbers(int32 *&list, int32 &count, const int32 *source, int32 source_count) {
    list = source && source_count > 0 ? allocate_zeroed<int32>(source_count) : nullptr;
    count = list ? source_count : 0;
    std::copy_n(source, count, list);
}

// Keys and values come in pairs, so the copy gets both lists or neither.
template <class Tray, class Source>
void copy_pairs(Tray &tray, const Source &source) {
    const int32 count = source.keyValueCount;
    char **keys = copy_strings(source.keyList, count);
    char **values = copy_strings(source.valueList, count);
    if (count > 0 && (!keys || !values)) {
        freeStringList(keys, count);
        freeStringList(values, count);
        return;
    }
    tray.keyList = keys;
    tray.valueList = values;
    tray.keyValueCount = count;
}

// A new record with the fields that both versions have, but never the attributes; or NULL.
template <class Tray, class Source>
Tray *copy_as(const Source &source) {
    auto *tray = allocate_zeroed<Tray>();
    if (!tray)
        return nullptr;
    tray->number0 = source.number0;
    tray->number1 = source.number1;
    tray->number2 = source.number2;
    tray->number3 = source.number3;
    tray->number4 = source.number4;
    tray->text0 = tessora_core_strdup(source.text0);
    tray->text1 = tessora_core_strdup(source.text1);
    tray->text2 = tessora_core_strdup(source.text2);
    copy_pairs(*tray, source);
    copy_numbers(tray->numberList, tray->numberListCount, source.numberList,
                 source.numberListCount);
    if constexpr (is_extended<Source>) {
        tray->extNumber0 = source.extNumber0;
        tray->extNumber1 = source.extNumber1;
    }
    if constexpr (is_newest<Source>)
        copy_numbers(tray->extNumberList, tray->extNumberListCount, source.extNumberList,
                     source.extNumberListCount);
    return tray;
}

// Without memory a copy leaves *dest as it was, where a converter stores NULL.
template <class Tray>
void duplicate(Tray **dest, const Tray *src) {
    if (Tray *copy = dest && src ? copy_as<Tray>(*src) : nullptr)
        *dest = copy;
}

template <class Tray>
void convert(Tray **dest, const PC_TrayInfo *src) {
    if (dest && src)
        *dest = copy_as<Tray>(*src);
}

} // namespace

template <class Tray>
void pcat::release_whole_tray(void *record) {
    const auto &tray = *static_cast<Tray *>(record);
    if constexpr (is_newest<Tray>)
        PC_free_TessoraAttributes(tray.attributes);
    release_fields(tray);
}

template void pcat::release_whole_tray<PC_TrayInfo>(void *);
template void pcat::release_whole_tray<PC_TrayInfoEx>(void *);
template void pcat::release_whole_tray<PCATTrayInfo>(void *);

void PC_free_TessoraAttributes(TessoraAttributes *attributes) {
    if (!attributes)
        return;
    for (int32 i = 0; attributes->subLists && i < attributes->count; ++i)
        PC_free_TessoraAttributes(attributes->subLists[i]);
    freeStringList(attributes->keys, attributes->count);
    freeStringList(attributes->values, attributes->count);
    tessora_core_free(attributes->flags);
    tessora_core_free(attributes->subLists);
    tessora_core_free(attributes);
}

void PC_convert_PCTrayInfo_to_PCATTrayInfo(PCATTrayInfo **dest, PC_TrayInfo *src) {
    convert(dest, src);
}

void PC_convert_PCTrayInfo_to_PCTrayInfoEx(PC_TrayInfoEx **dest, PC_TrayInfo *src) {
    convert(dest, src);
}

PCAT_LOCAL_OPERATION(PCAT_freeTrayInfo, ((in::RecordList<PC_TrayInfo>, pcTrayInfo, pcTrayInfoCount),
                                         (in::Int32, pcTrayInfoCount)))

void vexa_blocking_PCAT_freeTrayInfo(PC_TrayInfo *pcTrayInfo[], int32 pcTrayInfoCount) {
    release_list(pcTrayInfo, pcTrayInfoCount);
}

PCAT_LOCAL_OPERATION(PCAT_freeTrayInfoListEx,
                     ((in::RecordList<PC_TrayInfoEx>, pcTrayInfo, pcTrayInfoCount),
                      (in::Int32, pcTrayInfoCount)))

void vexa_blocking_PCAT_freeTrayInfoListEx(PC_TrayInfoEx *pcTrayInfo[], int32 pcTrayInfoCount) {
    release_list(pcTrayInfo, pcTrayInfoCount);
}

PCAT_LOCAL_OPERATION(PCAT_freePCATTrayInfoList,
                     ((in::RecordList<PCATTrayInfo>, pcTrayInfo, pcTrayInfoCount),
                      (in::Int32, pcTrayInfoCount)))

void vexa_blocking_PCAT_freePCATTrayInfoList(PCATTrayInfo *pcTrayInfo[], int32 pcTrayInfoCount) {
    release_list(pcTrayInfo, pcTrayInfoCount);
}

PCAT_LOCAL_OPERATION(PCAT_freeTrayInfoEx, ((in::Record<PC_TrayInfoEx>, pcTrayInfo)))

void vexa_blocking_PCAT_freeTrayInfoEx(PC_TrayInfoEx *pcTrayInfo) {
    release_tray(pcTrayInfo);
}

PCAT_LOCAL_OPERATION(PCAT_freePCATTrayInfo, ((in::Record<PCATTrayInfo>, pcTrayInfo)))

void vexa_blocking_PCAT_freePCATTrayInfo(PCATTrayInfo *pcTrayInfo) {
    release_tray(pcTrayInfo);
}

PCAT_LOCAL_OPERATION(PCAT_dupTrayInfoEx,
                     ((inout::Record<PC_TrayInfoEx>, dest), (in::Record<PC_TrayInfoEx>, src)))

void vexa_blocking_PCAT_dupTrayInfoEx(PC_TrayInfoEx **dest, PC_TrayInfoEx *src) {
    duplicate(dest, src);
}

PCAT_LOCAL_OPERATION(PCAT_dupPCATTrayInfo,
                     ((inout::Record<PCATTrayInfo>, dest), (in::Record<PCATTrayInfo>, src)))

void vexa_blocking_PCAT_dupPCATTrayInfo(PCATTrayInfo **dest, PCATTrayInfo *src) {
    duplicate(dest, src);
}
