#pragma once
// A signed 64-bit integer result (type 1).

#include "result/AbstractResult.h"

namespace result {

class IntegerResult : public ValueResult<IntegerResult, std::int64_t, eResultTypeInteger>
{
public:
    IntegerResult() = default;
    explicit IntegerResult(std::int64_t value) : ValueResult(value) {}

    bool toXml(pugi::xml_node& node) const override;
    std::int64_t getInteger() const override { return m_value; }
    std::string getString() const override;
    bool serializeValue(core::bytebuffer& buffer) const override { return buffer.writeLE(m_value); }
    bool deserializeValue(core::bytebuffer& buffer) override { return buffer.readLE(m_value); }
};

} // namespace result
