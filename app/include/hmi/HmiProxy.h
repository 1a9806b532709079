#pragma once
// The proxy of the HMI component. Its operations are direct calls on the
// passive component in the caller's thread; the two getters may be called
// from any thread and hand out guarded handles (hmi/HmiHandle.h), which the
// component's shutdown waits for before it deletes their objects.

#include "coreex/CPassiveProxy.h"
#include "hmi/HmiHandle.h"

namespace hmi {
class ContextManager;
class InteractionController;
} // namespace hmi

namespace hmi::component {

class HmiComponent;

class HmiProxy : public coreex::CPassiveProxy
{
public:
    explicit HmiProxy(HmiComponent* component);

    // Empty while the user interface is not up.
    HmiHandle<InteractionController> getInteractionController() const;
    // GUI thread only, except for emitting its processEvent signal.
    HmiHandle<ContextManager> getContextManager() const;
    // Offers a click to the HMI plug-ins (GUI thread).
    void controlClicked();

private:
    HmiComponent* m_hmi;
};

} // namespace hmi::component
