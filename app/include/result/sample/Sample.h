#pragma once
// The one sample kind of the system: a name and nothing else (type 1).

#include "result/sample/AbstractSample.h"

namespace sample {

class Sample : public AbstractSample
{
public:
    static constexpr std::uint32_t kType = 1;

    Sample() = default;
    explicit Sample(const std::string& name) { setName(name); }

    std::uint32_t getType() const override { return kType; }
    void clone(std::unique_ptr<AbstractSample>& copy) const override { copy.reset(new Sample(getName())); }

    // The factory's creator of type 1.
    static std::unique_ptr<AbstractSample> create() { return std::make_unique<Sample>(); }
};

} // namespace sample
