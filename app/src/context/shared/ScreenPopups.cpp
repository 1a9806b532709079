#include "context/shared/ScreenPopups.h"

#include "context/shared/ContextHelper.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "model/WaitingPopupInteractionModel.h"

#include <QPointer>

namespace context {

std::shared_ptr<resource::component::ResourceServiceProxy> projectResources(hmi::ContextManager* manager)
{
    hmi::component::ProjectHmiPluginProxyProvider* provider =
        manager != nullptr ? manager->getProxyProvider() : nullptr;
    return provider != nullptr ? provider->getResourceServiceProxy() : nullptr;
}

} // namespace context

namespace context::popups {

namespace screenpopups_detail {

hmi::InteractionController* controllerOf(const ContextBase& screen)
{
    hmi::component::HmiProxyProvider* provider = screen.getHmiProxyProvider();
    const auto hmi = provider != nullptr ? provider->getHmiProxy() : nullptr;
    return hmi ? hmi->getInteractionController().get() : nullptr;
}

} // namespace screenpopups_detail

using namespace screenpopups_detail;

std::int32_t start(const ContextBase& screen, std::unique_ptr<model::AbstractInteractionModel> popup)
{
    hmi::InteractionController* controller = controllerOf(screen);
    if (controller == nullptr)
        return -1;
    return controller->startInteraction(popup, false);
}

std::int32_t show(const ContextBase& screen, std::int32_t pattern, std::uint32_t kind, const QString& title,
                  const QString& message, QObject* receiver, std::function<void(int)> handler)
{
    if (pattern > 0)
        beep(screen, pattern);
    auto popup = std::make_unique<model::OkCancelPopupInteractionModel>(kind, title, message);
    if (handler) {
        QPointer<QObject> target(receiver);
        QObject::connect(
            popup.get(), &model::OkCancelPopupInteractionModel::interaction_response,
            receiver != nullptr ? receiver : popup.get(),
            [target, guarded = receiver != nullptr, handler = std::move(handler)](int result) {
                if (!guarded || target)
                    handler(result);
            },
            Qt::DirectConnection);
    }
    return start(screen, std::move(popup));
}

void cancel(const ContextBase& screen, std::int32_t id)
{
    if (id < 0)
        return;
    if (hmi::InteractionController* controller = controllerOf(screen))
        Q_EMIT controller->cancelInteraction(id);
}

std::int32_t showWaiting(const ContextBase& screen)
{
    return start(screen, std::make_unique<model::WaitingPopupInteractionModel>());
}

void beep(const ContextBase& screen, std::int32_t pattern)
{
    hmi::ContextManager* manager = screen.contextManager();
    hmi::component::ProjectHmiPluginProxyProvider* provider =
        manager != nullptr ? manager->getProxyProvider() : nullptr;
    if (provider != nullptr)
        ContextHelper::BeepON(provider->getResourceServiceProxy(), pattern);
}

} // namespace context::popups
