#pragma once
// A text result (type 2).

#include "result/AbstractResult.h"

namespace result {

class StringResult : public ValueResult<StringResult, std::string, eResultTypeString>
{
public:
    StringResult() = default;
    explicit StringResult(const std::string& value) : ValueResult(value) {}

    bool toXml(pugi::xml_node& node) const override;
    std::string getString() const override { return m_value; }
    bool serializeValue(core::bytebuffer& buffer) const override;
    bool deserializeValue(core::bytebuffer& buffer) override;
};

} // namespace result
