// The home screen's commands, events, barcode scans and popups.

#include "context/home/HomeContext.h"
#include "context/lists/MethodListContext.h"
#include "context/lists/MultiHistoryResultsContext.h"
#include "context/setupmenu/SetupContext.h"
#include "context/setupmenu/SetupFWUpdateContext.h"
#include "context/setupmenu/SetupTutorialContext.h"
#include "context/setupmenu/ShutDownContext.h"
#include "context/shared/BarcodeEvent.h"
#include "context/shared/ContextHelper.h"
#include "context/shared/PcKDevent.h"
#include "context/shared/ServiceEvent.h"
#include "context/testkits/SpectroMainContext.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/reboot_request.h"
#include "core/shutdown_latch.h"
#include "core/util/Process.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "model/HomeModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "setup/component/SetupDelegatePlugin.h"
#include "translator/UVTranslator.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimer>

#include <cstdlib>
#include <optional>

namespace context {

namespace homecontext_detail {

using Popup = model::OkCancelPopupInteractionModel;

// 1 to 20 is a row of a method list.
bool isListRow(int index)
{
    return index >= 1 && index <= 20;
}

} // namespace homecontext_detail

struct HomeContext::PopupText
{
    PopupText(int beep, const char* title, const char* message, std::uint32_t kind, std::int32_t priority,
              std::optional<std::int64_t> number = {}, bool fiveLines = false)
        : beep(beep), title(title), message(message), kind(kind), priority(priority), number(number),
          fiveLines(fiveLines)
    {
    }
    int beep;          // pattern, -1 none
    const char* title; // translation key
    const char* message;
    std::uint32_t kind;
    std::int32_t priority;
    std::optional<std::int64_t> number; // put into the message's "%1"
    bool fiveLines;                     // a long message: five lines
};

// Commands ---------------------------------------------------------------------

void HomeContext::pushScreen(ContextBase* screen)
{
    if (contextManager() != nullptr)
        contextManager()->pushContext(screen);
    setHomeMainScreenVisible(false);
}

void HomeContext::openMethodList(int kind, bool atLatest)
{
    // By list kind: the short click that opens a fresh list, the latest index.
    struct ListKind
    {
        void (HomeContext::*reopen)();
        int HomeContext::*latest;
    };
    static const ListKind kKinds[] = {
        {&HomeContext::appPhotometricBtnClicked, &HomeContext::m_photometricLatestIndex},
        {&HomeContext::appScanBtnClicked, &HomeContext::m_scanLatestIndex},
        {&HomeContext::appQuantificationBtnClicked, &HomeContext::m_quantificationLatestIndex},
        {&HomeContext::appColorBtnClicked, &HomeContext::m_colorLatestIndex},
    };
    const ListKind favourites{&HomeContext::appFavoritesBtnClicked, nullptr};
    const ListKind& list = kind >= 1 && kind <= 4 ? kKinds[kind - 1] : favourites;
    auto* screen = new MethodListContext(contextManager(), kind);
    connect(screen, &MethodListContext::goHome, m_model, &model::HomeModel::goHomeOccur);
    connect(screen, &MethodListContext::goHome, this, &HomeContext::updateLatestMethodIndex);
    connect(screen, &MethodListContext::parameterTableGoBack, this, list.reopen);
    if (contextManager() != nullptr)
        contextManager()->pushContext(screen);
    const int latest = list.latest != nullptr ? this->*list.latest : 0;
    if (atLatest && homecontext_detail::isListRow(latest))
        screen->rowClicked(latest - 1);
    setHomeMainScreenVisible(false);
}

void HomeContext::appPhotometricBtnClicked()
{
    openMethodList(1, false);
}
void HomeContext::appScanBtnClicked()
{
    openMethodList(2, false);
}
void HomeContext::appQuantificationBtnClicked()
{
    openMethodList(3, false);
}
void HomeContext::appColorBtnClicked()
{
    openMethodList(4, false);
}
void HomeContext::appFavoritesBtnClicked()
{
    openMethodList(9, false);
}

bool HomeContext::guardedCommand()
{
    const auto hmi = m_proxyProvider != nullptr ? m_proxyProvider->getHmiProxy() : nullptr;
    if (g_isInitFailed && m_proxyProvider != nullptr)
        ContextHelper::BeepON(m_proxyProvider->getResourceServiceProxy(), 3);
    if (ContextHelper::popupInitFailedRequireRestart(hmi))
        return false;
    setup::SystemInfo* info = setup::SystemInfo::instance();
    return !info->m_busy.exchange(true);
}

void HomeContext::openLatestMethod(int kind)
{
    if (guardedCommand())
        openMethodList(kind, true);
}

void HomeContext::appPhotometricBtnLongPressed()
{
    openLatestMethod(1);
}
void HomeContext::appScanBtnLongPressed()
{
    openLatestMethod(2);
}
void HomeContext::appQuantificationBtnLongPressed()
{
    openLatestMethod(3);
}
void HomeContext::appColorBtnLongPressed()
{
    openLatestMethod(4);
}

void HomeContext::appSpectroBtnClicked()
{
    if (!guardedCommand())
        return;
    auto* screen = new SpectroMainContext(contextManager());
    connect(screen, &ParameterContext::goHome, m_model, &model::HomeModel::goHomeOccur);
    connect(this, &HomeContext::internalBarcodeDataReceivedForSpectroMain, screen,
            &SpectroMainContext::internalBarcodeReaderDataReceivedEvent);
    pushScreen(screen);
}

void HomeContext::settingBtnClicked()
{
    auto* screen = new SetupContext(contextManager());
    connect(screen, &SetupContext::goHome, m_model, &model::HomeModel::goHomeOccur);
    connect(this, &HomeContext::timeFormatChanged, screen, &SetupContext::timeFormatChanged);
    connect(this, &HomeContext::dateFormatChanged, screen, &SetupContext::dataFormatChanged);
    connect(this, &HomeContext::datetimeChanged, screen, &SetupContext::datetimeValueChanged);
    pushScreen(screen);
}

void HomeContext::historyBtnClicked()
{
    // The history pushes itself once its rows are read.
    auto* screen = new MultiHistoryResultsContext(contextManager());
    connect(screen, &MultiHistoryResultsContext::goHome, m_model, &model::HomeModel::goHomeOccur);
    setHomeMainScreenVisible(false);
}

void HomeContext::updateLatestMethodIndex()
{
    if (m_proxyProvider == nullptr)
        return;
    const auto resources = m_proxyProvider->getResourceServiceProxy();
    m_photometricLatestIndex = MethodHelper::getPhotometricLatestMethodIndex(resources);
    m_scanLatestIndex = MethodHelper::getScanLatestMethodIndex(resources);
    m_quantificationLatestIndex = MethodHelper::getQuantificationLatestMethodIndex(resources);
    m_colorLatestIndex = MethodHelper::getColorLatestMethodIndex(resources);
    Q_EMIT photometricLatestIndexChanged();
    Q_EMIT scanLatestIndexChanged();
    Q_EMIT quantificationLatestIndexChanged();
    Q_EMIT colorLatestIndexChanged();
}

void HomeContext::continueMeasurement()
{
    updateLatestMethodIndex();
    setIsHomeContentVisible(true);
}

void HomeContext::setHomeMainScreenVisible(bool visible)
{
    g_HomeMainScreenVisible = visible ? 1 : 0;
    // A running job clears the busy mark itself when it ends.
    if (visible && !setup::ScreenSaver::instance()->m_jobRunning)
        setup::SystemInfo::instance()->m_busy = false;
}

void HomeContext::PowerOffClicked()
{
    if (!setup::ScreenSaver::instance()->m_bright)
        handleUserOperation();
    if (contextManager() != nullptr) {
        const QString page = contextManager()->currentPageName();
        if (page == QLatin1String("PhotometricParameters.qml") ||
            page == QLatin1String("ScanParameters.qml") ||
            page == QLatin1String("QuantificationParameters.qml") ||
            page == QLatin1String("ColorParameters.qml"))
            m_model->goHomeOccur();
    }
    pushScreen(new ShutDownContext(contextManager()));
}

void HomeContext::slotRandomStartMethod()
{
    if (m_isWarmup)
        return;
    m_model->goHomeOccur();
    // The generator is seeded with 0 each time, so the draw repeats.
    QRandomGenerator generator(0);
    const quint32 r1 = generator.generate();
    const quint32 r2 = generator.generate();
    const int n = static_cast<int>((r1 % 2 + 1) * 100 + (r2 % 20) + 1);
    QTimer::singleShot(1000, this, [this, n] {
        if (n < 200) {
            m_photometricLatestIndex = n - 100;
            appPhotometricBtnLongPressed();
        } else {
            m_scanLatestIndex = n - 200;
            appScanBtnLongPressed();
        }
    });
}

void HomeContext::pathLengthInvaild()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::pathLengthInvaild isJobRun:%d\n",
             int(setup::ScreenSaver::instance()->m_jobRunning.load()));
    // After the job has ended, a fresh warm-up.
    auto* poll = new QTimer(this);
    poll->setInterval(200);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        if (setup::ScreenSaver::instance()->m_jobRunning)
            return;
        poll->deleteLater();
        QTimer::singleShot(500, this, [this] { warmUpInitialization(); });
    });
    poll->start();
}

