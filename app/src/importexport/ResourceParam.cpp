#include "importexport/ResourceParam.h"

#include <cctype>
#include <limits>

namespace importexport {

namespace paramtext {

namespace {

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// word is lower case ASCII.
bool equalsNoCase(std::string_view text, const char* word)
{
    std::size_t i = 0;
    for (; word[i] != '\0'; ++i) {
        if (i >= text.size() || asciiLower(text[i]) != asciiLower(word[i]))
            return false;
    }
    return i == text.size();
}

// The leading base-10 number of a text as strtol reads it, limited to 32 bits;
// false when there is no number or it does not fit.
bool parseInt32(std::string_view text, int32_t& out)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t firstDigit = i;
    int64_t value = 0;
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
    bool overflow = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (!overflow) {
            value = value * 10 + (text[i] - '0');
            overflow = value > limit;
        }
    }
    if (i == firstDigit || overflow)
        return false;
    out = static_cast<int32_t>(negative ? -value : value);
    return true;
}

} // namespace

bool toBool(std::string_view text)
{
    return text == "true";
}

int32_t toInt(std::string_view text)
{
    int32_t value = 0;
    return parseInt32(text, value) ? value : 0;
}

int16_t toInt16(std::string_view text)
{
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(toInt(text)) & 0xffffu));
}

decfloat toDecfloat(const char* text)
{
    return decfloat(text);
}

core::datetime toDatetime(std::string_view text)
{
    return core::datetime(std::string(text));
}

bool scalarValid(std::string_view type, std::string_view value)
{
    return !type.empty() && (!value.empty() || equalsNoCase(type, "wstring") || equalsNoCase(type, "string"));
}

} // namespace paramtext

ResourceParam::ResourceParam(const std::string& name, const std::string& type, const std::string& value)
    : m_name(name), m_type(type), m_value(value)
{
}

bool ResourceParam::oneType(const Items& items)
{
    if (items.empty())
        return true;
    if (!items.front())
        return false;
    const std::string& first = items.front()->m_type;
    for (const auto& item : items) {
        if (!item || item->m_type != first)
            return false;
    }
    return true;
}

void ResourceParam::setItems(const Items& items)
{
    if (oneType(items))
        m_items = items;
}

void ResourceParam::setItems(Items&& items)
{
    if (oneType(items))
        m_items = std::move(items);
}

std::string ResourceParam::getValueText() const
{
    if (m_record)
        return "nested record value";
    if (!m_items.empty())
        return "nested sequence value";
    return m_value;
}

bool ResourceParam::isValid() const
{
    if (m_name.empty() || m_type.empty())
        return false;
    return m_record || !m_items.empty() || paramtext::scalarValid(m_type, m_value);
}

} // namespace importexport
