#include "result/ResultGroup.h"

#include "core/serialize.h"
#include "core/tree_line.h"
#include "result/CBufferResultGroup.h"
#include "result/DecfloatResult.h"
#include "result/IntegerResult.h"
#include "result/ResultMessage.h"
#include "result/ResultRack.h"
#include "result/ResultSlot.h"
#include "result/SingleResultGroup.h"
#include "result/StringResult.h"
#include "result/VectorResultGroup.h"

#include <algorithm>
#include <cstdio>

namespace result {

ResultGroup::ResultGroup(const std::string& name, std::uint16_t resultType, std::uint16_t kind,
                         ResultSlot* slot, std::uint32_t capacity)
    : m_capacity(capacity), m_name(name), m_resultType(resultType), m_kind(kind), m_slot(slot)
{
}

ResultGroup::~ResultGroup() = default;

std::unique_ptr<ResultGroup> ResultGroup::create(const std::string& name, std::uint16_t resultType,
                                                 std::uint16_t kind, ResultSlot* slot)
{
    switch (kind) {
    case eResultGroupSingle:
        return std::make_unique<SingleResultGroup>(name, resultType, slot);
    case eResultGroupCBuffer:
        return std::make_unique<CBufferResultGroup>(name, resultType, slot);
    case eResultGroupVector:
        return std::make_unique<VectorResultGroup>(name, resultType, slot);
    default:
        return nullptr;
    }
}

void ResultGroup::setUnit(std::uint16_t unit)
{
    m_unit = unit;
    m_unitText.clear();
}

bool ResultGroup::getUnitText(std::uint16_t unit, std::string& text) const
{
    if (unit != m_unit)
        return false;
    text = m_unitText;
    return true;
}

void ResultGroup::setFlag(std::uint16_t mask, bool on)
{
    m_flags = on ? std::uint16_t(m_flags | mask) : std::uint16_t(m_flags & ~mask);
}

bool ResultGroup::addDecimal(const decfloat& value, bool lock)
{
    std::unique_ptr<AbstractResult> result(new DecfloatResult(value));
    return addResult(result, lock);
}

bool ResultGroup::addInteger(std::int64_t value, bool lock)
{
    std::unique_ptr<AbstractResult> result(new IntegerResult(value));
    return addResult(result, lock);
}

bool ResultGroup::addString(const std::string& value, bool lock)
{
    std::unique_ptr<AbstractResult> result(new StringResult(value));
    return addResult(result, lock);
}

bool ResultGroup::addResult(std::unique_ptr<AbstractResult>& result, bool lock)
{
    if (!result || result->getType() != m_resultType)
        return false;
    std::unique_lock<std::mutex> guard(m_groupLock, std::defer_lock);
    if (lock)
        guard.lock();
    const AbstractResult* added = result.get();
    store(result);
    notify(*added);
    return true;
}

void ResultGroup::notify(const AbstractResult& result)
{
    if (m_slot == nullptr || m_slot->getRack() == nullptr)
        return;
    const ResultRack& rack = *m_slot->getRack();
    const std::vector<IResultMessageSubscriber*> subscribers = rack.getSubscribers(m_name);
    if (subscribers.empty())
        return;
    auto message = std::make_shared<ResultMessage>(rack.getName(), m_slot->getName(), m_name, m_unit,
                                                   m_unitText, m_precision, result);
    rack.deliver(subscribers, message);
}

void ResultGroup::republish()
{
    std::vector<AbstractResult*> results;
    getResults(results);
    for (const AbstractResult* result : results)
        notify(*result);
}

bool ResultGroup::serialize(core::bytebuffer& buffer) const
{
    return core::serialize(m_name, buffer) && buffer.writeLE(m_resultType) && buffer.writeLE(m_unit) &&
           core::serialize(m_unitText, buffer) && buffer.writeLE(m_precision) && buffer.writeLE(m_flags) &&
           buffer.writeLE(m_capacity) && writeResults(buffer);
}

bool ResultGroup::deserialize(core::bytebuffer& buffer)
{
    return core::deserialize(m_name, buffer) && buffer.readLE(m_resultType) && buffer.readLE(m_unit) &&
           core::deserialize(m_unitText, buffer) && buffer.readLE(m_precision) && buffer.readLE(m_flags) &&
           readBody(buffer);
}

bool ResultGroup::writeGroup(const ResultGroup& group, core::bytebuffer& buffer)
{
    return buffer.writeLE(group.m_kind) && group.serialize(buffer);
}

bool ResultGroup::readGroup(std::unique_ptr<ResultGroup>& group, core::bytebuffer& buffer)
{
    std::uint16_t kind = 0;
    if (!buffer.readLE(kind))
        return false;
    std::unique_ptr<ResultGroup> fresh = create(std::string(), 0, kind, nullptr);
    if (!fresh || !fresh->deserialize(buffer))
        return false;
    group = std::move(fresh);
    return true;
}

void ResultGroup::dump(std::string& out, std::uint32_t depth) const
{
    core::append_tree_line(out, int(depth), "RG \"" + m_name + "\"", 0);
    std::vector<AbstractResult*> results;
    getResults(results);
    for (const AbstractResult* result : results) {
        std::string line = result->getTimestamp().formatDefault();
        char number[48];
        switch (result->getType()) {
        case eResultTypeDecimal:
            line += " D " + result->getDecimal().toString();
            break;
        case eResultTypeInteger:
            std::snprintf(number, sizeof number, " I %lld", static_cast<long long>(result->getInteger()));
            line += number;
            break;
        case eResultTypeString:
            line += " S \"" + result->getString() + "\"";
            break;
        default:
            std::snprintf(number, sizeof number, " ? %d", int(result->getType()));
            line += number;
            break;
        }
        core::append_tree_line(out, int(depth + 1), line, 1);
    }
}

namespace resultgroup_detail {

// A uint32 count, then every held result.
bool writeCountedResults(const ResultGroup& group, core::bytebuffer& buffer)
{
    std::vector<AbstractResult*> results;
    group.getResults(results);
    if (!buffer.writeLE<std::uint32_t>(std::uint32_t(results.size())))
        return false;
    for (const AbstractResult* result : results) {
        if (!AbstractResult::writeResult(*result, buffer))
            return false;
    }
    return true;
}

} // namespace resultgroup_detail

// Single

bool SingleResultGroup::getResults(std::vector<AbstractResult*>& results) const
{
    results.clear();
    if (m_result)
        results.push_back(m_result.get());
    return !results.empty();
}

bool SingleResultGroup::getResult(std::uint32_t index, AbstractResult*& result) const
{
    if (index != 0 || !m_result)
        return false;
    result = m_result.get();
    return true;
}

bool SingleResultGroup::writeResults(core::bytebuffer& buffer) const
{
    if (!buffer.writeLE<std::uint16_t>(m_result ? 1 : 0))
        return false;
    return !m_result || AbstractResult::writeResult(*m_result, buffer);
}

bool SingleResultGroup::readBody(core::bytebuffer& buffer)
{
    std::uint16_t count = 0;
    if (!buffer.readLE(m_capacity) || !buffer.readLE(count))
        return false;
    if (count == 0)
        return true;
    return AbstractResult::readResult(m_result, buffer);
}

// Vector

bool VectorResultGroup::getResults(std::vector<AbstractResult*>& results) const
{
    results.clear();
    for (const auto& result : m_results)
        results.push_back(result.get());
    return !results.empty();
}

bool VectorResultGroup::getResult(std::uint32_t index, AbstractResult*& result) const
{
    if (index >= m_results.size())
        return false;
    result = m_results[index].get();
    return true;
}

void VectorResultGroup::store(std::unique_ptr<AbstractResult>& result)
{
    if (m_capacity != kUnlimited) {
        const std::size_t keep = m_capacity == 0 ? 0 : m_capacity - 1;
        if (m_results.size() > keep)
            m_results.erase(m_results.begin(), m_results.begin() + std::ptrdiff_t(m_results.size() - keep));
    }
    m_results.push_back(std::move(result));
}

bool VectorResultGroup::writeResults(core::bytebuffer& buffer) const
{
    return resultgroup_detail::writeCountedResults(*this, buffer);
}

bool VectorResultGroup::readBody(core::bytebuffer& buffer)
{
    std::uint32_t capacity = 0;
    std::uint32_t count = 0;
    if (!buffer.readLE(capacity))
        return false;
    // A damaged record may carry 0, which the add rule cannot honour.
    m_capacity = capacity == 0 ? 1 : capacity;
    if (!buffer.readLE(count))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<AbstractResult> result;
        const std::uint32_t position = buffer.readPosition();
        if (AbstractResult::readResult(result, buffer))
            m_results.push_back(std::move(result));
        else if (buffer.readPosition() == position)
            break; // nothing left to read: every further record fails the same way
    }
    return true;
}