void HomeContext::cancelAllInteractions()
{
    const auto hmi = m_proxyProvider != nullptr ? m_proxyProvider->getHmiProxy() : nullptr;
    ContextHelper::cancelAllInteractions(hmi);
}

void HomeContext::cancelSingleInteractions(int id)
{
    const auto hmi = m_proxyProvider != nullptr ? m_proxyProvider->getHmiProxy() : nullptr;
    if (hmi::InteractionController* controller = hmi ? hmi->getInteractionController().get() : nullptr)
        Q_EMIT controller->cancelInteraction(id);
}

// Events and scans -----------------------------------------------------------------

void HomeContext::slotProcessEvent(std::shared_ptr<context::AbstractEvent> event)
{
    if (!event)
        return;
    const std::int32_t type = event->getEventType();
    if (type == BarcodeEvent::kHomeScan) {
        handerBarcodeScanInfo(event);
        return;
    }
    if (type == BarcodeEvent::kOtherPageScan) {
        setup::ScreenSaver* saver = setup::ScreenSaver::instance();
        if (!saver->m_bright || saver->m_lampOff || setup::SystemInfo::instance()->m_isWarmup)
            handleUserOperation();
        return;
    }
    // The remote service's and the PC link's events: the line logged first.
    using Event = const std::shared_ptr<AbstractEvent>&;
    struct Reaction
    {
        std::int32_t type;
        const char* line;
        void (*act)(HomeContext& home, Event event);
    };
    static const Reaction kReactions[] = {
        {ServiceEvent::kStopService, "1-stop service",
         [](HomeContext& home, Event event) { home.handleStopServiceEvent(event); }},
        {ServiceEvent::kExecuteMethod, "2-execute method",
         [](HomeContext& home, Event event) { home.handleExecuteServiceMethodEvent(event); }},
        {6, "5-show lock popup", [](HomeContext& home, Event) { home.popupLockShow(); }},
        {7, "6-hide lock popup", [](HomeContext& home, Event) { Q_EMIT home.closeLockPopup(true); }},
        {8, "7-time format change",
         [](HomeContext& home, Event) {
             Q_EMIT home.timeFormatChanged();
             Q_EMIT home.datetimeChanged();
         }},
        {9, "8-date format change",
         [](HomeContext& home, Event) {
             Q_EMIT home.dateFormatChanged();
             Q_EMIT home.datetimeChanged();
         }},
        {10, "9-date format change", [](HomeContext& home, Event) { Q_EMIT home.datetimeChanged(); }},
    };
    for (const Reaction& reaction : kReactions) {
        if (reaction.type != type)
            continue;
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) type = %s", "slotProcessEvent", __LINE__,
                 reaction.line);
        reaction.act(*this, event);
        return;
    }
}

