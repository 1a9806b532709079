#pragma once
// The proxy of the HMI component. Its operations are direct calls on the
// passive component in the caller's thread.

#include "coreex/CPassiveProxy.h"

namespace hmi {
class InteractionController;
}

namespace hmi::component {

class HmiComponent;

class HmiProxy : public coreex::CPassiveProxy
{
public:
    explicit HmiProxy(HmiComponent* component);

    // The component's interaction controller; null while the user interface
    // is not up.
    InteractionController* getInteractionController() const;

private:
    HmiComponent* m_hmi;
};

} // namespace hmi::component
