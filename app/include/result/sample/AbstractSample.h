#pragma once
// One measured specimen of an analysis, known by its name. Samples are
// polymorphic by a type code so that a stored sample list can be read back
// through the sample factory.

#include <cstdint>
#include <memory>
#include <string>

namespace core {
class bytebuffer;
}

namespace sample {

class AbstractSample
{
public:
    AbstractSample() = default;
    virtual ~AbstractSample() = default;

    virtual std::uint32_t getType() const = 0;
    virtual void clone(std::unique_ptr<AbstractSample>& copy) const = 0;
    // The kind's own payload after the name; none for the plain sample.
    virtual bool serializeValue(core::bytebuffer& buffer) const { return true; }
    virtual bool deserializeValue(core::bytebuffer& buffer) { return true; }
    // "SAMPLE[type] \"name\"" as a branch at depth.
    virtual void dump(std::string& out, std::uint32_t depth) const;

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    std::string m_name;
};

} // namespace sample
