#include "model/AbstractInteractionModel.h"

namespace model {

namespace interaction_priority_detail {
// Each level and the level below it.
constexpr int32_t kLevels[][2] = {
    {kCritical, kAboveLockVisible},
    {kAboveLockVisible, kLockVisible},
    {kLockVisible, kLock},
    {kLock, kManagedInteractionLayer2},
    {kManagedInteractionLayer2, kManagedInteractionLayer1},
    {kManagedInteractionLayer1, kManagedInteractionLayer0},
    {kManagedInteractionLayer0, kAboveNormal},
    {kAboveNormal, kNormal},
    {kNormal, kNormal},
};
} // namespace interaction_priority_detail

bool isInteractionPriority(int32_t priority)
{
    for (const auto& level : interaction_priority_detail::kLevels)
        if (level[0] == priority)
            return true;
    return false;
}

int32_t nextLowerPriority(int32_t priority)
{
    for (const auto& level : interaction_priority_detail::kLevels)
        if (level[0] == priority)
            return level[1];
    return priority;
}

AbstractInteractionModel::AbstractInteractionModel() = default;
AbstractInteractionModel::~AbstractInteractionModel() = default;

} // namespace model
