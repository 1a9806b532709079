// MethodHelper: results of the current sample and of named slots.

#include "methods/helper/MethodHelper.h"

#include "job/JobExecutionContext.h"
#include "result/ResultGroup.h"
#include "result/ResultHelper.h"
#include "result/ResultRack.h"
#include "result/ResultSlot.h"

namespace method_helper_detail {

constexpr std::uint16_t kDPResultType = 1000;
const char* const kDPGroup = "DP";

result::ResultRack* ownRack(const job::JobExecutionContext& ctx)
{
    return ctx.getResultRack(std::string());
}

// The current sample's slot (created when missing), or null.
result::ResultSlot* currentSlot(const job::JobExecutionContext& ctx)
{
    return ctx.getResultSlot(std::string());
}

result::ResultGroup* currentGroup(const job::JobExecutionContext& ctx, const std::string& name)
{
    result::ResultSlot* slot = currentSlot(ctx);
    return slot != nullptr ? slot->getGroup(name) : nullptr;
}

void clearFlags(result::ResultRack* rack, const std::string& slot, const std::string& name,
                std::uint16_t clear)
{
    result::ResultSlot* owner = clear != 0 && rack != nullptr ? rack->getSlot(slot) : nullptr;
    if (result::ResultGroup* group = owner != nullptr ? owner->getGroup(name) : nullptr)
        group->setFlag(clear, false);
}

// Writes a list into the current sample's slot, then clears the flags.
template <typename Write>
bool writeCurrentList(job::JobExecutionContext& ctx, const std::string& name, std::uint16_t clear,
                      Write&& write)
{
    result::ResultSlot* slot = currentSlot(ctx);
    result::ResultHelper helper(ownRack(ctx));
    if (slot == nullptr || !write(helper, slot->getName()))
        return false;
    clearFlags(ownRack(ctx), slot->getName(), name, clear);
    return true;
}

} // namespace method_helper_detail

using method_helper_detail::currentSlot;
using method_helper_detail::ownRack;

bool MethodHelper::getResultInt(job::JobExecutionContext& ctx, const std::string& name, int& value)
{
    result::ResultSlot* slot = currentSlot(ctx);
    return slot != nullptr && result::ResultHelper(ownRack(ctx)).getResultValue(slot->getName(), name, value);
}

bool MethodHelper::getResultDecimal(job::JobExecutionContext& ctx, const std::string& name, decfloat& value)
{
    std::uint16_t unit = 0;
    return getResultDecimalAndUnit(ctx, name, value, unit);
}

bool MethodHelper::getResultDecimalAndUnit(job::JobExecutionContext& ctx, const std::string& name,
                                           decfloat& value, std::uint16_t& unit)
{
    value.setNaN();
    result::ResultSlot* slot = currentSlot(ctx);
    std::uint16_t found = 0;
    if (slot == nullptr ||
        !result::ResultHelper(ownRack(ctx)).getResultDecimal(slot->getName(), name, value, found))
        return false;
    unit = found;
    return true;
}

bool MethodHelper::getResultText(job::JobExecutionContext& ctx, const std::string& name, std::string& text)
{
    result::ResultSlot* slot = currentSlot(ctx);
    return slot != nullptr && result::ResultHelper(ownRack(ctx)).getResultString(slot->getName(), name, text);
}

bool MethodHelper::getResultDecimalAt(job::JobExecutionContext& ctx, const std::string& name,
                                      std::uint32_t index, decfloat& value, std::uint16_t& unit)
{
    result::ResultGroup* group = method_helper_detail::currentGroup(ctx, name);
    result::AbstractResult* found = nullptr;
    if (group == nullptr || group->getKind() != result::eResultGroupVector || !group->getResult(index, found))
        return false;
    value = found->getDecimal();
    unit = group->getUnit();
    return true;
}

bool MethodHelper::getResultIntVector(job::JobExecutionContext& ctx, const std::string& name,
                                      std::vector<int>& values, std::uint16_t& unit)
{
    result::ResultSlot* slot = currentSlot(ctx);
    return slot != nullptr &&
           result::ResultHelper(ownRack(ctx)).getResultIntegers(slot->getName(), name, values, unit);
}

bool MethodHelper::getResultDecimalVector(job::JobExecutionContext& ctx, const std::string& name,
                                          std::vector<decfloat>& values, std::uint16_t& unit)
{
    result::ResultSlot* slot = currentSlot(ctx);
    return slot != nullptr &&
           result::ResultHelper(ownRack(ctx)).getResultDecimals(slot->getName(), name, values, unit);
}

bool MethodHelper::getResultVector(job::JobExecutionContext& ctx, const std::string& name,
                                   std::vector<std::string>& values, std::uint16_t& unit)
{
    result::ResultSlot* slot = currentSlot(ctx);
    return slot != nullptr &&
           result::ResultHelper(ownRack(ctx)).getResultStrings(slot->getName(), name, values, unit);
}

bool MethodHelper::getSlotResultText(job::JobExecutionContext& ctx, const std::string& slot,
                                     const std::string& name, std::string& text)
{
    return result::ResultHelper(ownRack(ctx)).getResultString(slot, name, text);
}

