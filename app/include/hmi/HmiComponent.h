#pragma once
// The component that owns the user interface. It is passive: the program's
// main thread walks it through the life cycle. Starting it creates the
// interaction controller (and enables it); shutting it down removes it again.

#include "coreex/CPassiveComponent.h"

#include <memory>

namespace hmi {
class InteractionController;
}

namespace hmi::component {

class HmiComponent : public coreex::CPassiveComponent
{
public:
    using coreex::CPassiveComponent::CPassiveComponent;
    ~HmiComponent() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    // Owned by the component; null before the start and after the shutdown.
    InteractionController* getInteractionController() const { return m_interactionController.get(); }

private:
    std::unique_ptr<InteractionController> m_interactionController;
};

} // namespace hmi::component
