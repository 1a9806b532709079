#pragma once
// Process-wide registry of sample creators by type code. The setup code
// registers type 1 during start; a stored sample list is read through it.
// No lock: creators are registered before lists are read.

#include "result/sample/AbstractSample.h"

#include <cstdint>
#include <map>
#include <memory>

namespace sample {

class SampleFactory
{
public:
    using Creator = std::unique_ptr<AbstractSample> (*)();

    static SampleFactory& getInstance();
    // Deletes the instance (shutdown); the next getInstance() makes an empty one.
    static void destroyInstance();

    // False for a null creator, a code already taken, or a creator whose
    // trial sample is null or reports another code.
    bool registerCreator(std::uint32_t type, Creator creator);
    // A new sample of the code, null without creator.
    std::unique_ptr<AbstractSample> create(std::uint32_t type) const;

    ~SampleFactory();

private:
    SampleFactory() = default;

    std::map<std::uint32_t, Creator> m_creators;
};

} // namespace sample
