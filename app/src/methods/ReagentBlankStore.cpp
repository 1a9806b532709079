#include "methods/ReagentBlankStore.h"

#include "methods/steps/TextList.h"
#include "util/TextConversions.h"

namespace method {
namespace reagentblankstore {

namespace {
// Groups at ";" (empty groups dropped); the entries of a group keep their
// places, so an empty batch number or value is still an entry.
std::vector<std::vector<std::string>> groupsOf(const std::string& store)
{
    std::vector<std::vector<std::string>> groups;
    for (const std::string& group : textlist::split(store, ';'))
        groups.push_back(splitFields(group, ','));
    return groups;
}

bool matchesReagentGroup(const std::vector<std::string>& group, const std::string& entity,
                         const std::string& position, const std::string& lotNo)
{
    return group.size() >= 3 && group[0] == entity && group[1] == position && group[2] == lotNo;
}
} // namespace

std::optional<Entry> find(const std::string& store, int32_t entityNo, int32_t cuvettePosition,
                          const std::string& lotNo)
{
    const std::string entity = std::to_string(entityNo);
    const std::string position = std::to_string(cuvettePosition);
    for (const auto& group : groupsOf(store)) {
        if (!matchesReagentGroup(group, entity, position, lotNo))
            continue;
        Entry entry;
        if (group.size() > 3)
            entry.saveTime = group[3];
        if (group.size() > 4)
            entry.values.assign(group.begin() + 4, group.end());
        return entry;
    }
    return std::nullopt;
}

std::string put(const std::string& store, int32_t entityNo, int32_t cuvettePosition, const std::string& lotNo,
                const Entry& entry)
{
    if (lotNo == kNoLot)
        return store;
    const std::string entity = std::to_string(entityNo);
    const std::string position = std::to_string(cuvettePosition);
    std::vector<std::string> fresh{entity, position, lotNo, entry.saveTime};
    fresh.insert(fresh.end(), entry.values.begin(), entry.values.end());

    auto groups = groupsOf(store);
    bool replaced = false;
    for (auto& group : groups) {
        if (matchesReagentGroup(group, entity, position, lotNo)) {
            group = fresh;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        groups.push_back(fresh);
    return textlist::joinGroups(groups, true);
}

} // namespace reagentblankstore
} // namespace method