void HomeContext::handerBarcodeScanInfo(std::shared_ptr<context::AbstractEvent> event)
{
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    setup::SystemInfo* info = setup::SystemInfo::instance();
    if (!saver->m_bright || saver->m_lampOff || info->m_isWarmup) {
        handleUserOperation();
        return;
    }
    if (info->m_isPcLocked || info->m_busy || m_proxyProvider == nullptr)
        return;
    const auto* scan = dynamic_cast<const BarcodeEvent*>(event.get());
    int methodId = 0;
    if (scan == nullptr ||
        !MethodHelper::loadMethod(m_proxyProvider->getResourceServiceProxy(), scan->barcode(), methodId))
        return;
    cancelAllInteractions();
    if (g_isInitFailed)
        ContextHelper::BeepON(m_proxyProvider->getResourceServiceProxy(), 3);
    if (ContextHelper::popupInitFailedRequireRestart(m_proxyProvider->getHmiProxy()))
        return;
    m_model->goHomeOccur();
    const int list = methodId / 100;
    const int index = methodId % 100;
    if (methodId < 101 || methodId > 499 || index == 0)
        return;
    int* latest[] = {&m_photometricLatestIndex, &m_scanLatestIndex, &m_quantificationLatestIndex,
                     &m_colorLatestIndex};
    *latest[list - 1] = index;
    openLatestMethod(list);
}

