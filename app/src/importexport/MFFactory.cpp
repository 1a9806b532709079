#include "importexport/MFFactory.h"

#include "importexport/ResourceDesc.h"
#include "methods/MFNode.h"

namespace importexport {

namespace mffactory_detail {
MFFactory* g_mfFactory = nullptr;
}

MFFactory::~MFFactory()
{
    if (mffactory_detail::g_mfFactory == this)
        mffactory_detail::g_mfFactory = nullptr;
}

MFFactory* MFFactory::instance()
{
    if (mffactory_detail::g_mfFactory == nullptr)
        mffactory_detail::g_mfFactory = new MFFactory();
    return mffactory_detail::g_mfFactory;
}

void MFFactory::destroyInstance()
{
    delete mffactory_detail::g_mfFactory;
}

bool MFFactory::exists()
{
    return mffactory_detail::g_mfFactory != nullptr;
}

void MFFactory::registerCreators(StepMakerFn maker, StepDescriberFn describer)
{
    m_maker = maker;
    m_describer = describer;
}

std::shared_ptr<method::MFNode> MFFactory::createMF(const ResourceDesc& desc) const
{
    return m_maker != nullptr ? m_maker(desc) : nullptr;
}

std::shared_ptr<ResourceDesc> MFFactory::createResourceDesc(const std::shared_ptr<method::MFNode>& step) const
{
    return m_describer != nullptr && step ? m_describer(step) : nullptr;
}

} // namespace importexport
