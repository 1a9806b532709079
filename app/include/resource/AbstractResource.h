#pragma once
// Base of every resource object: a key and, in the derived class, the payload
// (a record, a method, a result rack or a device proxy).

#include "resource/ResourceType.h"

namespace coreex {
class MetaData;
}

namespace resource {

class AbstractResource
{
public:
    AbstractResource() = default;
    AbstractResource(std::uint8_t resourceClass, std::uint16_t type, std::uint8_t subtype,
                     const std::string& name)
        : m_key(resourceClass, type, subtype, name)
    {
    }
    virtual ~AbstractResource() = default;

    // Writes the descriptive metadata; every derived resource writes its
    // primary key under "PK". The base writes nothing.
    virtual void fillMetaData(coreex::MetaData& metadata) const;
    // The "PK" value of fillMetaData(), or the empty text.
    virtual std::string getPrimaryKey() const;
    // When true, an add session attaches to an already stored resource of the
    // same primary key instead of adding one.
    virtual bool attachToExisting() const { return false; }

    const ResourceKey& getKey() const { return m_key; }
    void setKey(const ResourceKey& key) { m_key = key; }

private:
    ResourceKey m_key;
};

} // namespace resource
