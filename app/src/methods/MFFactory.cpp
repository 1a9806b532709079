#include "methods/MFFactory.h"

namespace method {

namespace mffactory_detail {
MFFactory* g_instance = nullptr;
}

MFFactory& MFFactory::getInstance()
{
    if (mffactory_detail::g_instance == nullptr)
        mffactory_detail::g_instance = new MFFactory();
    return *mffactory_detail::g_instance;
}

void MFFactory::destroyInstance()
{
    delete mffactory_detail::g_instance;
}

MFFactory::~MFFactory()
{
    if (mffactory_detail::g_instance == this)
        mffactory_detail::g_instance = nullptr;
    m_creators.clear();
}

bool MFFactory::registerCreateFn(std::int16_t type, MFNode::CreateFn create)
{
    if (create == nullptr || m_creators.count(type) != 0)
        return false;
    std::shared_ptr<MFNode> probe;
    create(probe);
    if (!probe || probe->getType() != type)
        return false;
    return m_creators.emplace(type, create).second;
}

bool MFFactory::registerElement(const iMFFactoryElement& element)
{
    std::int16_t type = 0;
    MFNode::CreateFn create = nullptr;
    element.getFactoryInfo(type, create);
    return registerCreateFn(type, create);
}

bool MFFactory::create(std::int16_t type, std::shared_ptr<MFNode>& step) const
{
    const auto it = m_creators.find(type);
    if (it == m_creators.end())
        return false;
    step.reset();
    it->second(step);
    return step != nullptr;
}

} // namespace method
