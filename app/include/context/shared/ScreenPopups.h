#pragma once
// Popups a screen starts and closes itself: through the interaction
// controller of the screen's HMI proxy, never waiting for the answer. A
// screen closes only the popups it started, by their interaction id.

#include "context/shared/ContextBase.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace model {
class AbstractInteractionModel;
}
namespace resource::component {
class ResourceServiceProxy;
}

namespace context {

// The resource service of the manager's project provider; null without one.
std::shared_ptr<resource::component::ResourceServiceProxy> projectResources(hmi::ContextManager* manager);

} // namespace context

namespace context::popups {

// The interaction id, -1 when the screen has no controller.
std::int32_t start(const ContextBase& screen, std::unique_ptr<model::AbstractInteractionModel> popup);
// Beeps (pattern > 0; 0 silent), then an OK/Cancel popup of the kind; the
// answer reaches handler in the GUI thread while receiver lives.
std::int32_t show(const ContextBase& screen, std::int32_t beep, std::uint32_t kind, const QString& title,
                  const QString& message, QObject* receiver = nullptr,
                  std::function<void(int)> handler = nullptr);
// Closes the popup of that id; -1 is none.
void cancel(const ContextBase& screen, std::int32_t id);
// The busy indicator; close it with cancel().
std::int32_t showWaiting(const ContextBase& screen);
// Sounds the beep pattern through the screen's resource service.
void beep(const ContextBase& screen, std::int32_t pattern);

} // namespace context::popups
