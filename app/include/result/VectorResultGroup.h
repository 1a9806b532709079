#pragma once
// A group that keeps the newest results up to its capacity, in insertion
// order. Capacity 0xFFFFFFFF means unlimited; setting 0 stores 1.

#include "result/ResultGroup.h"

namespace result {

class VectorResultGroup : public ResultGroup
{
public:
    static constexpr std::uint32_t kUnlimited = 0xFFFFFFFF;

    VectorResultGroup(const std::string& name, std::uint16_t resultType, ResultSlot* slot)
        : ResultGroup(name, resultType, eResultGroupVector, slot, 1)
    {
    }

    bool getResults(std::vector<AbstractResult*>& results) const override;
    std::uint32_t getResultCount() const override { return static_cast<std::uint32_t>(m_results.size()); }
    bool getResult(std::uint32_t index, AbstractResult*& result) const override;
    void setCapacity(std::uint32_t capacity) override { m_capacity = capacity == 0 ? 1 : capacity; }

protected:
    void store(std::unique_ptr<AbstractResult>& result) override;
    bool writeResults(core::bytebuffer& buffer) const override;
    bool readBody(core::bytebuffer& buffer) override;

private:
    std::vector<std::unique_ptr<AbstractResult>> m_results;
};

} // namespace result
