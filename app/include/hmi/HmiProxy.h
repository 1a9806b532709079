#pragma once
// The proxy of the HMI component. Its operations are direct calls on the
// passive component in the caller's thread; the two getters may be called
// from any thread while the user interface is up.

#include "coreex/CPassiveProxy.h"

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

    // Null while the user interface is not up.
    InteractionController* getInteractionController() const;
    // GUI thread only, except for emitting its processEvent signal.
    ContextManager* getContextManager() const;
    // Offers a click to the HMI plug-ins (GUI thread).
    void controlClicked();

private:
    HmiComponent* m_hmi;
};

} // namespace hmi::component
