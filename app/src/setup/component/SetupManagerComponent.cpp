#include "setup/component/SetupManagerComponent.h"

#include "setup/component/SetupManagerProxyProvider.h"

namespace setup::component {

SetupManagerComponent::SetupManagerComponent(SetupManagerProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider)
{
}

void SetupManagerComponent::getErrorInfoImpl(errorhandling::ErrInfo& /*error*/) {}

void SetupManagerComponent::requestJobListImpl()
{
    if (m_provider == nullptr)
        return;
    if (auto jobs = m_provider->getJobServiceProxy())
        jobs->getJobs(3);
}

} // namespace setup::component
