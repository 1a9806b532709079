#include "result/ResultHelper.h"

#include "result/ResultGroup.h"
#include "result/ResultRack.h"
#include "result/ResultSlot.h"
#include "result/sample/SampleList.h"
#include "util/EnumStringConverter.h"
#include "util/TextConversions.h"
#include "util/calc/Statistics.h"

#include <cstdio>
#include <functional>
#include <pugixml.hpp>

namespace result {

namespace resulthelper_detail {

const char* const kNoValue = "-";
const char* const kSampleStatusGroup = "SampResStat";
const char* const kStatisticsSlot = "Statistics";
const char* const kStatisticsSlotR2 = "Statistics_R2";

std::string integerText(std::int64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    return text;
}

// The translated name of a unit code. Without a converter (no user interface
// running) there is no name to show.
bool unitName(std::uint16_t unit, std::string& name)
{
    util::EnumStringConverter* converter = util::EnumStringConverter::instance();
    if (converter == nullptr)
        return false;
    name = toStdString(converter->getEUnitStr(unit));
    return true;
}

decfloat nanDecimal()
{
    decfloat nan;
    nan.setNaN();
    return nan;
}

} // namespace resulthelper_detail

ResultGroup* ResultHelper::findGroup(const std::string& slot, const std::string& group) const
{
    if (m_rack == nullptr)
        return nullptr;
    ResultSlot* found = m_rack->getSlot(slot);
    return found != nullptr ? found->getGroup(group) : nullptr;
}

AbstractResult* ResultHelper::firstResult(const std::string& slot, const std::string& group) const
{
    ResultGroup* found = findGroup(slot, group);
    AbstractResult* result = nullptr;
    if (found == nullptr || !found->getResult(0, result))
        return nullptr;
    return result;
}

bool ResultHelper::getResultValue(const std::string& slot, const std::string& group, int& out) const
{
    AbstractResult* result = firstResult(slot, group);
    if (result == nullptr)
        return false;
    out = static_cast<int>(static_cast<std::uint32_t>(result->getInteger()));
    return true;
}

bool ResultHelper::getResultString(const std::string& slot, const std::string& group, std::string& out) const
{
    AbstractResult* result = firstResult(slot, group);
    if (result == nullptr)
        return false;
    out = result->getString();
    return true;
}

bool ResultHelper::getResultDecimal(const std::string& slot, const std::string& group, decfloat& out,
                                    std::uint16_t& unit) const
{
    unit = 0;
    ResultGroup* found = findGroup(slot, group);
    std::vector<AbstractResult*> results;
    if (found == nullptr || !found->getResults(results)) {
        out = resulthelper_detail::nanDecimal();
        return false;
    }
    out = results.front()->getDecimal();
    unit = found->getUnit();
    return true;
}

bool ResultHelper::getResultDecimal(const std::string& slot, const std::string& group, decfloat& out) const
{
    std::uint16_t unit = 0;
    return getResultDecimal(slot, group, out, unit);
}

bool ResultHelper::getResultDecimalAt(const std::string& slot, const std::string& group, std::uint32_t index,
                                      decfloat& out, std::uint16_t& unit) const
{
    unit = 0;
    ResultGroup* found = findGroup(slot, group);
    if (found != nullptr && found->getKind() != eResultGroupVector)
        return false;
    AbstractResult* result = nullptr;
    if (found == nullptr || !found->getResult(index, result) || result == nullptr) {
        out = resulthelper_detail::nanDecimal();
        return false;
    }
    out = result->getDecimal();
    unit = found->getUnit();
    return true;
}

bool ResultHelper::getGroupResults(const std::string& slot, const std::string& group,
                                   std::vector<AbstractResult*>& results) const
{
    ResultGroup* found = findGroup(slot, group);
    return found != nullptr && found->getResults(results);
}

bool ResultHelper::setResultDecimal(const std::string& slot, const std::string& group, const decfloat& value,
                                    std::uint16_t unit)
{
    if (m_rack == nullptr)
        return false;
    ResultGroup* target =
        m_rack->createSlot(slot)->createGroup(group, eResultTypeDecimal, eResultGroupSingle);
    if (target == nullptr)
        return false;
    target->setUnit(unit);
    return target->addDecimal(value, true);
}

bool ResultHelper::setResultInteger(const std::string& slot, const std::string& group, std::int64_t value)
{
    if (m_rack == nullptr)
        return false;
    ResultGroup* target =
        m_rack->createSlot(slot)->createGroup(group, eResultTypeInteger, eResultGroupSingle);
    if (target == nullptr || !target->addInteger(value, true))
        return false;
    target->setUnit(0);
    return true;
}

bool ResultHelper::setResultString(const std::string& slot, const std::string& group,
                                   const std::string& value, std::uint16_t unit)
{
    if (m_rack == nullptr)
        return false;
    ResultGroup* target = m_rack->createSlot(slot)->createGroup(group, eResultTypeString, eResultGroupSingle);
    if (target == nullptr)
        return false;
    target->setUnit(unit);
    return target->addString(value, true);
}

bool ResultHelper::setResultStrings(const std::string& slot, const std::string& group,
                                    const std::vector<std::string>& values, std::uint16_t unit)
{
    return writeList(
        slot, group, eResultTypeString, unit, values.size(),
        [&values](ResultGroup& target, std::size_t i) { return target.addString(values[i], true); });
}

bool ResultHelper::setResultIntegers(const std::string& slot, const std::string& group,
                                     const std::vector<std::int64_t>& values, std::uint16_t unit)
{
    return writeList(
        slot, group, eResultTypeInteger, unit, values.size(),
        [&values](ResultGroup& target, std::size_t i) { return target.addInteger(values[i], true); });
}

bool ResultHelper::setResultDecimals(const std::string& slot, const std::string& group,
                                     const std::vector<decfloat>& values, std::uint16_t unit)
{
    std::vector<const decfloat*> finite;
    for (const decfloat& value : values)
        if (!value.isSpecial())
            finite.push_back(&value);
    return writeList(
        slot, group, eResultTypeDecimal, unit, finite.size(),
        [&finite](ResultGroup& target, std::size_t i) { return target.addDecimal(*finite[i], true); });
}

bool ResultHelper::writeList(const std::string& slot, const std::string& group, std::uint16_t resultType,
                             std::uint16_t unit, std::size_t count,
                             const std::function<bool(ResultGroup&, std::size_t)>& add)
{
    if (m_rack == nullptr)
        return false;
    ResultSlot* owner = m_rack->createSlot(slot);
    ResultGroup* target = owner->createGroup(group, resultType, eResultGroupVector);
    if (target == nullptr)
        return false;
    // The capacity drops the old values as the new ones come; with no new
    // value the group is made anew.
    if (count == 0 && target->getResultCount() > 0) {
        owner->removeGroup(group);
        target = owner->createGroup(group, resultType, eResultGroupVector);
    }
    target->setFlag(1, true);
    target->setUnit(unit);
    target->setCapacity(count == 0 ? 1 : static_cast<std::uint32_t>(count));
    bool ok = true;
    for (std::size_t i = 0; i < count; ++i)
        ok &= add(*target, i);
    return ok;
}

bool ResultHelper::getResultStrings(const std::string& slot, const std::string& group,
                                    std::vector<std::string>& values, std::uint16_t& unit) const
{
    return readList(slot, group, unit,
                    [&values](const AbstractResult& r) { values.push_back(r.getString()); });
}

bool ResultHelper::getResultIntegers(const std::string& slot, const std::string& group,
                                     std::vector<int>& values, std::uint16_t& unit) const
{
    return readList(slot, group, unit, [&values](const AbstractResult& r) {
        values.push_back(static_cast<int>(r.getInteger()));
    });
}

bool ResultHelper::getResultDecimals(const std::string& slot, const std::string& group,
                                     std::vector<decfloat>& values, std::uint16_t& unit) const
{
    return readList(slot, group, unit,
                    [&values](const AbstractResult& r) { values.push_back(r.getDecimal()); });
}

bool ResultHelper::readList(const std::string& slot, const std::string& group, std::uint16_t& unit,
                            const std::function<void(const AbstractResult&)>& take) const
{
    ResultGroup* found = findGroup(slot, group);
    std::vector<AbstractResult*> results;
    if (found == nullptr || found->getKind() != eResultGroupVector || !found->getResults(results))
        return false;
    for (const AbstractResult* result : results)
        take(*result);
    unit = found->getUnit();
    return true;
}

std::string ResultHelper::decimalText(const decfloat& value)
{
    if (value.isNaN() || value.isInfinite())
        return resulthelper_detail::kNoValue;
    return value.toString();
}

std::string ResultHelper::getResultText(const std::string& slot, const std::string& group,
                                        std::uint32_t unitMode, std::string* unitCode) const
{
    ResultGroup* found = findGroup(slot, group);
    if (found == nullptr)
        return resulthelper_detail::kNoValue;

    std::string unitText;
    std::string name;
    if (unitMode != 0 && found->getUnit() != 0 && resulthelper_detail::unitName(found->getUnit(), name))
        unitText = (unitMode == 1 ? " " : "") + name;
    if (unitCode != nullptr)
        *unitCode = std::string(1, static_cast<char>(found->getUnit()));

    AbstractResult* first = nullptr;
    const bool held = found->getResult(0, first) && first != nullptr;
    switch (found->getResultType()) {
    case eResultTypeInteger:
        return held ? resulthelper_detail::integerText(first->getInteger()) + unitText : std::string();
    case eResultTypeString:
        return held ? first->getString() : std::string();
    case eResultTypeDecimal: {
        if (!held)
            return std::string();
        const decfloat value = first->getDecimal();
        const std::string text = decimalText(value);
        return value.isNaN() || value.isInfinite() ? text : text + unitText;
    }
    default:
        return resulthelper_detail::kNoValue;
    }
}

std::string ResultHelper::getResultText(const std::string& slot, const std::string& group) const
{
    ResultGroup* found = findGroup(slot, group);
    if (found == nullptr || found->getResultCount() == 0)
        return resulthelper_detail::kNoValue;
    return getResultText(slot, group, 0);
}

bool ResultHelper::writeStringXml(const AbstractResult& result, pugi::xml_node& node)
{
    node.set_name("StrResult");
    node.append_child("val").text().set(result.getString().c_str());
    return true;
}

bool ResultHelper::writeDecimalXml(const AbstractResult& result, pugi::xml_node& node)
{
    const decfloat value = result.getDecimal();
    decfloat::chars text;
    node.append_child("val").text().set(value.toChars(text));
    const char* state = value.isNaN()        ? "eDecimalResultState_NaN"
                        : value.isInfinite() ? "eDecimalResultState_INF"
                                             : "eDecimalResultState_Valid";
    node.append_child("state").text().set(state);
    return true;
}

bool ResultHelper::writeIntegerXml(const AbstractResult& result, pugi::xml_node& node)
{
    node.append_child("val").text().set(resulthelper_detail::integerText(result.getInteger()).c_str());
    return true;
}

bool ResultHelper::computeStatistics(const std::string& group, const std::string& output, bool first)
{
    if (m_rack == nullptr)
        return false;
    std::vector<decfloat> values;
    std::uint16_t unit = 0;
    const sample::SampleList& samples = m_rack->getSamples();
    for (std::uint32_t i = 0; i < samples.getSampleCount(); ++i) {
        const std::string& name = samples.getSample(i)->getName();
        int status = 3;
        if (!getResultValue(name, resulthelper_detail::kSampleStatusGroup, status))
            return false;
        if (status != 0)
            continue;
        decfloat value;
        if (!getResultDecimal(name, group, value, unit))
            return false;
        values.push_back(value);
    }

    decfloat mean;
    if (values.empty()) {
        mean.setZero();
        mean.rescale(-2);
    } else {
        decfloat deviation;
        decfloat relativeDeviation;
        util::calc::standardDeviation(values, mean, deviation, relativeDeviation);
        mean.quantize(values.front());
    }
    return setResultDecimal(first ? resulthelper_detail::kStatisticsSlot
                                  : resulthelper_detail::kStatisticsSlotR2,
                            output, mean, unit);
}

} // namespace result