bool MethodHelper::getSlotResultDecimal(job::JobExecutionContext& ctx, const std::string& slot,
                                        const std::string& name, decfloat& value)
{
    std::uint16_t unit = 0;
    return getSlotResultDecimalAndUnit(ctx, slot, name, value, unit);
}

bool MethodHelper::getSlotResultDecimalAndUnit(job::JobExecutionContext& ctx, const std::string& slot,
                                               const std::string& name, decfloat& value, std::uint16_t& unit)
{
    value.setNaN();
    std::uint16_t found = 0;
    if (!result::ResultHelper(ownRack(ctx)).getResultDecimal(slot, name, value, found))
        return false;
    unit = found;
    return true;
}

void MethodHelper::addResultText(job::JobExecutionContext& ctx, const std::string& name,
                                 const decfloat& value, std::uint16_t unit, std::uint16_t clear)
{
    if (result::ResultSlot* slot = currentSlot(ctx))
        addSlotResultDecimal(ctx, slot->getName(), name, value, unit, clear);
}

void MethodHelper::addResultValue(job::JobExecutionContext& ctx, const std::string& name,
                                  const std::string& text, std::uint16_t unit, std::uint16_t clear)
{
    if (result::ResultSlot* slot = currentSlot(ctx))
        addSlotResultString(ctx, slot->getName(), name, text, unit, clear);
}

void MethodHelper::addResultInt(job::JobExecutionContext& ctx, const std::string& name, int value,
                                std::uint16_t clear)
{
    if (result::ResultSlot* slot = currentSlot(ctx))
        addSlotResultInt(ctx, slot->getName(), name, value, clear);
}

bool MethodHelper::addResultStringList(job::JobExecutionContext& ctx, const std::string& name,
                                       const std::vector<std::string>& values, std::uint16_t unit,
                                       std::uint16_t clear)
{
    return method_helper_detail::writeCurrentList(
        ctx, name, clear, [&](result::ResultHelper& helper, const std::string& slot) {
            return helper.setResultStrings(slot, name, values, unit);
        });
}

bool MethodHelper::addResultIntList(job::JobExecutionContext& ctx, const std::string& name,
                                    const std::vector<int>& values, std::uint16_t unit, std::uint16_t clear)
{
    const std::vector<std::int64_t> wide(values.begin(), values.end());
    return method_helper_detail::writeCurrentList(ctx, name, clear,
                                                  [&](result::ResultHelper& helper, const std::string& slot) {
                                                      return helper.setResultIntegers(slot, name, wide, unit);
                                                  });
}

bool MethodHelper::addResultDecimalList(job::JobExecutionContext& ctx, const std::string& name,
                                        const std::vector<decfloat>& values, std::uint16_t unit,
                                        std::uint16_t clear)
{
    return method_helper_detail::writeCurrentList(
        ctx, name, clear, [&](result::ResultHelper& helper, const std::string& slot) {
            return helper.setResultDecimals(slot, name, values, unit);
        });
}

bool MethodHelper::removeResult(job::JobExecutionContext& ctx, const std::string& name)
{
    result::ResultSlot* slot = currentSlot(ctx);
    return slot != nullptr && slot->removeGroup(name);
}

void MethodHelper::addSlotResultInt(job::JobExecutionContext& ctx, const std::string& slot,
                                    const std::string& name, int value, std::uint16_t clear)
{
    if (result::ResultHelper(ownRack(ctx)).setResultInteger(slot, name, value))
        method_helper_detail::clearFlags(ownRack(ctx), slot, name, clear);
}

void MethodHelper::addSlotResultDecimal(job::JobExecutionContext& ctx, const std::string& slot,
                                        const std::string& name, const decfloat& value, std::uint16_t unit,
                                        std::uint16_t clear)
{
    if (result::ResultHelper(ownRack(ctx)).setResultDecimal(slot, name, value, unit))
        method_helper_detail::clearFlags(ownRack(ctx), slot, name, clear);
}

void MethodHelper::addSlotResultString(job::JobExecutionContext& ctx, const std::string& slot,
                                       const std::string& name, const std::string& text, std::uint16_t unit,
                                       std::uint16_t clear)
{
    if (result::ResultHelper(ownRack(ctx)).setResultString(slot, name, text, unit))
        method_helper_detail::clearFlags(ownRack(ctx), slot, name, clear);
}

bool MethodHelper::setDP(job::JobExecutionContext& ctx, std::uint32_t count, bool flag)
{
    result::ResultSlot* slot = currentSlot(ctx);
    result::ResultGroup* group =
        slot != nullptr ? slot->createGroup(method_helper_detail::kDPGroup,
                                            method_helper_detail::kDPResultType, result::eResultGroupVector)
                        : nullptr;
    if (group != nullptr) {
        group->setCapacity(count);
        group->setFlag(1, flag);
    }
    return true;
}

std::uint32_t MethodHelper::getDP(job::JobExecutionContext& ctx)
{
    result::ResultGroup* group = method_helper_detail::currentGroup(ctx, method_helper_detail::kDPGroup);
    return group != nullptr ? group->getCapacity() : 0;
}

std::uint32_t MethodHelper::getDPResultCount(job::JobExecutionContext& ctx)
{
    result::ResultGroup* group = method_helper_detail::currentGroup(ctx, method_helper_detail::kDPGroup);
    return group != nullptr ? group->getResultCount() : 0;
}
