#include "result/AbstractResult.h"

#include "core/serialize.h"
#include "result/DecfloatResult.h"
#include "result/IntegerResult.h"
#include "result/ResultFactory.h"
#include "result/ResultMessage.h"
#include "result/StringResult.h"

#include <atomic>
#include <cstdio>
#include <pugixml.hpp>

namespace result {

namespace abstractresult_detail {
std::atomic<int> g_timeMode{0};
ResultFactory* g_factory = nullptr;

pugi::xml_node appendText(pugi::xml_node& parent, const char* name, const std::string& text)
{
    pugi::xml_node child = parent.append_child(name);
    child.text().set(text.c_str());
    return child;
}
} // namespace abstractresult_detail

void setTimeMode(int mode)
{
    abstractresult_detail::g_timeMode = mode;
}

int getTimeMode()
{
    return abstractresult_detail::g_timeMode;
}

bool isTimeMode(int mode)
{
    return abstractresult_detail::g_timeMode == mode;
}

decfloat AbstractResult::getDecimal() const
{
    decfloat nan;
    nan.setNaN();
    return nan;
}

void AbstractResult::appendTimestamp(pugi::xml_node& element) const
{
    abstractresult_detail::appendText(element, "timestamp", m_timestamp.toIsoString());
}

bool AbstractResult::serialize(core::bytebuffer& buffer) const
{
    return buffer.writeLE(m_reserved) && serializeValue(buffer) && m_timestamp.serialize(buffer);
}

bool AbstractResult::deserialize(core::bytebuffer& buffer)
{
    return buffer.readLE(m_reserved) && deserializeValue(buffer) && m_timestamp.deserialize(buffer);
}

bool AbstractResult::writeResult(const AbstractResult& result, core::bytebuffer& buffer)
{
    return buffer.writeLE<std::uint16_t>(result.getType()) && result.serialize(buffer);
}

bool AbstractResult::readResult(std::unique_ptr<AbstractResult>& out, core::bytebuffer& buffer)
{
    std::uint16_t type = 0;
    if (!buffer.readLE(type))
        return false;
    std::unique_ptr<AbstractResult> fresh = ResultFactory::getInstance().create(type);
    if (!fresh || fresh->getType() != type || !fresh->deserialize(buffer))
        return false;
    out = std::move(fresh);
    return true;
}

bool DecfloatResult::toXml(pugi::xml_node& node) const
{
    pugi::xml_node element = node.append_child("DecimalResult");
    appendTimestamp(element);
    abstractresult_detail::appendText(element, "value", m_value.toString());
    const char* state = m_value.isNaN()        ? "eDecimalResultState_NaN"
                        : m_value.isInfinite() ? "eDecimalResultState_INF"
                                               : "eDecimalResultState_Valid";
    abstractresult_detail::appendText(element, "state", state);
    return true;
}

bool DecfloatResult::serializeValue(core::bytebuffer& buffer) const
{
    return core::serialize(m_value, buffer);
}

bool DecfloatResult::deserializeValue(core::bytebuffer& buffer)
{
    return core::deserialize(m_value, buffer);
}

bool IntegerResult::toXml(pugi::xml_node& node) const
{
    pugi::xml_node element = node.append_child("IntegerResult");
    appendTimestamp(element);
    abstractresult_detail::appendText(element, "value", getString());
    return true;
}

std::string IntegerResult::getString() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(m_value));
    return text;
}

bool StringResult::toXml(pugi::xml_node& node) const
{
    pugi::xml_node element = node.append_child("StringResult");
    appendTimestamp(element);
    abstractresult_detail::appendText(element, "value", m_value);
    return true;
}

bool StringResult::serializeValue(core::bytebuffer& buffer) const
{
    return core::serialize(m_value, buffer);
}

bool StringResult::deserializeValue(core::bytebuffer& buffer)
{
    return core::deserialize(m_value, buffer);
}

ResultFactory& ResultFactory::getInstance()
{
    if (abstractresult_detail::g_factory == nullptr)
        abstractresult_detail::g_factory = new ResultFactory();
    return *abstractresult_detail::g_factory;
}

bool ResultFactory::hasInstance()
{
    return abstractresult_detail::g_factory != nullptr;
}

void ResultFactory::destroyInstance()
{
    delete abstractresult_detail::g_factory;
}

ResultFactory::~ResultFactory()
{
    if (abstractresult_detail::g_factory == this)
        abstractresult_detail::g_factory = nullptr;
}

bool ResultFactory::registerCreator(std::uint16_t type, const Creator& creator)
{
    if (!creator || m_creators.count(type) != 0)
        return false;
    const std::unique_ptr<AbstractResult> trial = creator();
    if (!trial || trial->getType() != type)
        return false;
    return m_creators.emplace(type, creator).second;
}

std::unique_ptr<AbstractResult> ResultFactory::create(std::uint16_t type) const
{
    const auto it = m_creators.find(type);
    return it == m_creators.end() ? nullptr : it->second();
}

ResultMessage::ResultMessage(const std::string& rack, const std::string& slot, const std::string& group,
                             std::uint16_t unitCode, const std::string& unitText, std::uint16_t digits,
                             const AbstractResult& value)
    : rackid(rack), slotid(slot), groupid(group), unit(unitCode), unitstring(unitText), precision(digits)
{
    value.clone(result);
}

ResultMessage::ResultMessage(const ResultMessage& other)
    : rackid(other.rackid), slotid(other.slotid), groupid(other.groupid), unit(other.unit),
      unitstring(other.unitstring), precision(other.precision)
{
    if (other.result)
        other.result->clone(result);
}

ResultMessage& ResultMessage::operator=(const ResultMessage& other)
{
    if (&other == this)
        return *this;
    rackid = other.rackid;
    slotid = other.slotid;
    groupid = other.groupid;
    unit = other.unit;
    unitstring = other.unitstring;
    precision = other.precision;
    result.reset();
    if (other.result)
        other.result->clone(result);
    return *this;
}

bool ResultMessage::toXml(pugi::xml_node& node) const
{
    using abstractresult_detail::appendText;
    pugi::xml_node element = node.append_child("ResultMessage");
    appendText(element, "rackid", rackid);
    appendText(element, "slotid", slotid);
    appendText(element, "groupid", groupid);
    appendText(element, "unit", std::to_string(int(unit)));
    appendText(element, "unitstring", unitstring);
    appendText(element, "precision", std::to_string(int(precision)));
    pugi::xml_node holder = element.append_child("result");
    return result ? result->toXml(holder) : false;
}

} // namespace result
