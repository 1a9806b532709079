#pragma once
// A presenter of the interaction service: shows the interactions it takes on
// and answers them through the internal proxy. Called on the service's
// thread, in attachment order; a presenter that blocks blocks the service.

#include "coreex/CComponentPlugin.h"

#include <cstdint>
#include <memory>

namespace interaction {
class AbstractInteraction;
}

namespace interaction::component {

class IInteractionServicePlugin : public coreex::CComponentPlugin
{
public:
    virtual void serviceStarted() = 0;
    virtual void serviceStopping() = 0;
    // True when the presenter takes the interaction on.
    virtual bool showInteraction(const std::shared_ptr<AbstractInteraction>& interaction) = 0;
    virtual std::int32_t hideInteraction(const std::shared_ptr<AbstractInteraction>& interaction) = 0;
    virtual void hideAllInteractions() = 0;
};

} // namespace interaction::component
