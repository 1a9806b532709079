#include "hmi/ErrorInteractions.h"

#include "core/log.h"
#include "core/logger_manager.h"
#include "core/thread.h"
#include "errorhandling/ErrorReactions.h"
#include "hmi/HmiProxy.h"
#include "hmi/InteractionController.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "job/interaction/InteractionServiceProxy.h"
#include "methods/MethodHelper.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "translator/UVTranslator.h"

#include <atomic>

namespace error_interactions_detail {

std::atomic<bool> g_errorStopped{false};

QString translated(const char* key)
{
    if (translator::UVTranslator* tr = translator::UVTranslator::instance(false))
        return tr->translate(key);
    return QString::fromUtf8(key);
}

// What error handling asks of the layers above it, done through the job's
// proxies, the buzzer and the error popup.
class Reactions : public errorhandling::ErrorReactions
{
public:
    void cancelJobInteractions(job::JobExecutionContext& ctx) override
    {
        const job::JobServiceProxies* proxies = ctx.getServiceProxies();
        if (const auto proxy = proxies != nullptr ? proxies->getInteractionServiceProxy() : nullptr)
            proxy->cancelAllInteractions(); // posted; the answer is not waited for
    }

    void beep(job::JobExecutionContext& ctx, int pattern) override { MethodHelper::BeepOn(ctx, pattern); }

    void showJobErrorPopup(job::JobExecutionContext& ctx, const errorhandling::ErrInfo& err) override
    {
        ErrorInteractions::showErrorPopup(ctx, err);
    }

    bool pollJobMessage(job::JobExecutionContext& ctx, job::JobMessage* msg, uint16_t& id) override
    {
        job::JobMessage taken;
        if (!ctx.receiveJobMessage(taken, false, 0))
            return false;
        id = taken.getMessageId();
        if (msg != nullptr)
            *msg = taken;
        return true;
    }

    void cancelScreenInteractions(const std::shared_ptr<hmi::component::HmiProxy>& hmi) override
    {
        if (hmi)
            if (hmi::InteractionController* controller = hmi->getInteractionController())
                Q_EMIT controller->cancelAllInteractions();
    }

    void showScreenErrorPopup(const std::shared_ptr<hmi::component::HmiProxy>& hmi,
                              const errorhandling::ErrInfo& err) override
    {
        ErrorInteractions::showErrorPopup(std::shared_ptr<hmi::component::HmiProxy>(hmi), err);
    }
};

} // namespace error_interactions_detail

void ErrorInteractions::installErrorReactions()
{
    static error_interactions_detail::Reactions reactions;
    errorhandling::setErrorReactions(&reactions);
}

bool ErrorInteractions::errorStopped()
{
    return error_interactions_detail::g_errorStopped.load();
}

QString ErrorInteractions::errorPopupTitle(const errorhandling::ErrInfo& err)
{
    const errorhandling::EErrorType type = err.getErrorType();
    if (type == errorhandling::eErrorType_OK || type == errorhandling::eErrorType_USER_ABORT)
        return QString();
    switch (err.getPopupClass()) {
    case errorhandling::ePopupClass_hardware:
        return error_interactions_detail::translated("vuviz_popInfo_1000_hardware_error");
    case errorhandling::ePopupClass_system:
        return error_interactions_detail::translated("vuviz_popInfo_1103_system_error");
    default:
        return QString();
    }
}

QString ErrorInteractions::errorPopupText(const errorhandling::ErrInfo& err)
{
    const QString title = errorPopupTitle(err);
    if (title.isEmpty())
        return QString();
    return title + QLatin1Char(' ') + QString::number(err.getGroup()) + QLatin1Char('.') +
           error_interactions_detail::translated("vuviz_popInfo_1104_error_handling_info");
}

void ErrorInteractions::showErrorPopup(const std::shared_ptr<hmi::component::HmiProxy>& hmi,
                                       const errorhandling::ErrInfo& err)
{
    const QString title = errorPopupTitle(err);
    if (title.isEmpty())
        return;
    const QString text = errorPopupText(err);
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                   "ErrorInteractions::%s (LINE: %d), Error code: %d, subCode: %d", "showErrorPopup",
                   __LINE__, err.getGroup(), err.getSub());
    core::thread::sleep(1);
    core::log::logger_manager::instance()->shutdown(true);
    error_interactions_detail::g_errorStopped.store(true);
    showPopup(hmi, title, text, model::OkCancelPopupInteractionModel::kKindErrorNoButton);
}

void ErrorInteractions::showErrorPopup(job::JobExecutionContext& ctx, const errorhandling::ErrInfo& err)
{
    const job::JobServiceProxies* proxies = ctx.getServiceProxies();
    showErrorPopup(proxies != nullptr ? proxies->getHmiProxy() : nullptr, err);
}

void ErrorInteractions::showPopup(const std::shared_ptr<hmi::component::HmiProxy>& hmi, const QString& title,
                                  const QString& message, uint32_t kind)
{
    auto* popup = new model::OkCancelPopupInteractionModel(kind, title, message);
    hmi::InteractionController* controller = hmi ? hmi->getInteractionController() : nullptr;
    if (controller == nullptr) {
        delete popup;
        return;
    }
    controller->startInteraction(popup, false); // a refused model is destroyed there
}
