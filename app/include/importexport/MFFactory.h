#pragma once
// Process-wide holder of the two callbacks that connect the XML side to the
// method steps: make a step from a description, describe a step. Both are
// null until registered, and every operation then answers an empty pointer.
//
// Created by its first user; registration runs during start-up before any
// other thread uses it, afterwards it is only read (no lock).

#include <memory>

namespace method {
class MFNode;
}

namespace importexport {

class ResourceDesc;

class MFFactory
{
public:
    using StepMakerFn = std::shared_ptr<method::MFNode> (*)(const ResourceDesc&);
    using StepDescriberFn = std::shared_ptr<ResourceDesc> (*)(const std::shared_ptr<method::MFNode>&);

    virtual ~MFFactory();

    static MFFactory* instance();
    // Deletes the instance, if any; the next instance() makes an empty one.
    static void destroyInstance();
    static bool exists();

    void registerCreators(StepMakerFn maker, StepDescriberFn describer);

    std::shared_ptr<method::MFNode> createMF(const ResourceDesc& desc) const;
    std::shared_ptr<ResourceDesc> createResourceDesc(const std::shared_ptr<method::MFNode>& step) const;

private:
    MFFactory() = default;

    StepMakerFn m_maker = nullptr;
    StepDescriberFn m_describer = nullptr;
};

} // namespace importexport