void HomeContext::slotInternalBarcodeScan(const QByteArray& values)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) valuessize(%d)", "slotInternalBarcodeScan",
             __LINE__, int(values.size()));
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    if (!saver->m_bright || saver->m_lampOff || setup::SystemInfo::instance()->m_isWarmup) {
        handleUserOperation();
        return;
    }
    if (values.size() != 35)
        return;
    hmi::ContextManager* manager = contextManager();
    if (manager != nullptr && manager->currentPageName() == QLatin1String("SpectroMainScreen.qml") &&
        manager->getContextStack().size() == 1)
        Q_EMIT internalBarcodeDataReceivedForSpectroMain(values);
    else
        Q_EMIT internalBarcodeDataReceivedForSpectroOther(values);
}

void HomeContext::slotUsbDeviceStatusChanged()
{
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    if (!saver->m_bright || saver->m_lampOff)
        handleUserOperation();
}

void HomeContext::setButtonClickDisable()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) disable all clicks.", "setButtonClickDisable",
             __LINE__);
    g_AllClicksDisabled = 1;
}

void HomeContext::resetContextStack()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) enable all clicks.", "resetContextStack",
             __LINE__);
    g_AllClicksDisabled = 0;
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = false;
    if (contextManager() != nullptr)
        contextManager()->resetContextStack();
}

// Popups -------------------------------------------------------------------------

int HomeContext::startPopup(std::unique_ptr<model::OkCancelPopupInteractionModel> popup)
{
    const auto hmi = m_proxyProvider != nullptr ? m_proxyProvider->getHmiProxy() : nullptr;
    hmi::InteractionController* controller = hmi ? hmi->getInteractionController().get() : nullptr;
    if (controller == nullptr)
        return -1;
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(popup);
    return controller->startInteraction(started, false);
}

