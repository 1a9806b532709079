#include "coreex/MetaData.h"

#include "core/bytebuffer.h"
#include "core/datetime.h"
#include "core/decfloat.h"
#include "core/serialize.h"
#include "core/string_converter.h"
#include "core/tree_line.h"

#include <cstdio>

namespace coreex {

namespace metadata_detail {

template <typename T> std::string format(const char* pattern, T value)
{
    char text[64];
    const int n = std::snprintf(text, sizeof text, pattern, value);
    if (n < 0)
        return {};
    if (static_cast<std::size_t>(n) < sizeof text)
        return std::string(text, static_cast<std::size_t>(n));
    // "%f" of a large double does not fit the short buffer.
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), pattern, value);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

} // namespace metadata_detail

using metadata_detail::format;

bool MetaData::getValue(const std::string& key, std::string& value) const
{
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        value.clear();
        return false;
    }
    value = it->second;
    return true;
}

void MetaData::setValue(const std::string& key, const std::string& value)
{
    m_entries[key] = value;
}

void MetaData::setValue(const std::string& key, const char* value)
{
    m_entries[key] = value != nullptr ? std::string(value) : std::string();
}

void MetaData::setValue(const std::string& key, const wchar_t* value)
{
    if (value == nullptr) {
        m_entries[key] = std::string();
        return;
    }
    core::string_converter converter(value);
    m_entries[key] = converter.c_str() != nullptr ? std::string(converter.c_str()) : std::string();
}

void MetaData::setValue(const std::string& key, const std::wstring& value)
{
    core::string_converter converter(value.c_str(), value.size());
    m_entries[key] = converter.c_str() != nullptr ? std::string(converter.c_str()) : std::string();
}

void MetaData::setDateTimeValue(const std::string& key, const core::datetime& value)
{
    m_entries[key] = value.toString();
}

void MetaData::setDecimalValue(const std::string& key, const decfloat& value)
{
    m_entries[key] = value.toString();
}

void MetaData::setUInt64Value(const std::string& key, std::uint64_t value)
{
    setValue(key, format("%llu", static_cast<unsigned long long>(value)));
}
void MetaData::setUInt16Value(const std::string& key, std::uint16_t value)
{
    setValue(key, format("%u", static_cast<unsigned>(value)));
}
void MetaData::setIntValue(const std::string& key, std::int32_t value)
{
    setValue(key, format("%d", value));
}
void MetaData::setInt8Value(const std::string& key, std::int8_t value)
{
    setValue(key, format("%d", static_cast<int>(value)));
}
void MetaData::setLongValue(const std::string& key, std::int32_t value)
{
    setValue(key, format("%d", value));
}
void MetaData::setUInt8Value(const std::string& key, std::uint8_t value)
{
    setValue(key, format("%u", static_cast<unsigned>(value)));
}
void MetaData::setUIntValue(const std::string& key, std::uint32_t value)
{
    setValue(key, format("%u", value));
}
void MetaData::setInt16Value(const std::string& key, std::int16_t value)
{
    setValue(key, format("%d", static_cast<int>(value)));
}
void MetaData::setFloatValue(const std::string& key, float value)
{
    setValue(key, format("%f", static_cast<double>(value)));
}
void MetaData::setULongValue(const std::string& key, std::uint32_t value)
{
    setValue(key, format("%u", value));
}
void MetaData::setDoubleValue(const std::string& key, double value)
{
    setValue(key, format("%f", value));
}
void MetaData::setInt64Value(const std::string& key, std::int64_t value)
{
    setValue(key, format("%lld", static_cast<long long>(value)));
}

void MetaData::merge(const MetaData& other)
{
    for (const auto& entry : other.m_entries)
        m_entries.insert(entry); // keeps a present key's value
}

void MetaData::getKeys(std::vector<std::string>& keys) const
{
    keys.reserve(keys.size() + m_entries.size());
    for (const auto& entry : m_entries)
        keys.push_back(entry.first);
}

void MetaData::dump(std::string& tree, std::uint32_t depth) const
{
    core::append_tree_line(tree, static_cast<int>(depth), "MetaData", 0);
    for (const auto& entry : m_entries)
        core::append_tree_line(tree, static_cast<int>(depth + 1), entry.first + " : " + entry.second, 1);
}

bool MetaData::serialize(core::bytebuffer& buffer) const
{
    if (!buffer.writeLE(static_cast<std::uint32_t>(m_entries.size())) || !buffer.writeLE(std::uint32_t(0)))
        return false;
    for (const auto& entry : m_entries) {
        if (!core::serialize(entry.first, buffer) || !core::serialize(entry.second, buffer))
            return false;
    }
    return true;
}

bool MetaData::deserialize(core::bytebuffer& buffer)
{
    m_entries.clear();
    std::uint64_t count = 0;
    if (!buffer.readLE(count))
        return false;
    // Each entry takes at least ten bytes, so a count beyond what remains is
    // corrupt; the texts' own length checks would also stop the loop, but
    // this ends a garbage count at once.
    if (count > buffer.remaining())
        return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string key;
        std::string value;
        if (!core::deserialize(key, buffer) || !core::deserialize(value, buffer))
            return false;
        m_entries[key] = std::move(value);
    }
    return true;
}

} // namespace coreex
