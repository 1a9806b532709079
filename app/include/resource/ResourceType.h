#pragma once
// What names a resource: its type (class, type, subtype) and its key (type
// and name).
//
// Classes: 1 device proxy, 2 settings record, 3 method, 4 result rack.
// Used as a query, a type field of 0 matches any value.

#include <cstdint>
#include <string>

namespace resource {

class ResourceType
{
public:
    ResourceType() = default;
    ResourceType(std::uint8_t resourceClass, std::uint16_t type, std::uint8_t subtype = 0)
        : m_class(resourceClass), m_type(type), m_subtype(subtype)
    {
    }

    std::uint8_t getClass() const { return m_class; }
    std::uint16_t getType() const { return m_type; }
    std::uint8_t getSubtype() const { return m_subtype; }

    // True when each of this type's fields is 0 or equal to the other's.
    bool matches(const ResourceType& other) const
    {
        return (m_class == 0 || m_class == other.m_class) && (m_type == 0 || m_type == other.m_type) &&
               (m_subtype == 0 || m_subtype == other.m_subtype);
    }

    // Storage class id: class << 24 | type << 8 | subtype.
    std::uint32_t classId() const
    {
        return (std::uint32_t(m_class) << 24) | (std::uint32_t(m_type) << 8) | std::uint32_t(m_subtype);
    }

    bool operator==(const ResourceType& other) const
    {
        return m_class == other.m_class && m_type == other.m_type && m_subtype == other.m_subtype;
    }
    bool operator!=(const ResourceType& other) const { return !(*this == other); }

private:
    std::uint8_t m_class = 0;
    std::uint16_t m_type = 0;
    std::uint8_t m_subtype = 0;
};

class ResourceKey
{
public:
    ResourceKey() = default;
    ResourceKey(std::uint8_t resourceClass, std::uint16_t typeNumber, std::uint8_t subtype,
                std::string keyName)
        : type(resourceClass, typeNumber, subtype), name(std::move(keyName))
    {
    }
    ResourceKey(const ResourceType& resourceType, std::string keyName)
        : type(resourceType), name(std::move(keyName))
    {
    }

    bool operator==(const ResourceKey& other) const { return type == other.type && name == other.name; }
    bool operator!=(const ResourceKey& other) const { return !(*this == other); }
    // Class, type and subtype as unsigned numbers, then the names byte by byte
    // (unsigned), a prefix first.
    bool operator<(const ResourceKey& other) const;

    // "class:%d type:%d name:%s" (the subtype is not shown).
    std::string toString() const;

    ResourceType type;
    std::string name;
};

} // namespace resource
