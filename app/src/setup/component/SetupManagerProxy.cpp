#include "setup/component/SetupManagerProxy.h"

#include "setup/component/SetupManagerComponent.h"

namespace setup::component {

SetupManagerProxy::SetupManagerProxy(core::mfcall_scheduler* scheduler, SetupManagerComponent* component)
    : coreex::CActiveProxy(scheduler, component), m_manager(component)
{
}

void SetupManagerProxy::getErrorInfo(errorhandling::ErrInfo& error)
{
    m_manager->getErrorInfoImpl(error);
}

void SetupManagerProxy::requestJobList()
{
    m_manager->requestJobListImpl();
}

} // namespace setup::component
