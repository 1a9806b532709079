#pragma once
// Ordered text-to-text map that travels with every stored value, result rack
// and resource listing.
//
// Keys are ordered byte-wise (a key that is a prefix of another comes first).
// The metadata keeps no type information: typed setters format their value as
// text, readers parse what getValue() gives them.
//
// Blob form (little-endian): the entry count as 8 bytes (the 32-bit count and
// four zero bytes), then per entry in key order the key and the value, each as
// uint32 length + 1, the bytes and a zero byte.
//
// No lock: one thread at a time uses an object.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class decfloat;

namespace core {
class bytebuffer;
class datetime;
} // namespace core

namespace coreex {

class MetaData
{
public:
    MetaData() = default;
    MetaData(const MetaData&) = default;
    MetaData& operator=(const MetaData&) = default;
    MetaData(MetaData&&) = default;
    MetaData& operator=(MetaData&&) = default;
    virtual ~MetaData() = default;

    // True and the value when the key is present; otherwise the out text is
    // emptied and the answer is false.
    bool getValue(const std::string& key, std::string& value) const;
    bool contains(const std::string& key) const { return m_entries.count(key) != 0; }

    void setValue(const std::string& key, const std::string& value);
    // A null pointer stores the empty text.
    void setValue(const std::string& key, const char* value);
    // Wide texts are stored as UTF-8; a null pointer stores the empty text.
    void setValue(const std::string& key, const wchar_t* value);
    void setValue(const std::string& key, const std::wstring& value);
    // "%.4d-%.2d-%.2d %.2d:%.2d:%.2d" of the value's calendar fields.
    void setDateTimeValue(const std::string& key, const core::datetime& value);
    // The decimal's text form.
    void setDecimalValue(const std::string& key, const decfloat& value);

    // printf-style texts of numbers.
    void setUInt64Value(const std::string& key, std::uint64_t value);
    void setUInt16Value(const std::string& key, std::uint16_t value);
    void setIntValue(const std::string& key, std::int32_t value);
    void setInt8Value(const std::string& key, std::int8_t value);
    void setLongValue(const std::string& key, std::int32_t value);
    void setUInt8Value(const std::string& key, std::uint8_t value);
    void setUIntValue(const std::string& key, std::uint32_t value);
    void setInt16Value(const std::string& key, std::int16_t value);
    void setFloatValue(const std::string& key, float value);
    void setULongValue(const std::string& key, std::uint32_t value);
    void setDoubleValue(const std::string& key, double value);
    void setInt64Value(const std::string& key, std::int64_t value);

    void erase(const std::string& key) { m_entries.erase(key); }
    void clear() { m_entries.clear(); }
    // Adds the other's entries whose keys are absent here; present keys keep
    // their values.
    void merge(const MetaData& other);
    // Appends every key in ascending order.
    void getKeys(std::vector<std::string>& keys) const;
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // Tree dump: "MetaData" as a branch at depth, one "key : value" leaf per
    // entry at depth + 1.
    void dump(std::string& tree, std::uint32_t depth) const;

    bool serialize(core::bytebuffer& buffer) const;
    // Clears, then reads the blob form. False for a count that cannot be read,
    // fewer entries than the count or a text that cannot be read; entries read
    // before a failure stay. A repeated key keeps its last value.
    bool deserialize(core::bytebuffer& buffer);

    bool operator==(const MetaData& other) const { return m_entries == other.m_entries; }
    bool operator!=(const MetaData& other) const { return !(*this == other); }

    const std::map<std::string, std::string>& entries() const { return m_entries; }

private:
    std::map<std::string, std::string> m_entries;
};

} // namespace coreex
