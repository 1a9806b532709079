#pragma once
// A decimal result (type 0). Its XML element carries a state derived from the
// value: NaN, infinite or valid.

#include "result/AbstractResult.h"

namespace result {

class DecfloatResult : public ValueResult<DecfloatResult, decfloat, eResultTypeDecimal>
{
public:
    DecfloatResult() = default;
    explicit DecfloatResult(const decfloat& value) : ValueResult(value) {}

    bool toXml(pugi::xml_node& node) const override;
    decfloat getDecimal() const override { return m_value; }
    std::string getString() const override { return m_value.toString(); }
    bool serializeValue(core::bytebuffer& buffer) const override;
    bool deserializeValue(core::bytebuffer& buffer) override;
};

} // namespace result
