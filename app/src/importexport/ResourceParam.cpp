#include "importexport/ResourceParam.h"

#include <cctype>
#include <limits>

namespace importexport {

namespace resourceparam_detail {

bool equalsNoCase(const std::string& text, const char* word)
{
    size_t i = 0;
    for (; word[i] != '\0'; ++i) {
        if (i >= text.size()
            || std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    }
    return i == text.size();
}

// The leading base-10 number of a text as strtol reads it, limited to 32 bits;
// false when there is no number or it does not fit.
bool parseInt32(const std::string& text, int32_t& out)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t firstDigit = i;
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

} // namespace resourceparam_detail

ResourceParam::ResourceParam(const std::string& name, const std::string& type, const std::string& value)
    : m_name(name), m_type(type), m_value(value)
{
}

void ResourceParam::setItems(const Items& items)
{
    if (!items.empty()) {
        const std::string first = items.front() ? items.front()->m_type : std::string();
        for (const auto& item : items) {
            if (!item || item->m_type != first)
                return;
        }
    }
    m_items = items;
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
    return !m_value.empty() || m_record || !m_items.empty() || resourceparam_detail::equalsNoCase(m_type, "wstring")
           || resourceparam_detail::equalsNoCase(m_type, "string");
}

int32_t ResourceParam::getInt() const
{
    int32_t value = 0;
    return resourceparam_detail::parseInt32(m_value, value) ? value : 0;
}

int16_t ResourceParam::getInt16() const
{
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(getInt()) & 0xffffu));
}

} // namespace importexport
