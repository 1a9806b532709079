#include "methods/steps/TervalinTexts.h"

#include "methods/steps/TextList.h"

namespace method {
namespace tervalintext {

int pathLengthIndex(const MFTervalinRecord& record, const decfloat& currentPathLength)
{
    const auto entries = textlist::split(record.m_pathLengths);
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto value = textlist::toNumber(entries[i]);
        if (value && decfloat(*value) == currentPathLength)
            return static_cast<int>(i);
    }
    return -1;
}

bool differentiationActive(const MFTervalinRecord& record)
{
    return record.m_allowDifferential && record.m_differentiation;
}

std::optional<std::string> pathLengthEntry(const std::string& text, int pathIndex)
{
    const auto entries = textlist::split(text);
    if (pathIndex < 0 || static_cast<size_t>(pathIndex) >= entries.size())
        return std::nullopt;
    return entries[static_cast<size_t>(pathIndex)];
}

std::optional<std::string> groupedEntry(const std::string& text, int pathIndex, int citationIndex)
{
    const auto groups = textlist::splitGroups(text);
    if (pathIndex < 0 || static_cast<size_t>(pathIndex) >= groups.size())
        return std::nullopt;
    const auto& group = groups[static_cast<size_t>(pathIndex)];
    if (citationIndex < 0 || static_cast<size_t>(citationIndex) >= group.size())
        return std::nullopt;
    return group[static_cast<size_t>(citationIndex)];
}

std::optional<int> precisionCode(const MFTervalinRecord& record, int pathIndex, int citationIndex)
{
    const auto entry = differentiationActive(record)
                           ? groupedEntry(record.m_precisions, pathIndex, citationIndex)
                           : pathLengthEntry(record.m_precisions, pathIndex);
    if (!entry)
        return std::nullopt;
    const auto value = textlist::toNumber(*entry);
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::string selectedCitation(const MFTervalinRecord& record)
{
    if (auto chosen = textlist::perTestValue(record.m_selectedCitation, record.m_entityNo))
        return *chosen;
    const auto citations = textlist::split(record.m_citations);
    return citations.empty() ? std::string() : citations.front();
}

int citationIndex(const MFTervalinRecord& record, const std::string& citation)
{
    const auto citations = textlist::split(record.m_citations);
    for (size_t i = 0; i < citations.size(); ++i) {
        if (citations[i] == citation)
            return static_cast<int>(i);
    }
    return -1;
}

std::string perTestChoice(const std::string& text, const MFTervalinRecord& record,
                          const std::string& fallback)
{
    return textlist::perTestValue(text, record.m_entityNo).value_or(fallback);
}

void setPerTestChoice(std::string& text, const MFTervalinRecord& record, const std::string& value)
{
    text = textlist::setPerTestValue(text, record.m_entityNo, value);
}

void setExpiry(MFTervalinRecord& record, int expiryYear, int expiryMonth, const core::datetime& now)
{
    static const int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int lastDay = 31;
    if (expiryMonth >= 1 && expiryMonth <= 12) {
        lastDay = kDaysInMonth[expiryMonth - 1];
        if (expiryMonth == 2 && core::datetime::isLeapYear(expiryYear))
            lastDay = 29;
    }
    record.m_expiredDate =
        std::to_string(expiryYear) + "/" + std::to_string(expiryMonth) + "/" + std::to_string(lastDay);
    const int year = now.year();
    const int month = now.month();
    record.m_isExpired = year >= 2001 && (expiryYear < year || (expiryYear == year && expiryMonth < month));
}

} // namespace tervalintext
} // namespace method
