#pragma once
// The table of granted leases and the rule that decides whether another one
// may be granted.
//
// A request carries an owner tag, an access mode (0 read, 1 edit, 2 add,
// delete or device execute) and four compatibility bytes: byte 0 says whether
// it may be granted at all, bytes 1 to 3 whether it tolerates leases of other
// owners on the same key in mode 0, 1 and 2. Leases of the same owner tag are
// never counted, so one owner never blocks itself.
//
// The table has no lock: the resource service calls it under its own mutex.

#include "resource/ResourceType.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace resource {

using Compatibility = std::array<std::uint8_t, 4>;

struct LeaseEntry
{
    ResourceKey key;
    std::string owner;
    std::int32_t accessMode = 0;

    bool operator==(const LeaseEntry& other) const
    {
        return accessMode == other.accessMode && owner == other.owner && key == other.key;
    }
};

// What the lease table needs of a request.
class IResourceLeaseRequest
{
public:
    virtual const std::string& getOwner() = 0;
    virtual const std::int32_t& getAccessMode() = 0;
    virtual const Compatibility& getCompatibility() = 0;
    virtual const ResourceKey& getResourceKey() = 0;
    virtual void setLeaseEntry(const LeaseEntry& entry) = 0;

protected:
    ~IResourceLeaseRequest() = default;
};

class LeaseTable
{
public:
    bool isGrantable(IResourceLeaseRequest& request);
    // Grants and records the lease when grantable, handing the request a copy
    // of the entry.
    bool add(IResourceLeaseRequest& request);
    // Erases the first entry equal to the given one.
    bool remove(const LeaseEntry& entry);
    // Sets the mode of the first entry equal to the given one, and of the given
    // entry itself.
    bool updateMode(LeaseEntry& entry, std::int32_t mode);
    std::size_t countByKey(const ResourceKey& key) const;

    const std::vector<LeaseEntry>& entries() const { return m_entries; }

private:
    std::vector<LeaseEntry> m_entries;
    std::uint32_t m_counters[3] = {0, 0, 0};
};

} // namespace resource
