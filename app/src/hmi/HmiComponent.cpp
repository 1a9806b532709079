#include "hmi/HmiComponent.h"

#include "hmi/HmiProxy.h"
#include "hmi/InteractionController.h"

namespace hmi::component {

HmiComponent::~HmiComponent() = default;

void HmiComponent::systemStartInProgressImpl(bool& ok)
{
    if (!m_interactionController)
        m_interactionController = std::make_unique<InteractionController>();
    m_interactionController->setEnabled(true);
    ok = true;
}

void HmiComponent::systemShutdownImpl(bool& ok)
{
    m_interactionController.reset();
    ok = true;
}

HmiProxy::HmiProxy(HmiComponent* component) : coreex::CPassiveProxy(component), m_hmi(component) {}

InteractionController* HmiProxy::getInteractionController() const
{
    return m_hmi != nullptr ? m_hmi->getInteractionController() : nullptr;
}

} // namespace hmi::component
