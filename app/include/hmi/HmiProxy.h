#pragma once
// The proxy of the HMI component. Its operations are direct calls on the
// passive component in the caller's thread.

#include <memory>

namespace hmi {
class InteractionController;
}

namespace hmi::component {

class HmiProxy
{
public:
    explicit HmiProxy(InteractionController* controller) : m_controller(controller) {}
    virtual ~HmiProxy() = default;

    InteractionController* getInteractionController() const { return m_controller; }

private:
    InteractionController* m_controller;
};

} // namespace hmi::component