int HomeContext::showPopup(const PopupText& text, std::function<void(int)> handler,
                           void (HomeContext::*closeSignal)(bool))
{
    if (text.beep >= 0 && m_proxyProvider != nullptr)
        ContextHelper::BeepON(m_proxyProvider->getResourceServiceProxy(), text.beep);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    // A number picks the text's form for it, then takes its place.
    QString message = tr.translate(text.message, text.number ? static_cast<int>(*text.number) : -1);
    if (text.number)
        message = message.arg(*text.number);
    auto popup =
        std::make_unique<model::OkCancelPopupInteractionModel>(text.kind, tr.translate(text.title), message);
    popup->setPriority(text.priority);
    popup->setSpecialForFiveLineText(text.fiveLines);
    if (closeSignal != nullptr)
        connect(this, closeSignal, popup.get(), &model::OkCancelPopupInteractionModel::setBclosePopUp);
    if (handler)
        connect(popup.get(), &model::OkCancelPopupInteractionModel::interaction_response, this,
                std::move(handler), Qt::DirectConnection);
    return startPopup(std::move(popup));
}

QString HomeContext::startProblemText(const errorhandling::ErrInfo& problem)
{
    QStringList lines;
    for (const std::string& text : {problem.getParam2(), problem.getParam1(), problem.getParam3()}) {
        QString line = QString::fromStdString(text).trimmed();
        if (line.size() > kStartProblemDetail)
            line = line.left(kStartProblemDetail - 3) + QStringLiteral("...");
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

void HomeContext::showStartProblems()
{
    // The home page asks for the start-up once; a later warm-up shows nothing again.
    if (m_startProblemsShown)
        return;
    m_startProblemsShown = true;
    for (const errorhandling::ErrInfo& problem : setup::component::SetupDelegatePlugin::startProblems())
        popupStartProblem(problem);
}

void HomeContext::popupStartProblem(const errorhandling::ErrInfo& problem)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const QString title = (problem.getErrorType() == errorhandling::eErrorType_HARDWARE ? tr.getHardwareErr()
                                                                                        : tr.getSystemErr()) +
                          QStringLiteral(" %1.%2").arg(problem.getGroup()).arg(problem.getSub());
    popupAboveTheStart("popupStartProblem", title, startProblemText(problem));
}

void HomeContext::popupBlanksKept(const QString& title, const std::vector<std::string>& kept)
{
    popupAboveTheStart("popupBlanksKept", title, ContextHelper::blanksKeptText(kept));
}

void HomeContext::popupAboveTheStart(const char* caller, const QString& title, const QString& message)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) %s: %s", caller, __LINE__,
             title.toUtf8().constData(), message.toUtf8().constData());
    auto popup = std::make_unique<model::OkCancelPopupInteractionModel>(
        homecontext_detail::Popup::kKindErrorOk, title, message);
    // Above the start-up's own popups: the user learns of it first.
    popup->setPriority(model::kAboveNormal);
    startPopup(std::move(popup));
}

void HomeContext::popupLockShow()
{
    showPopup({-1, "vuviz_popup_lock_title_text", "vuviz_popup_lock_PopText_66", 0, 300}, {},
              &HomeContext::closeLockPopup);
}

void HomeContext::popupLidOpenShow(bool hasCancelBtn)
{
    showPopup(
        {1, "vuviz_lid_is_open_text", "vuviz_popuplidisopencontent_PopText_3", hasCancelBtn ? 8u : 0u, 200},
        {}, &HomeContext::closeLidPopUp);
}

void HomeContext::popupE2promDataError()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d)", "popupE2promDataError", __LINE__);
    if (m_proxyProvider != nullptr)
        ContextHelper::BeepON(m_proxyProvider->getResourceServiceProxy(), 1);
    startPopup(std::make_unique<model::OkCancelPopupInteractionModel>(
        0, QStringLiteral("Wrong EEPROM Data"),
        QStringLiteral(
            "Eeprom Data is not correct. Please write eeprom data with production tool and reboot.")));
}

