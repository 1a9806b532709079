#pragma once
// One value produced by a calculation step, with the time it was produced:
// a decimal (type 0), a 64-bit integer (type 1) or a text (type 2).
//
// Stored form (writeResult, little-endian): u16 type code, u16 reserved word
// (0xFFFF), the value (decimal: its 24-byte image; integer: i64; text: u32
// length including the NUL, the bytes, the NUL), the timestamp (8 bytes of
// seconds since 1970, fractions dropped).
//
// Results are immutable after construction and have no lock; the group that
// holds one guards it.

#include "core/datetime.h"
#include "core/decfloat.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pugi {
class xml_node;
}

namespace result {

// Result type codes, also the result type of a group.
enum EResultType : std::uint16_t
{
    eResultTypeDecimal = 0,
    eResultTypeInteger = 1,
    eResultTypeString = 2,
};

// Process-wide result time mode: 1 stamps new values in local time, any
// other value in UTC. The application sets 1 at start.
void setTimeMode(int mode);
int getTimeMode();
bool isTimeMode(int mode);

class AbstractResult
{
public:
    virtual ~AbstractResult() = default;

    virtual void clone(std::unique_ptr<AbstractResult>& copy) const = 0;
    virtual std::uint16_t getType() const = 0;
    // Appends the result's element under the node; the base writes nothing.
    virtual bool toXml(pugi::xml_node& node) const { return false; }
    // Readers that do not check the type still get defined values.
    virtual decfloat getDecimal() const;
    virtual std::int64_t getInteger() const { return 0; }
    virtual std::string getString() const { return std::string(); }
    virtual int reservedQuery() const { return 0; }
    virtual core::datetime getTimestamp() const { return m_timestamp; }
    virtual bool serializeValue(core::bytebuffer& buffer) const = 0;
    virtual bool deserializeValue(core::bytebuffer& buffer) = 0;

    // Reserved word, then the value.
    bool serialize(core::bytebuffer& buffer) const;
    bool deserialize(core::bytebuffer& buffer);

    // Type code, then serialize().
    static bool writeResult(const AbstractResult& result, core::bytebuffer& buffer);
    // Reads the type code, makes an empty result through the result factory
    // and reads it; only a complete read replaces what out held.
    static bool readResult(std::unique_ptr<AbstractResult>& out, core::bytebuffer& buffer);

protected:
    // Timestamp now, of the process-default kind (the factory's creators).
    AbstractResult() = default;
    // Timestamp now, local when the result time mode is 1, else UTC.
    explicit AbstractResult(bool byTimeMode) : m_timestamp(isTimeMode(1)) {}
    AbstractResult(const AbstractResult&) = default;
    AbstractResult& operator=(const AbstractResult&) = default;

    // The "timestamp" child every result element carries.
    void appendTimestamp(pugi::xml_node& element) const;

private:
    std::uint16_t m_reserved = 0xFFFF;
    core::datetime m_timestamp;
};

// The shape shared by the three result classes: one value of type T.
template <typename Derived, typename T, std::uint16_t Code> class ValueResult : public AbstractResult
{
public:
    static constexpr std::uint16_t kType = Code;

    std::uint16_t getType() const override { return Code; }
    void clone(std::unique_ptr<AbstractResult>& copy) const override
    {
        copy.reset(new Derived(static_cast<const Derived&>(*this)));
    }
    const T& getValue() const { return m_value; }

    // Default-constructed result: the factory's creator.
    static std::unique_ptr<AbstractResult> create() { return std::unique_ptr<AbstractResult>(new Derived()); }

protected:
    ValueResult() : m_value() {}
    explicit ValueResult(const T& value) : AbstractResult(true), m_value(value) {}

    T m_value;
};

} // namespace result
