#include "protocolservice/PrintoutResults.h"

#include "protocolservice/PrintoutTexts.h"
#include "result/AbstractResult.h"
#include "result/ResultGroup.h"
#include "result/ResultRack.h"
#include "result/ResultSlot.h"

#include <cstdio>

namespace protocolservice {

result::ResultGroup* PrintoutResults::group(const std::string& key) const
{
    if (m_rack == nullptr)
        return nullptr;
    const result::ResultSlot* slot = m_rack->getSlot(m_slot);
    return slot != nullptr ? slot->getGroup(key) : nullptr;
}

std::string PrintoutResults::resultText(const result::AbstractResult& result)
{
    switch (result.getType()) {
    case result::eResultTypeInteger: {
        char text[32];
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(result.getInteger()));
        return text;
    }
    case result::eResultTypeString:
        return result.getString();
    case result::eResultTypeDecimal: {
        const decfloat value = result.getDecimal();
        return value.isNaN() || value.isInfinite() ? kNoValue : value.toString();
    }
    default:
        return kNoValue;
    }
}

std::string PrintoutResults::text(const std::string& key, std::uint32_t unitMode) const
{
    const result::ResultGroup* found = group(key);
    if (found == nullptr)
        return kNoValue;
    result::AbstractResult* first = nullptr;
    if (!found->getResult(0, first) || first == nullptr)
        return std::string();
    std::string text = resultText(*first);
    const bool numeric = first->getType() == result::eResultTypeInteger ||
                         (first->getType() == result::eResultTypeDecimal && text != kNoValue);
    if (unitMode != 0 && numeric && found->getUnit() != 0)
        text += (unitMode == 1 ? " " : "") + texts::unitName(found->getUnit());
    return text;
}

int PrintoutResults::value(const std::string& key, int fallback) const
{
    const result::ResultGroup* found = group(key);
    result::AbstractResult* first = nullptr;
    if (found == nullptr || !found->getResult(0, first) || first == nullptr)
        return fallback;
    return static_cast<int>(first->getInteger());
}

bool PrintoutResults::string(const std::string& key, std::string& out) const
{
    const result::ResultGroup* found = group(key);
    result::AbstractResult* first = nullptr;
    if (found == nullptr || !found->getResult(0, first) || first == nullptr)
        return false;
    out =
        first->getType() == result::eResultTypeDecimal ? first->getDecimal().toString() : resultText(*first);
    return true;
}

std::vector<result::AbstractResult*> PrintoutResults::results(const std::string& key) const
{
    std::vector<result::AbstractResult*> list;
    if (const result::ResultGroup* found = group(key))
        found->getResults(list);
    return list;
}

std::vector<std::string> PrintoutResults::texts(const std::string& key) const
{
    std::vector<std::string> list;
    for (const result::AbstractResult* entry : results(key))
        list.push_back(resultText(*entry));
    return list;
}

} // namespace protocolservice