void HomeContext::popupErrorLightShow()
{
    m_isLowLightPopUp = true;
    g_isInitFailed = true;
    Q_EMIT isLowLightPopUpChanged();
    showPopup({3, "vuviz_system_initial_title_text", "vuviz_1133_light_source_run_out_PopText_518", 15, 200},
              [this](int result) {
                  if (result != homecontext_detail::Popup::Continue)
                      return;
                  inGuiThread([this] {
                      m_isLowLightPopUp = false;
                      Q_EMIT isLowLightPopUpChanged();
                  });
                  m_popupAnswer = 1;
                  m_wake.notify();
              });
}

void HomeContext::popupLowLightShow()
{
    m_isLowLightPopUp = true;
    Q_EMIT isLowLightPopUpChanged();
    setLightSourceInitialState(LOW);
    showPopup({2, "vuviz_low_light_title", "vuviz_low_light_text", 23, 700}, [this](int result) {
        if (result != homecontext_detail::Popup::Continue)
            return;
        inGuiThread([this] {
            m_isLowLightPopUp = false;
            Q_EMIT isLowLightPopUpChanged();
        });
    });
}

void HomeContext::popupInitializationShow(bool bWithContine)
{
    m_isLowLightPopUp = true;
    Q_EMIT isLowLightPopUpChanged();
    g_isInitFailed = true;
    const PopupText text{3, "vuviz_system_initial_title_text", "vuviz_system_initial_error_PopText_4",
                         bWithContine ? 15u : 14u, 200, {}, true};
    if (!bWithContine) {
        m_failurePopupId = showPopup(text);
        return;
    }
    showPopup(text, [this](int result) {
        if (result != homecontext_detail::Popup::Continue)
            return;
        inGuiThread([this] {
            m_isLowLightPopUp = false;
            m_initFailureContinued = true;
            Q_EMIT isLowLightPopUpChanged();
        });
        m_popupAnswer = 1;
        m_wake.notify();
    });
}

void HomeContext::popupCheckChamber()
{
    if (!g_isChamberCheckNeeded) {
        popupInitializationShow(false);
        return;
    }
    showPopup(
        {1, "vuviz_checkchamber_title", "vuviz_popInfo_1005_check_sample_PopText_2", 9, 200},
        [this](int result) {
            if (result != homecontext_detail::Popup::Continue)
                return;
            // Go on with the lid closed; ask again while it is open.
            if (m_isLidClosed) {
                m_lidWaitDone = true;
                m_wake.notify();
            } else {
                inGuiThread([this] { popupCheckChamber(); });
            }
        },
        &HomeContext::closeCheckChamberPopUp);
}

void HomeContext::popupKovaDirectWarning()
{
    if (m_kovaDirectWarningShown)
        return;
    showPopup({2, "vuviz_eGUIDEPopupType_WarningStr", "vuviz_1107_enable_data_export_to_KovaDirect_PopText_7",
               18, 700},
              [this](int result) {
                  if (result == homecontext_detail::Popup::Ok)
                      inGuiThread([this] { m_kovaDirectWarningShown = false; });
              });
    m_kovaDirectWarningShown = true;
}

void HomeContext::popupServiceInfo()
{
    m_serviceInfoPopupId =
        showPopup({1, "twf-5-info-popup-title-text", "vuviz_1141_back_home_screen_PopText_520", 5, 700});
}

void HomeContext::popupServiceReminder()
{
    handleUserOperation();
    showServicePopup(false, false);
}

void HomeContext::popupServiceExpired()
{
    handleUserOperation();
    showServicePopup(true, false);
}

void HomeContext::popupServiceReminderAtStart()
{
    showServicePopup(false, true);
}

void HomeContext::popupServiceExpiredAtStart()
{
    showServicePopup(true, true);
}

