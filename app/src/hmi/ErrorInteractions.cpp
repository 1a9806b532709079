#include "hmi/ErrorInteractions.h"

#include "core/log.h"
#include "core/logger_manager.h"
#include "core/report_assertion.h"
#include "errorhandling/ErrorReactions.h"
#include "hmi/HmiProxy.h"
#include "hmi/InteractionController.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "job/interaction/InteractionServiceProxy.h"
#include "methods/helper/MethodHelper.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "setup/SystemInfo.h"
#include "setup/component/SetupDelegatePluginProxyProvider.h"
#include "translator/UVTranslator.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace error_interactions_detail {

QString translated(QString (translator::UVTranslator::*getter)() const)
{
    return (translator::UVTranslator::current().*getter)();
}

// The popup of results not stored is queued or shown.
std::atomic<bool> g_notStoredShown{false};

// The error popups now queued or shown, by group and sub code.
std::mutex g_errorMutex;
std::set<std::pair<uint32_t, uint16_t>> g_errorPopups;

// The assertion popups now queued or shown, by file and line.
std::mutex g_assertMutex;
std::set<std::pair<std::string, int>> g_assertPopups;

// What error handling asks of the layers above it, done through the job's
// proxies, the buzzer and the error popup.
class Reactions : public errorhandling::ErrorReactions
{
public:
    void cancelJobInteractions(job::JobExecutionContext& ctx) override
    {
        // Straight to the controller, so that the request is queued before
        // the error popup that follows it and closes only what was there.
        const job::JobServiceProxies* proxies = ctx.getServiceProxies();
        if (proxies == nullptr)
            return;
        if (const auto& hmi = proxies->getHmiProxy())
            if (const auto controller = hmi->getInteractionController())
                Q_EMIT controller->cancelAllInteractions();
        if (const auto proxy = proxies->getInteractionServiceProxy())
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
            if (const auto controller = hmi->getInteractionController())
                Q_EMIT controller->cancelAllInteractions();
    }

    void showScreenErrorPopup(const std::shared_ptr<hmi::component::HmiProxy>& hmi,
                              const errorhandling::ErrInfo& err) override
    {
        ErrorInteractions::showErrorPopup(std::shared_ptr<hmi::component::HmiProxy>(hmi), err);
    }

    bool errorPopupShown(const errorhandling::ErrInfo& err) override
    {
        return ErrorInteractions::errorPopupShown(err);
    }

    void resultNotStored(job::JobExecutionContext& ctx, bool full) override
    {
        ErrorInteractions::showResultNotStored(ctx, full);
    }
};

} // namespace error_interactions_detail

void ErrorInteractions::installErrorReactions()
{
    static error_interactions_detail::Reactions reactions;
    errorhandling::setErrorReactions(&reactions);
    core::setAssertionHandler(&ErrorInteractions::onCoreAssert);
}

bool ErrorInteractions::errorStopped()
{
    return setup::SystemInfo::instance()->m_errorStop.load();
}

QString ErrorInteractions::errorPopupTitle(const errorhandling::ErrInfo& err)
{
    const errorhandling::EErrorType type = err.getErrorType();
    if (type == errorhandling::eErrorType_OK || type == errorhandling::eErrorType_USER_ABORT)
        return QString();
    switch (err.getPopupClass()) {
    case errorhandling::ePopupClass_hardware:
        return error_interactions_detail::translated(&translator::UVTranslator::getHardwareErr);
    case errorhandling::ePopupClass_system:
        return error_interactions_detail::translated(&translator::UVTranslator::getSystemErr);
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
           error_interactions_detail::translated(&translator::UVTranslator::getErrorHandlingInfo);
}

void ErrorInteractions::showErrorPopup(const std::shared_ptr<hmi::component::HmiProxy>& hmi,
                                       const errorhandling::ErrInfo& err)
{
    using error_interactions_detail::translated;
    const QString title = errorPopupTitle(err);
    if (title.isEmpty())
        return;
    const bool measurementFailed = err.isRefusedAnswer();
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                   "ErrorInteractions::%s (LINE: %d), Error code: %d, subCode: %d%s", "showErrorPopup", 110,
                   err.getGroup(), err.getSub(), measurementFailed ? ": the measurement failed" : "");
    // What led here reaches the log file; the log goes on.
    core::log::logger_manager::instance()->flush();
    // One refused answer costs its measurement, not the instrument.
    if (!measurementFailed)
        setup::SystemInfo::instance()->m_errorStop.store(true);
    const std::pair<uint32_t, uint16_t> key(err.getGroup(), err.getSub());
    {
        std::lock_guard<std::mutex> lock(error_interactions_detail::g_errorMutex);
        if (!error_interactions_detail::g_errorPopups.insert(key).second)
            return; // its popup shows
    }
    auto popup = measurementFailed ? std::make_unique<model::OkCancelPopupInteractionModel>(
                                         model::OkCancelPopupInteractionModel::kKindErrorOk,
                                         translated(&translator::UVTranslator::getEResultType_FailStr),
                                         translated(&translator::UVTranslator::getAdjustDarkcurrentFailStr))
                                   : std::make_unique<model::OkCancelPopupInteractionModel>(
                                         model::OkCancelPopupInteractionModel::kKindErrorNoButton, title,
                                         errorPopupText(err));
    // Closed (cancelled: it has no button), it may show again.
    QObject::connect(popup.get(), &model::OkCancelPopupInteractionModel::interaction_response, [key](int) {
        std::lock_guard<std::mutex> lock(error_interactions_detail::g_errorMutex);
        error_interactions_detail::g_errorPopups.erase(key);
    });
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(popup);
    const auto controller = hmi ? hmi->getInteractionController() : nullptr;
    if (!controller || controller->startInteraction(started, false) < 0) {
        std::lock_guard<std::mutex> lock(error_interactions_detail::g_errorMutex);
        error_interactions_detail::g_errorPopups.erase(key);
    }
}