// Circular buffer

CBufferResultGroup::CBufferResultGroup(const std::string& name, std::uint16_t resultType, ResultSlot* slot)
    : ResultGroup(name, resultType, eResultGroupCBuffer, slot, kDefaultCapacity)
{
    m_ring.resize(std::size_t(kDefaultCapacity) + 1);
}

void CBufferResultGroup::resetRing(std::uint32_t capacity)
{
    m_head = 0;
    m_tail = 0;
    m_ring.clear();
    m_ring.resize(std::size_t(std::min(capacity, kDefaultCapacity)) + 1);
    m_capacity = capacity;
}

void CBufferResultGroup::setCapacity(std::uint32_t capacity)
{
    std::lock_guard<std::mutex> lock(m_bufferLock);
    resetRing(capacity);
}

std::uint32_t CBufferResultGroup::countUnlocked() const
{
    return m_tail >= m_head ? m_tail - m_head : std::uint32_t(m_tail + m_ring.size() - m_head);
}

std::uint32_t CBufferResultGroup::getResultCount() const
{
    std::lock_guard<std::mutex> lock(m_bufferLock);
    return countUnlocked();
}

bool CBufferResultGroup::getResults(std::vector<AbstractResult*>& results) const
{
    results.clear();
    std::lock_guard<std::mutex> lock(m_bufferLock);
    for (std::uint32_t i = m_head; i != m_tail; i = std::uint32_t((i + 1) % m_ring.size()))
        results.push_back(m_ring[i].get());
    return !results.empty();
}

