#pragma once
// A named group of results of one result type inside a result slot. Three
// kinds: a single value (0), a circular buffer (1) and a bounded vector (2).
// Every added result is announced to the subscribers of the rack that holds
// the group's slot.
//
// Stored form (after the u16 kind code that writeGroup puts in front):
//   name (text), result type u16, unit u16, unit text (text), precision u16,
//   flags u16, capacity u32, result count (single: u16; others: u32), then
//   the results as writeResult writes them (vector in order, circular
//   buffer oldest first).
//
// Locks: the group lock is taken by additions that ask for it; the circular
// buffer adds a buffer lock for its ring. Order: group lock, buffer lock,
// then the rack's subscriber lock inside notify().

#include "result/AbstractResult.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace result {

class ResultSlot;

enum EResultGroupKind : std::uint16_t
{
    eResultGroupSingle = 0,
    eResultGroupCBuffer = 1,
    eResultGroupVector = 2,
};

class ResultGroup
{
public:
    // Flag bit of a group that is stored with its rack.
    static constexpr std::uint16_t kFlagStored = 1;

    virtual ~ResultGroup();

    ResultGroup(const ResultGroup&) = delete;
    ResultGroup& operator=(const ResultGroup&) = delete;

    const std::string& getName() const { return m_name; }
    std::uint16_t getResultType() const { return m_resultType; }
    std::uint16_t getKind() const { return m_kind; }
    std::uint16_t getUnit() const { return m_unit; }
    // Sets the code and clears the unit text.
    void setUnit(std::uint16_t unit);
    void setUnitText(const std::string& text) { m_unitText = text; }
    // True with the text when unit is the group's unit code.
    bool getUnitText(std::uint16_t unit, std::string& text) const;
    std::uint16_t getPrecision() const { return m_precision; }
    void setPrecision(std::uint16_t precision) { m_precision = precision; }
    // True when any bit of the mask is set.
    bool isFlagSet(std::uint16_t mask) const { return (m_flags & mask) != 0; }
    void setFlag(std::uint16_t mask, bool on);

    ResultSlot* getSlot() const { return m_slot; }
    void setSlot(ResultSlot* slot) { m_slot = slot; }

    // A new result of the matching class, stamped now, handed to addResult().
    bool addDecimal(const decfloat& value, bool lock);
    bool addInteger(std::int64_t value, bool lock);
    bool addString(const std::string& value, bool lock);

    // Announces the result to the rack's subscribers of this group (and of
    // "*"); nothing without slot, rack or subscribers.
    void notify(const AbstractResult& result);

    // The held results (owned by the group), oldest first; true when not empty.
    virtual bool getResults(std::vector<AbstractResult*>& results) const = 0;
    virtual std::uint32_t getResultCount() const = 0;
    virtual bool getResult(std::uint32_t index, AbstractResult*& result) const = 0;
    // Takes ownership (result becomes null) and announces it; false, result
    // kept by the caller, for a null result or one of another type code.
    bool addResult(std::unique_ptr<AbstractResult>& result, bool lock);
    bool serialize(core::bytebuffer& buffer) const;
    bool deserialize(core::bytebuffer& buffer);
    // "RG \"name\"" as a branch at depth, one leaf per result below it.
    void dump(std::string& out, std::uint32_t depth) const;
    // notify() for every held result in the order of getResults().
    void republish();
    virtual std::uint32_t getCapacity() const { return m_capacity; }
    virtual void setCapacity(std::uint32_t capacity) { m_capacity = capacity; }

    // Kind code, then serialize().
    static bool writeGroup(const ResultGroup& group, core::bytebuffer& buffer);
    // Reads the kind code and a group of that kind; only a complete read is
    // handed out.
    static bool readGroup(std::unique_ptr<ResultGroup>& group, core::bytebuffer& buffer);
    // A new empty group of the kind; null for another kind code.
    static std::unique_ptr<ResultGroup> create(const std::string& name, std::uint16_t resultType,
                                               std::uint16_t kind, ResultSlot* slot);

protected:
    ResultGroup(const std::string& name, std::uint16_t resultType, std::uint16_t kind, ResultSlot* slot,
                std::uint32_t capacity);

    // The kind's storage: the addition proper (type already checked, group
    // lock held when asked), the stored count and results, and reading them.
    virtual void store(std::unique_ptr<AbstractResult>& result) = 0;
    virtual bool writeResults(core::bytebuffer& buffer) const = 0;
    // Reads the capacity word, the count and the results.
    virtual bool readBody(core::bytebuffer& buffer) = 0;

    std::uint32_t m_capacity;

private:
    std::string m_name;
    std::uint16_t m_resultType;
    std::uint16_t m_kind;
    std::uint16_t m_unit = 0;
    std::string m_unitText;
    std::uint16_t m_precision = 0;
    std::uint16_t m_flags = 0xFFFF;
    ResultSlot* m_slot;
    std::mutex m_groupLock;
};

} // namespace result
