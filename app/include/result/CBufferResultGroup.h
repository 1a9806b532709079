#pragma once
// A group that keeps the last capacity results in a ring of capacity + 1
// places (one place always stays free). The head is the oldest result, the
// tail the next place to write; a full ring drops its oldest result.
// Setting the capacity empties the ring. Capacity 10 when created.
//
// The ring's storage grows with the results it holds, up to capacity + 1
// places, so that a capacity alone allocates nothing: a damaged blob cannot
// make a reader allocate more than its results take. A blob whose capacity
// exceeds kMaxCapacity is refused as damaged.
//
// The buffer lock guards the ring and its indexes in every access.

#include "result/ResultGroup.h"

namespace result {

class CBufferResultGroup : public ResultGroup
{
public:
    static constexpr std::uint32_t kDefaultCapacity = 10;
    // Far above any list of results a method keeps.
    static constexpr std::uint32_t kMaxCapacity = 1000000;

    CBufferResultGroup(const std::string& name, std::uint16_t resultType, ResultSlot* slot);

    bool getResults(std::vector<AbstractResult*>& results) const override;
    std::uint32_t getResultCount() const override;
    // Index counted from the oldest result; on failure result becomes null.
    bool getResult(std::uint32_t index, AbstractResult*& result) const override;
    void setCapacity(std::uint32_t capacity) override;

protected:
    void store(std::unique_ptr<AbstractResult>& result) override;
    bool writeResults(core::bytebuffer& buffer) const override;
    bool readBody(core::bytebuffer& buffer) override;

private:
    void resetRing(std::uint32_t capacity);
    void put(std::unique_ptr<AbstractResult>& result);
    std::uint32_t countUnlocked() const;

    mutable std::mutex m_bufferLock;
    std::vector<std::unique_ptr<AbstractResult>> m_ring;
    std::uint32_t m_head = 0;
    std::uint32_t m_tail = 0;
};

} // namespace result
