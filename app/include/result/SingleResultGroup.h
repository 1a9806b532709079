#pragma once
// A group that holds one result: each addition replaces the held one. Its
// capacity is always reported as 1; a set capacity is only carried into the
// stored form.

#include "result/ResultGroup.h"

namespace result {

class SingleResultGroup : public ResultGroup
{
public:
    SingleResultGroup(const std::string& name, std::uint16_t resultType, ResultSlot* slot)
        : ResultGroup(name, resultType, eResultGroupSingle, slot, 1)
    {
    }

    bool getResults(std::vector<AbstractResult*>& results) const override;
    std::uint32_t getResultCount() const override { return m_result ? 1 : 0; }
    bool getResult(std::uint32_t index, AbstractResult*& result) const override;
    std::uint32_t getCapacity() const override { return 1; }

protected:
    void store(std::unique_ptr<AbstractResult>& result) override { m_result = std::move(result); }
    bool writeResults(core::bytebuffer& buffer) const override;
    bool readBody(core::bytebuffer& buffer) override;

private:
    std::unique_ptr<AbstractResult> m_result;
};

} // namespace result
