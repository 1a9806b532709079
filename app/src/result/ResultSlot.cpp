#include "result/ResultSlot.h"

#include "core/serialize.h"
#include "core/tree_line.h"

namespace result {

ResultSlot::~ResultSlot()
{
    m_groups.clear();
    m_rack = nullptr;
}

void ResultSlot::setRack(ResultRack* rack)
{
    m_rack = rack;
    for (auto& entry : m_groups)
        entry.second->setSlot(this);
}

ResultGroup* ResultSlot::getGroup(const std::string& name) const
{
    const auto it = m_groups.find(name);
    return it == m_groups.end() ? nullptr : it->second.get();
}

ResultGroup* ResultSlot::createGroup(const std::string& name, std::uint16_t resultType, std::uint16_t kind)
{
    if (ResultGroup* existing = getGroup(name))
        return existing->getResultType() == resultType && existing->getKind() == kind ? existing : nullptr;
    std::unique_ptr<ResultGroup> group = ResultGroup::create(name, resultType, kind, this);
    if (!group)
        return nullptr;
    ResultGroup* created = group.get();
    m_groups.emplace(name, std::move(group));
    return created;
}

bool ResultSlot::removeGroup(const std::string& name)
{
    return m_groups.erase(name) != 0;
}

bool ResultSlot::getGroups(std::vector<ResultGroup*>& groups) const
{
    groups.clear();
    for (const auto& entry : m_groups)
        groups.push_back(entry.second.get());
    return !groups.empty();
}

void ResultSlot::republishGroup(const std::string& name)
{
    if (ResultGroup* group = getGroup(name))
        group->republish();
}

void ResultSlot::republishAll()
{
    for (auto& entry : m_groups)
        entry.second->republish();
}

bool ResultSlot::serialize(core::bytebuffer& buffer) const
{
    std::uint32_t stored = 0;
    for (const auto& entry : m_groups)
        stored += entry.second->isFlagSet(ResultGroup::kFlagStored) ? 1 : 0;
    if (!core::serialize(m_name, buffer) || !buffer.writeLE(m_reserved) || !buffer.writeLE(stored))
        return false;
    for (const auto& entry : m_groups) {
        if (entry.second->isFlagSet(ResultGroup::kFlagStored) &&
            !ResultGroup::writeGroup(*entry.second, buffer))
            return false;
    }
    return true;
}

bool ResultSlot::deserialize(core::bytebuffer& buffer)
{
    std::uint32_t count = 0;
    if (!core::deserialize(m_name, buffer) || !buffer.readLE(m_reserved) || !buffer.readLE(count))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<ResultGroup> group;
        if (!ResultGroup::readGroup(group, buffer))
            return false;
        group->setSlot(this);
        m_groups.emplace(group->getName(), std::move(group)); // a repeated name keeps the first
    }
    return true;
}

bool ResultSlot::readSlot(std::unique_ptr<ResultSlot>& slot, core::bytebuffer& buffer)
{
    auto fresh = std::make_unique<ResultSlot>();
    if (!fresh->deserialize(buffer))
        return false;
    slot = std::move(fresh);
    return true;
}

void ResultSlot::dump(std::string& out, std::uint32_t depth) const
{
    core::append_tree_line(out, int(depth), "RS \"" + m_name + "\"", 0);
    for (const auto& entry : m_groups)
        entry.second->dump(out, depth + 1);
}

} // namespace result