bool ErrorInteractions::errorPopupShown(const errorhandling::ErrInfo& err)
{
    std::lock_guard<std::mutex> lock(error_interactions_detail::g_errorMutex);
    return error_interactions_detail::g_errorPopups.count({err.getGroup(), err.getSub()}) != 0;
}

void ErrorInteractions::showErrorPopup(job::JobExecutionContext& ctx, const errorhandling::ErrInfo& err)
{
    const job::JobServiceProxies* proxies = ctx.getServiceProxies();
    showErrorPopup(proxies != nullptr ? proxies->getHmiProxy() : nullptr, err);
}

void ErrorInteractions::showResultNotStored(job::JobExecutionContext& ctx, bool full)
{
    using error_interactions_detail::translated;
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ErrorInteractions::%s full: %d", "showResultNotStored",
                   full ? 1 : 0);
    // One at a time: the jobs that end while it shows (the warm-up's) add
    // nothing to it.
    if (error_interactions_detail::g_notStoredShown.exchange(true))
        return;
    MethodHelper::BeepOn(ctx, 3);
    QString message = translated(&translator::UVTranslator::getResultNotStoredStr);
    if (full)
        message += QLatin1Char('\n') + translated(&translator::UVTranslator::getStoreFullStr);
    auto popup = std::make_unique<model::OkCancelPopupInteractionModel>(
        model::OkCancelPopupInteractionModel::kKindErrorOk,
        translated(&translator::UVTranslator::getPopupErrorTitleStr), message);
    QObject::connect(popup.get(), &model::OkCancelPopupInteractionModel::interaction_response,
                     [](int) { error_interactions_detail::g_notStoredShown = false; });
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(popup);
    const job::JobServiceProxies* proxies = ctx.getServiceProxies();
    const std::shared_ptr<hmi::component::HmiProxy> hmi = proxies != nullptr ? proxies->getHmiProxy() : nullptr;
    const auto controller = hmi ? hmi->getInteractionController() : nullptr;
    if (!controller || controller->startInteraction(started, false) < 0)
        error_interactions_detail::g_notStoredShown = false;
}

void ErrorInteractions::showPopup(const std::shared_ptr<hmi::component::HmiProxy>& hmi, const QString& title,
                                  const QString& message, uint32_t kind)
{
    std::unique_ptr<model::AbstractInteractionModel> popup =
        std::make_unique<model::OkCancelPopupInteractionModel>(kind, title, message);
    if (const auto controller = hmi ? hmi->getInteractionController() : nullptr)
        controller->startInteraction(popup, false);
}

void ErrorInteractions::onCoreAssert(const char* file, int line)
{
    setup::component::SetupDelegatePluginProxyProvider* provider =
        setup::SystemInfo::instance()->proxyProvider();
    if (provider == nullptr || file == nullptr)
        return;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ErrorInteractions::onCoreAssert %s line: %d", file, line);
    const std::pair<std::string, int> place(file, line);
    {
        std::lock_guard<std::mutex> lock(error_interactions_detail::g_assertMutex);
        if (!error_interactions_detail::g_assertPopups.insert(place).second)
            return; // its popup is still there
    }
    auto popup = std::make_unique<model::OkCancelPopupInteractionModel>(
        model::OkCancelPopupInteractionModel::kKindErrorOk, QStringLiteral("ASSERT FAIL"),
        QString::fromUtf8(file) + QStringLiteral(" line: ") + QString::number(line));
    // The answer (also a cancel) ends the popup.
    QObject::connect(popup.get(), &model::OkCancelPopupInteractionModel::interaction_response, [place](int) {
        std::lock_guard<std::mutex> lock(error_interactions_detail::g_assertMutex);
        error_interactions_detail::g_assertPopups.erase(place);
    });
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(popup);
    const std::shared_ptr<hmi::component::HmiProxy> hmi = provider->getHmiProxy();
    const auto controller = hmi ? hmi->getInteractionController() : nullptr;
    if (!controller || controller->startInteraction(started, false) < 0) {
        std::lock_guard<std::mutex> lock(error_interactions_detail::g_assertMutex);
        error_interactions_detail::g_assertPopups.erase(place);
    }
}