void HomeContext::showServicePopup(bool expired, bool atStart)
{
    cancelSingleInteractions(m_serviceReminderPopupId);
    const PopupText text = expired ? PopupText{2, "vuviz_eGUIDEPopupType_WarningStr",
                                               "vuviz_popInfo_1097_reminderExpired_PopText_271", 18, 700}
                                   : PopupText{1,
                                               "twf-5-info-popup-title-text",
                                               "vuviz_popInfo_1096_reminderBeforeReached_PopText_270",
                                               5,
                                               700,
                                               setup::SystemInfo::instance()->daysRemainingBeforeExpiry()};
    if (!atStart) {
        m_serviceReminderPopupId = showPopup(text);
        return;
    }
    // At start the home content waits behind the popup until its OK.
    m_serviceReminderPopupId = showPopup(text, [this](int result) {
        if (result == homecontext_detail::Popup::Ok)
            inGuiThread([this] { setHomeMainScreenVisible(true); });
    });
    setHomeMainScreenVisible(false);
}

void HomeContext::popupWelcome()
{
    setup::SystemInfo::instance()->m_isWelcomePopupOpen = 1;
    showPopup({1, "twf-5-welcome-popup-title-text", "vuviz_welcome_popup_content_PopText_217", 10, 200, {}, true},
              [this](int result) { inGuiThread([this, result] { handleWelcomeAnswer(result); }); });
}

void HomeContext::handleWelcomeAnswer(int result)
{
    setup::SystemInfo* info = setup::SystemInfo::instance();
    if (result == homecontext_detail::Popup::Cancel) {
        if (!info->m_initialDateEnabled) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) go to save initial date.",
                     "operator()", __LINE__);
            saveInitialDate();
        } else {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d)initial date has been set before!",
                     "operator()", __LINE__);
        }
        m_isInitialized = true;
        info->m_isWelcomePopupOpen = 0;
        return;
    }
    info->m_isTutorialActive = true;
    popupOnlineHelp();
}

void HomeContext::popupOnlineHelp()
{
    showPopup({1, "vuviz_onlineHelp_popup_title_text", "vuviz_onlineHelp_Poptext_218", 6, 200},
              [this](int result) {
                  if (result != homecontext_detail::Popup::Ok)
                      return;
                  inGuiThread([this] {
                      auto* tutorial = new SetupTutorialContext(contextManager());
                      connect(tutorial, &SetupTutorialContext::goHome, m_model, &model::HomeModel::goHomeOccur);
                      pushScreen(tutorial);
                      m_isInitialized = true;
                      setup::SystemInfo::instance()->m_isWelcomePopupOpen = 0;
                  });
              });
}

void HomeContext::popupKVISLampTip()
{
    if (g_isInitFailed) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "HomeContext::popupKVISLampTip: init error, no VISLampTip pop needed\n");
        return;
    }
    popupKVISMachineSpecialTip();
}

void HomeContext::popupKVISMachineSpecialTip()
{
    const std::uint32_t shownAt = core::tick_count_ms();
    setStartVisWarmUpTimer(true);
    setIsVisLampWarmUp(true);
    if (m_proxyProvider != nullptr)
        ContextHelper::BeepON(m_proxyProvider->getResourceServiceProxy(), 1);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    auto popup = std::make_unique<model::OkCancelPopupInteractionModel>(
        7, tr.translate("twf-5-info-popup-title-text"),
        tr.translate("twf-7-popup-skip-warm-up-PopText_230").arg(QStringLiteral("20"), QStringLiteral("00")));
    popup->setPriority(600);
    popup->setSpecialForVISWarmUp(true);
    connect(this, &HomeContext::closeWarmUpPopUpForExitLampSleep, popup.get(),
            &model::OkCancelPopupInteractionModel::setBclosePopUp);
    connect(
        popup.get(), &model::OkCancelPopupInteractionModel::interaction_response, this,
        [this, shownAt](int result) {
            inGuiThread([this, result, shownAt] { showLampTipAnswer(result, shownAt); });
        },
        Qt::DirectConnection);
    startPopup(std::move(popup));
}