bool CBufferResultGroup::getResult(std::uint32_t index, AbstractResult*& result) const
{
    std::lock_guard<std::mutex> lock(m_bufferLock);
    if (index >= countUnlocked()) {
        result = nullptr;
        return false;
    }
    result = m_ring[(m_head + std::size_t(index)) % m_ring.size()].get();
    return true;
}

void CBufferResultGroup::put(std::unique_ptr<AbstractResult>& result)
{
    const std::size_t places = std::size_t(m_capacity) + 1;
    if (m_ring.size() < places && countUnlocked() + 1 == m_ring.size()) {
        // Full below its capacity: the ring grows, oldest result first.
        std::vector<std::unique_ptr<AbstractResult>> grown(std::min(places, m_ring.size() * 2));
        std::uint32_t held = 0;
        for (std::uint32_t i = m_head; i != m_tail; i = std::uint32_t((i + 1) % m_ring.size()))
            grown[held++] = std::move(m_ring[i]);
        m_ring.swap(grown);
        m_head = 0;
        m_tail = held;
    }
    const std::size_t size = m_ring.size();
    m_ring[m_tail] = std::move(result);
    m_tail = std::uint32_t((m_tail + 1) % size);
    if (m_tail == m_head)
        m_head = std::uint32_t((m_head + 1) % size);
}

void CBufferResultGroup::store(std::unique_ptr<AbstractResult>& result)
{
    std::lock_guard<std::mutex> lock(m_bufferLock);
    put(result);
}

bool CBufferResultGroup::writeResults(core::bytebuffer& buffer) const
{
    return resultgroup_detail::writeCountedResults(*this, buffer);
}

bool CBufferResultGroup::readBody(core::bytebuffer& buffer)
{
    std::lock_guard<std::mutex> lock(m_bufferLock);
    std::uint32_t capacity = m_capacity;
    const bool capacityRead = buffer.readLE(capacity);
    // No method keeps such a list: the record is damaged.
    if (capacityRead && capacity > kMaxCapacity)
        return false;
    resetRing(capacity);
    std::uint32_t count = 0;
    if (!capacityRead || !buffer.readLE(count))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<AbstractResult> result;
        const std::uint32_t position = buffer.readPosition();
        if (AbstractResult::readResult(result, buffer))
            put(result);
        else if (buffer.readPosition() == position)
            break; // nothing left to read: every further record fails the same way
    }
    return true;
}

} // namespace result
