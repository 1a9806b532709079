#include "resource/LeaseTable.h"

#include <algorithm>

namespace resource {

bool LeaseTable::isGrantable(IResourceLeaseRequest& request)
{
    const ResourceKey& key = request.getResourceKey();
    const std::string& owner = request.getOwner();
    const Compatibility& compatibility = request.getCompatibility();

    m_counters[0] = m_counters[1] = m_counters[2] = 0;
    for (const LeaseEntry& entry : m_entries) {
        if (entry.key == key && entry.owner != owner && entry.accessMode >= 0 && entry.accessMode <= 2)
            ++m_counters[entry.accessMode];
    }
    if (compatibility[0] == 0)
        return false;
    for (int mode = 0; mode < 3; ++mode) {
        if (compatibility[mode + 1] == 0 && m_counters[mode] != 0)
            return false;
    }
    return true;
}

bool LeaseTable::add(IResourceLeaseRequest& request)
{
    if (!isGrantable(request))
        return false;
    LeaseEntry entry{request.getResourceKey(), request.getOwner(), request.getAccessMode()};
    request.setLeaseEntry(entry);
    m_entries.push_back(std::move(entry));
    return true;
}

bool LeaseTable::remove(const LeaseEntry& entry)
{
    auto it = std::find(m_entries.begin(), m_entries.end(), entry);
    if (it == m_entries.end())
        return false;
    m_entries.erase(it);
    return true;
}

bool LeaseTable::updateMode(LeaseEntry& entry, std::int32_t mode)
{
    auto it = std::find(m_entries.begin(), m_entries.end(), entry);
    if (it == m_entries.end())
        return false;
    it->accessMode = mode;
    entry.accessMode = mode;
    return true;
}

std::size_t LeaseTable::countByKey(const ResourceKey& key) const
{
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [&](const LeaseEntry& e) { return e.key == key; }));
}

} // namespace resource
