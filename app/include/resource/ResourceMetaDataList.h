#pragma once
// The list of resource keys and their metadata that the resource service
// fills. The list owns its entries; the metadata objects are shared with
// whoever copies a pointer.

#include "coreex/MetaData.h"
#include "resource/ResourceType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace resource {

class ResourceMetaDataList
{
public:
    struct Entry
    {
        ResourceKey key;
        std::shared_ptr<coreex::MetaData> metadata;
    };

    class Visitor
    {
    public:
        virtual ~Visitor() = default;
        virtual void begin() {}
        virtual void entry(const ResourceKey& key, const std::shared_ptr<coreex::MetaData>& metadata) = 0;
        virtual void end() {}
    };

    void add(const ResourceKey& key, std::shared_ptr<coreex::MetaData> metadata)
    {
        m_entries.push_back({key, std::move(metadata)});
    }
    std::uint16_t size() const { return static_cast<std::uint16_t>(m_entries.size()); }
    // The metadata of the entry at the index, or an empty pointer.
    std::shared_ptr<coreex::MetaData> getMetaData(std::size_t index) const
    {
        return index < m_entries.size() ? m_entries[index].metadata : std::shared_ptr<coreex::MetaData>();
    }
    const ResourceKey* getKey(std::size_t index) const
    {
        return index < m_entries.size() ? &m_entries[index].key : nullptr;
    }
    void clear() { m_entries.clear(); }
    void visit(Visitor& visitor) const
    {
        visitor.begin();
        for (const auto& entry : m_entries)
            visitor.entry(entry.key, entry.metadata);
        visitor.end();
    }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace resource
