#include "util/MethodSlotIds.h"

namespace util {
namespace slotids_detail {

constexpr int kTypeCount = 4;

QStringList buildList(int methodType)
{
    QStringList ids;
    for (int slot = 1; slot <= kMethodSlotCount; ++slot)
        ids << QString::number(methodType * 100 + slot);
    return ids;
}

QMap<int, QString> buildMap(int methodType)
{
    QMap<int, QString> ids;
    for (int index = 0; index < kMethodSlotCount; ++index)
        ids.insert(index, QString::number(methodType * 100 + index + 1));
    return ids;
}

} // namespace slotids_detail

const QMap<int, QString>& methodSlotIdMap(int methodType)
{
    using namespace slotids_detail;
    static const QMap<int, QString> kMaps[kTypeCount] = {buildMap(1), buildMap(2), buildMap(3), buildMap(4)};
    static const QMap<int, QString> kNone;
    return methodType >= 1 && methodType <= kTypeCount ? kMaps[methodType - 1] : kNone;
}

const QStringList& methodSlotIdList(int methodType)
{
    using namespace slotids_detail;
    static const QStringList kLists[kTypeCount] = {buildList(1), buildList(2), buildList(3), buildList(4)};
    static const QStringList kNone;
    return methodType >= 1 && methodType <= kTypeCount ? kLists[methodType - 1] : kNone;
}

QString methodSlotId(int methodType, int slotIndex)
{
    return methodSlotIdList(methodType).value(slotIndex);
}

} // namespace util