void HomeContext::showLampTipAnswer(int result, std::uint32_t shownAtMs)
{
    // Answered or cancelled (an error's popup cancels every other), the tip
    // is no longer up: scans, the PC link and a start are taken again.
    m_isKVISMachineSpecialTipVisible = false;
    setup::SystemInfo::instance()->m_isWarmup = 0;
    Q_EMIT isKVISMachineSpecialTipVisibleChanged();
    if (result == homecontext_detail::Popup::Ok) {
        if (core::tick_count_ms() - shownAtMs <= 1199999)
            setVisWarmUpTimerVisible(true);
        setIsHomeContentVisible(true);
    }
    if (m_isWarmup || m_isInitialized)
        return; // the tip of a lamp wake-up, not of the start-up
    setup::SystemInfo* info = setup::SystemInfo::instance();
    if (m_isFirstStartUp) {
        popupWelcome();
        // The EEPROM is written on a worker: the GUI thread does not wait for it.
        QMetaObject::invokeMethod(
            this, [this] { updateEepromAfterFirstStart(true); }, Qt::QueuedConnection);
    } else {
        if (!info->m_initialDateEnabled) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) go to save initial date.",
                     "operator()", __LINE__);
            saveInitialDate();
        }
        m_isInitialized = true;
    }
    if (info->m_reminder) {
        if (info->checkServiceExpiry())
            popupServiceExpiredAtStart();
        else if (info->checkServiceReminder())
            popupServiceReminderAtStart();
    }
}

void HomeContext::popupFirmwareCompatibility(int result)
{
    showPopup({2, "vuviz_1101_compatibilitytitle",
               result == 2 ? "vuviz_popInfo_1100_instrumentFwold" : "vuviz_popInfo_1099_opticalunitFwold", 23,
               200},
              [this, result](int answer) {
                  if (answer == homecontext_detail::Popup::Continue)
                      inGuiThread([this, result] { openFirmwareUpdate(result == 1, false); });
              });
}

void HomeContext::openFirmwareUpdate(bool opticalUnit, bool showPrompt)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    auto* update = new SetupFWUpdateContext(contextManager());
    update->setfwSelection(opticalUnit ? tr.translate("vuviz_eFirmwareUpdateType_OpticalUnitStr")
                                       : tr.translate("vuviz_eFirmwareUpdateType_InstrumentStr"));
    update->setShowBackBtn(false);
    pushScreen(update);
    if (showPrompt)
        QMetaObject::invokeMethod(update, &SetupFWUpdateContext::startButtonEvent, Qt::QueuedConnection);
}

void HomeContext::popupVersionDowngrade()
{
    // The data is wiped only once the user has read why, right before the reboot.
    showPopup(
        {1, "vuviz_eGUIDEPopupType_InfoStr", "vuviz_1162_downgrade_instrument_text_PopText_530", 9, 200},
        [this](int result) {
            if (result == homecontext_detail::Popup::Continue)
                inGuiThread([this] { rebootAfterDowngrade(); });
        });
}

void HomeContext::rebootAfterDowngrade()
{
    const auto resources = m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
    device::component::EepromData identity;
    if (resources && MethodHelper::getEepromData(resources, identity).isOK()) {
        identity.firstStart = true;
        MethodHelper::setEepromData(resources, identity);
    }
    resetDataAfterDowngrade(core::platform::dataRoot(), "logs");
    core::reboot_request::ask();
    core::shutdown_latch::raise("the downgrade restarts the instrument");
    QTimer::singleShot(1000, qApp, [] { QCoreApplication::quit(); });
}

void HomeContext::popupRestartInstrument()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d)", "popupRestartInstrument", __LINE__);
    showPopup({1, "twf-5-info-popup-title-text", "vuviz_1140_hesk_interrupt_restart_PopText_519", 5, 700},
              [this](int result) {
                  if (result != homecontext_detail::Popup::Ok)
                      return;
                  inGuiThread([this] {
                      pushScreen(new ShutDownContext(contextManager()));
                      std::string output;
                      core::util::Process::execute("shutdown", "-P 0", output);
                  });
              });
}

} // namespace context
