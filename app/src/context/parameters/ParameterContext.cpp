#include "context/parameters/ParameterContext.h"

#include "context/shared/BarcodeEvent.h"
#include "context/shared/ContextHelper.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/shared/ScreenPopups.h"
#include "core/datetime.h"
#include "core/decfloat.h"
#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/LinePrinterProxy.h"
#include "device/component/peripherals/LinePrinterVDD.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "errorhandling/ErrorHandler.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "importexport/FavoriteXml.h"
#include "job/IJobStateObserver.h"
#include "job/JobStarter.h"
#include "methods/steps/MF_Title.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "methods/SavedBlanks.h"
#include "model/BrelantisKeyboardModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "model/WaitingPopupInteractionModel.h"
#include "protocolservice/PrintoutData.h"
#include "resource/MethodSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QCoreApplication>
#include <QJSValue>

#include <memory>
#include <utility>

namespace context {

namespace parametercontext_detail {

// Each printer answer is awaited at most this long.
constexpr std::uint32_t kPrinterWaitMs = 10000;

// Leases "Line_Printer", opens it and, when it is the USB-L17 (type 1),
// prints the items; closes it without waiting. Worker threads only.
bool printOnLinePrinter(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources,
                        const protocolservice::PrintoutList& items)
{
    device::component::DeviceLease<resource::LinePrinterProxy_ExecuteSession> lease(
        resources.get(), device::component::LinePrinterVDD::kResourceName);
    const auto printer = lease.isActive() ? lease.proxy() : nullptr;
    if (!printer)
        return false;
    bool opened = false;
    device::component::ELinePrinterType type = device::component::eLinePrinterTypeNone;
    const bool printed = printer->open().get(opened, kPrinterWaitMs) && opened &&
                         printer->getPrinterType().get(type, kPrinterWaitMs) &&
                         type == device::component::eLinePrinterTypeUSBL17 &&
                         ContextHelper::printByLinePrinter(MethodHelper::getLanguage(resources), items,
                                                           lease.session());
    // Not awaited: the printer runs its requests in order.
    printer->close();
    return printed;
}

} // namespace parametercontext_detail

// Follows the job of a start on the job service's thread and hands its
// states to the screen in the GUI thread. The job service holds it while it
// may tell it a state; it goes with the job.
class ParameterContext::RunObserver : public job::IJobStateObserver
{
public:
    // The run is the screen's start count when it started the job.
    RunObserver(ParameterContext* screen, std::uint32_t run) : m_screen(screen), m_run(run) {}

    void onJobStateChanged(job::EJobState state) override
    {
        const QPointer<ParameterContext> screen = m_screen;
        const std::uint32_t run = m_run;
        ContextHelper::queueWhileAlive(screen,
                                       [screen, run, state] { screen->runStateChanged(run, static_cast<int>(state)); });
    }

private:
    const QPointer<ParameterContext> m_screen;
    const std::uint32_t m_run;
};

ParameterContext::ParameterContext(const QString& qmlPage, hmi::ContextManager* contextManager)
    : ContextBase(qmlPage, contextManager)
{
    if (device::component::USBObserverPluginTfw* usb = device::component::g_usbObserverPlugin) {
        m_isLinePrinterConnected = usb->getLinePrinterStatus();
        connect(usb, &device::component::USBObserverPluginTfw::linePrinterStatusChanged, this,
                &ParameterContext::setIsLinePrinterConnected, Qt::QueuedConnection);
    }
    if (contextManager != nullptr)
        connect(contextManager, &hmi::ContextManager::processEvent, this, &ParameterContext::slotProcessEvent);
}

ParameterContext::~ParameterContext()
{
    if (!m_runScreenShown && m_runScreen)
        delete m_runScreen.data();
}

hmi::component::ProjectHmiPluginProxyProvider* ParameterContext::proxyProvider() const
{
    return contextManager() != nullptr ? contextManager()->getProxyProvider() : nullptr;
}

hmi::InteractionController* ParameterContext::interactionController() const
{
    hmi::component::HmiProxyProvider* provider = getHmiProxyProvider();
    const auto hmi = provider != nullptr ? provider->getHmiProxy() : nullptr;
    return hmi ? hmi->getInteractionController().get() : nullptr;
}

// Properties ------------------------------------------------------------------

bool ParameterContext::isExpertMode() const
{
    return g_UserMode.load() == eExpertMode;
}

void ParameterContext::setIsExpertMode(bool isExpertMode)
{
    g_UserMode = isExpertMode ? eExpertMode : eRoutineMode;
    Q_EMIT isExpertModeChanged();
}

void ParameterContext::setIsLinePrinterConnected(bool connected)
{
    m_isLinePrinterConnected = connected;
    Q_EMIT isLinePrinterConnectedChanged();
}

void ParameterContext::setIsEditModeEnter(bool on)
{
    m_isEditModeEnter = on;
    Q_EMIT isEditModeEnterChanged();
}

void ParameterContext::setIsWaittingShow(bool on)
{
    m_isWaittingShow = on;
    Q_EMIT isWaittingShowChanged();
}

// Popups, keyboards, touch ------------------------------------------------------

QString ParameterContext::getContextName() const
{
    const QString name = QString::fromLatin1(metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

void ParameterContext::showWaitingPopup()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Show Waiting Popup::%s (LINE: %d)", "showWaitingPopup", __LINE__);
    popups::cancel(*this, m_waitingPopup);
    m_waitingPopup = popups::showWaiting(*this);
}

void ParameterContext::showWaitingPopupGoingHome()
{
    auto popup = std::make_unique<model::WaitingPopupInteractionModel>();
    connect(this, &ParameterContext::closePopUp, popup.get(), &model::ClosablePopupInteractionModel::setBclosePopUp);
    connect(popup.get(), &model::GenericPopupInteractionModel::interaction_response, this, [this](int result) {
        if (result == model::WaitingPopupInteractionModel::Ok)
            Q_EMIT goHome();
    });
    popups::start(*this, std::move(popup));
}

void ParameterContext::closePopup()
{
    m_waitingPopup = -1;
    if (hmi::InteractionController* controller = interactionController())
        controller->cancelAllInteractions();
}

void ParameterContext::itemValueChanged()
{
    if (m_valueChangedCallback)
        m_valueChangedCallback();
}

void ParameterContext::enableTouch()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ParameterContext::%s(%d) enable all clicks.", "enableTouch",
             __LINE__);
    g_AllClicksDisabled = 0;
}

void ParameterContext::printParamsEvent(const QVariant& params)
{
    g_JobActivity = 2;
    auto rows = std::make_shared<protocolservice::Section>();
    // A page's script hands its array over as a script value.
    QVariant list = params;
    if (list.userType() == qMetaTypeId<QJSValue>())
        list = list.value<QJSValue>().toVariant();
    if (list.userType() == QMetaType::QVariantList) {
        for (const QVariant& element : list.toList()) {
            const QVariantList row = element.toList();
            if (row.size() < 2)
                continue;
            const QString label = row.at(0).toString();
            rows->m_items.push_back(std::make_shared<protocolservice::Value>(label.toStdString(),
                                                                             row.at(1).toString().toStdString()));
            appendPrintExpansion(label, *rows);
        }
    }
    auto feed = std::make_shared<protocolservice::Section>();
    for (int line = 0; line < 4; ++line)
        feed->m_items.push_back(std::make_shared<protocolservice::Value>(std::string(), std::string()));
    const protocolservice::PrintoutList items{rows, feed};

    const auto resources = projectResources(contextManager());
    // Answered in the application's thread even when the screen is gone, so
    // the activity word always comes back.
    ContextHelper::answerLater(
        QCoreApplication::instance(),
        [resources, items] { return resources && parametercontext_detail::printOnLinePrinter(resources, items); },
        [](bool) { g_JobActivity = 1; });
}

void ParameterContext::slotProcessEvent(std::shared_ptr<context::AbstractEvent> event)
{
    if (m_keyboard == nullptr || !event || !m_barcodeInputAllowed ||
        event->getEventType() != BarcodeEvent::kOtherPageScan)
        return;
    const auto* scan = dynamic_cast<const BarcodeEvent*>(event.get());
    if (scan != nullptr)
        m_keyboard->setBarcodInputValue(QString::fromLatin1(scan->barcode().c_str()));
}

void ParameterContext::showPopup(std::int32_t beep, std::uint32_t kind, const QString& title,
                                 const QString& message, std::function<void(int)> handler)
{
    popups::show(*this, beep, kind, title, message, this, std::move(handler));
}

void ParameterContext::showError(std::uint32_t group, std::uint16_t sub)
{
    errorhandling::ErrInfo err;
    err.SetErrInfo(group, sub);
    hmi::component::HmiProxyProvider* provider = getHmiProxyProvider();
    errorhandling::ErrorHandler handler;
    handler.handleError(provider != nullptr ? provider->getHmiProxy() : nullptr, err, true);
}

void ParameterContext::showStoreRefused()
{
    // A refused save stops nothing: the user learns that the method was not
    // saved and, when the store has no room, why.
    // One popup at a time: a save refused again while it shows (the screen
    // leaving after the user's cancel) adds nothing.
    if (m_storeRefusedShown)
        return;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    QString message = tr.getMethodNotStoredStr();
    if (m_saveRefusedForRoom)
        message += QLatin1Char('\n') + tr.getStoreFullStr();
    m_storeRefusedShown = true;
    const std::int32_t id =
        popups::show(*this, 3, model::OkCancelPopupInteractionModel::kKindErrorOk, tr.getPopupErrorTitleStr(),
                     message, this, [this](int) { m_storeRefusedShown = false; });
    if (id < 0)
        m_storeRefusedShown = false;
}

model::BrelantisKeyboardModel* ParameterContext::createTextKeyboard(const QString& title, std::string* value,
                                                                    int minLength, int maxLength)
{
    auto* keyboard = new model::BrelantisKeyboardModel(this, nullptr, title, value, minLength, maxLength,
                                                       false, false);
    keyboard->m_interactionController = interactionController();
    connect(keyboard, &model::BrelantisKeyboardModel::valueChanged, this, &ParameterContext::itemValueChanged);
    m_keyboard = keyboard;
    return keyboard;
}

model::BrelantisKeyboardModel* ParameterContext::createNumericKeyboard(const QString& title, decfloat* value,
                                                                       const decfloat& minimum,
                                                                       const decfloat& maximum, int decimals,
                                                                       bool infinite, const QString& unit)
{
    if (value != nullptr && !value->isSpecial() && minimum <= maximum) {
        if (*value < minimum)
            *value = minimum;
        else if (maximum < *value)
            *value = maximum;
    }
    auto* keyboard =
        new model::BrelantisKeyboardModel(this, nullptr, title, value, minimum, maximum, decimals, infinite, unit);
    keyboard->m_interactionController = interactionController();
    m_keyboard = keyboard;
    return keyboard;
}

// Stored blanks -------------------------------------------------------------------

namespace parametercontext_detail {

// The saved blank of the remembered position is usable; the blank copy's
// m_remeasureBlank tells the opposite.
bool checkBlank(hmi::component::ProjectHmiPluginProxyProvider* provider,
                method::MFStepHandle<method::MF_Blank>& blank,
                method::MFStepHandle<method::MF_OpticalPath>& opticalPath, const std::string* factor,
                const char* caller)
{
    if (!blank.getCopy())
        return false;
    MFBlankRecord& record = blank.getCopy()->getRecord();
    std::string content;
    std::string savedTime;
    const auto resources = provider != nullptr ? provider->getResourceServiceProxy() : nullptr;
    {
        device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession> cell(resources.get(),
                                                                                      "RES_MEASURECELL");
        if (cell.isActive() && cell.proxy() && opticalPath.getCopy())
            MethodHelper::getBlankByOpticalpath(*cell.proxy(), record, opticalPath.getCopy()->getRecord(), content,
                                                savedTime);
        else
            CORE_LOG(ALWAYS, core::log::kLevelAny, "ParameterContext::%s(%d) request resource failed", caller,
                     __LINE__);
    }
    if (content.empty() || savedTime.empty()) {
        record.m_remeasureBlank = true;
        return false;
    }
    if (factor != nullptr && record.m_blankValidationVec != *factor) {
        record.m_remeasureBlank = true;
        return false;
    }
    const core::datetime saved(savedTime);
    record.m_remeasureBlank = core::datetime().toTimeT() > saved.toTimeT() + method::savedblanks::kValiditySeconds;
    return !record.m_remeasureBlank;
}

} // namespace parametercontext_detail

bool ParameterContext::checkBlankVaild(hmi::component::ProjectHmiPluginProxyProvider* provider,
                                       method::MFStepHandle<method::MF_Blank>& blank,
                                       method::MFStepHandle<method::MF_OpticalPath>& opticalPath,
                                       const std::string& factor)
{
    return parametercontext_detail::checkBlank(provider, blank, opticalPath, &factor, "checkBlankVaild");
}

bool ParameterContext::checkPerformanceBlankVaild(hmi::component::ProjectHmiPluginProxyProvider* provider,
                                                  method::MFStepHandle<method::MF_Blank>& blank,
                                                  method::MFStepHandle<method::MF_OpticalPath>& opticalPath)
{
    return parametercontext_detail::checkBlank(provider, blank, opticalPath, nullptr,
                                               "checkPerformanceBlankVaild");
}

void ParameterContext::clearAllBlankData(method::MFStepHandle<method::MF_Blank>& blank)
{
    if (!blank.getCopy())
        return;
    MFBlankRecord& record = blank.getCopy()->getRecord();
    for (int slot = 0; slot <= 8; ++slot) {
        method::savedblanks::content(record, slot).clear();
        method::savedblanks::savedTime(record, slot).clear();
    }
}

// Favourites --------------------------------------------------------------------

int ParameterContext::favoritePosition(const FavoriteXml& favorites, const std::string& methodId)
{
    return favorites.findFavorite(methodId) + 1;
}

bool ParameterContext::placeFavorite(FavoriteXml& favorites, const std::string& methodId, const std::string& name,
                                     int position)
{
    const int index = favorites.findFavorite(methodId);
    const int filled = favorites.countFavorites() - (index >= 0 ? 1 : 0);
    if (position < 0 || position > filled + 1 || position > FavoriteXml::kSlotCount)
        return false;
    if (index >= 0 && !favorites.removeFavorite(index))
        return false;
    return position == 0 || favorites.insertFavorite(position - 1, methodId, name);
}

bool ParameterContext::chooseFavorite(FavoriteXml& favorites, const std::string& methodId, const std::string& name,
                                      const QString& choice)
{
    int position = 0;
    if (choice != translator::UVTranslator::current().get_favoritePos_0_Str()) {
        bool ok = false;
        position = choice.trimmed().toInt(&ok);
        if (!ok || position < 1 || position > FavoriteXml::kSlotCount)
            return false;
    }
    if (position == favoritePosition(favorites, methodId))
        return false;
    if (!placeFavorite(favorites, methodId, name, position)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ParameterContext::%s(%d) favourite slot %d refused, position kept",
                 "chooseFavorite", __LINE__, position);
        return false;
    }
    m_favoriteEntries = favorites.getFavoriteList();
    return true;
}

QString ParameterContext::favoriteMethodName(const FavoriteXml& favorites, int index)
{
    m_favoriteEntries = favorites.getFavoriteList();
    if (index < 0 || index >= static_cast<int>(m_favoriteEntries.size()))
        return QString();
    return QString::fromStdString(m_favoriteEntries[static_cast<size_t>(index)].methodName);
}

// Barcodes -----------------------------------------------------------------------

void ParameterContext::checkMethodBarcode(const QString& text, std::function<QString()> ownBarcode,
                                          std::function<void(const QString&)> accept,
                                          std::function<void(const QString&)> reopen)
{
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    if (provider == nullptr)
        return;
    // The search reads up to 80 stored methods: on a worker.
    struct Found
    {
        std::string barcode;
        std::string name;
    };
    const auto resources = provider->getResourceServiceProxy();
    auto found = std::make_shared<Found>();
    const std::string barcode = text.toStdString();
    ContextHelper::answerLater(
        this,
        [resources, barcode, found] {
            int number = 0;
            if (!MethodHelper::loadMethod(resources, barcode, number))
                return false;
            resource::MethodReadSession other(std::to_string(number));
            resources->requestSession(other);
            if (other.isActive()) {
                std::shared_ptr<method::MFNode> step;
                MethodHelper::findMFByType(other.getMethod(), method::MF_Title::kTypeId, step);
                if (const auto title = std::dynamic_pointer_cast<method::MF_Title>(step)) {
                    found->barcode = title->getRecord().m_methodBarcodeStr;
                    found->name = title->getRecord().m_method_title;
                }
            }
            resources->releaseSession(other);
            return true;
        },
        [this, text, found, ownBarcode, accept, reopen](bool taken) {
            if (!taken) {
                accept(text);
                return;
            }
            if (!found->barcode.empty() && found->barcode == ownBarcode().toStdString())
                return;
            const translator::UVTranslator& tr = translator::UVTranslator::current();
            showPopup(1, 5, tr.getEGUIDEPopupType_InfoStr(),
                      tr.getPopupMtehodbarcodeContentStr().arg(QString::fromStdString(found->name)),
                      [reopen, text](int answer) {
                          if (answer == 11)
                              reopen(text);
                      });
        });
}

// The start of a run --------------------------------------------------------------

bool ParameterContext::startRun(const RunStart& start)
{
    if (m_runningJobId != 0 || m_startPending || start.session == nullptr)
        return false;
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    if (provider == nullptr)
        return false;
    m_startPending = true;
    showWaitingPopup();
    const auto resources = provider->getResourceServiceProxy();
    auto lidClosed = std::make_shared<bool>(true);
    const bool checkCell = start.checkCell;
    const bool holderTurned = std::exchange(m_holderTurned, false);
    ContextHelper::answerLater(
        this,
        [resources, lidClosed, checkCell] {
            if (checkCell && !ContextHelper::isRsctResponseCorrectly(resources))
                return false;
            *lidClosed = ContextHelper::getLidCloseStatus(resources);
            return true;
        },
        [this, start, lidClosed, holderTurned](bool answered) {
            cellChecked(start, answered, *lidClosed, holderTurned);
        });
    return true;
}

void ParameterContext::endStart()
{
    m_startPending = false;
    popups::cancel(*this, m_waitingPopup);
    m_waitingPopup = -1;
    setIsWaittingShow(false);
}

void ParameterContext::dropRunScreen()
{
    if (m_runScreen && !m_runScreenShown)
        delete m_runScreen.data();
    m_runScreen.clear();
}

void ParameterContext::cellChecked(const RunStart& start, bool answered, bool lidClosed, bool holderTurned)
{
    if (!answered) {
        endStart();
        showError(kSystemErrorGroup, start.cellErrorSub);
        return;
    }
    if (start.prepare && !start.prepare()) {
        endStart();
        return;
    }
    if (start.recordLatest)
        start.recordLatest();
    if (!start.save()) {
        endStart();
        showStoreRefused();
        return;
    }
    if (!start.keepBlankDecision) {
        std::string factor;
        int position = 0;
        if (start.opticalPath != nullptr && start.opticalPath->getCopy())
            position = start.opticalPath->getCopy()->getRecord().m_cuvettePosition;
        ContextHelper::generateBlankRelatedFactor(*start.session, factor, true, position);
        if (start.blank != nullptr && start.opticalPath != nullptr)
            checkBlankVaild(proxyProvider(), *start.blank, *start.opticalPath, factor);
    }
    if (start.remeasureBlank && start.blank != nullptr && start.blank->getCopy())
        start.blank->getCopy()->getRecord().m_remeasureBlank = true;
    if (!start.keepBlankDecision || start.remeasureBlank) {
        if (!start.save()) {
            endStart();
            showStoreRefused();
            return;
        }
    }
    if (!start.session->isActive()) {
        endStart();
        return;
    }

    UVContextBase* screen = start.makeScreen
                                ? start.makeScreen(*start.session)
                                : new OnlineScreenBlankContext(contextManager(), *start.session);
    m_runScreen = screen;
    m_runScreenShown = false;
    connect(screen, &UVContextBase::goHome, this, &ParameterContext::goHome);
    // The screen that can stay off the stack tells when it shows itself.
    if (screen->metaObject()->indexOfSignal("signal_closeMeasureWaiting()") >= 0)
        connect(screen, SIGNAL(signal_closeMeasureWaiting()), this, SLOT(runScreenShown()));
    connect(screen, &UVContextBase::restart, this, &ParameterContext::runRestarted);
    connect(screen, &UVContextBase::restartBlank, this, &ParameterContext::restartBlankButtonEvent);
    connect(screen, &UVContextBase::resultBlankClose, this, &ParameterContext::resultBlankCloseButtonEvent);
    screen->setLidCloseStatus(lidClosed, true);
    if (auto* blankScreen = qobject_cast<OnlineScreenBlankContext*>(screen)) {
        blankScreen->setisBlankRestart(start.forceBlank);
        blankScreen->setHolderTurned(holderTurned);
        if (start.prepareScreen)
            start.prepareScreen(*blankScreen);
    }
    const bool reuseBlank = !start.forceBlank && start.blank != nullptr && start.blank->getCopy() &&
                            !start.blank->getCopy()->getRecord().m_remeasureBlank;
    m_reuseBlank = reuseBlank;

    // The job runs a copy; the stored method stays with the session.
    auto method = std::make_shared<method::Method>(start.session->getMethod());
    const auto jobs = proxyProvider()->getJobServiceProxy();
    ++m_run;
    m_runEnded = false;
    auto observer = std::make_shared<RunObserver>(this, m_run);
    auto jobId = std::make_shared<std::uint64_t>(0);
    QPointer<UVContextBase> target(screen);
    const int analysisType = start.analysisType;
    const int rackMode = start.rackMode;
    ContextHelper::answerLater(
        this,
        [jobs, method, analysisType, rackMode, target, observer, jobId] {
            coreex::MetaData metadata;
            job::JobStarter starter(jobs);
            *jobId = starter.start(*method, analysisType, metadata, rackMode, target.data(), observer);
            return *jobId != 0;
        },
        [this, jobId](bool) { jobStarted(*jobId); });
}

void ParameterContext::jobStarted(std::uint64_t jobId)
{
    if (jobId == 0) {
        dropRunScreen();
        endStart();
        showError(kSystemErrorGroup, kJobNotCreatedSub);
        return;
    }
    m_runningJobId = jobId;
    m_startPending = false;
    if (!m_runScreen || m_runEnded) {
        dropRunScreen();
        endStart();
        m_runningJobId = 0;
        return;
    }
    m_runScreen->setJobId(jobId);
    if (m_reuseBlank)
        return; // the waiting popup stays until the online screen shows itself
    popups::cancel(*this, m_waitingPopup);
    m_waitingPopup = -1;
    setIsWaittingShow(false);
    m_runScreenShown = true;
    UVContextBase* screen = m_runScreen.data();
    m_runScreen.clear();
    pushChildContext(screen);
}

void ParameterContext::runScreenShown()
{
    if (m_runScreen) {
        m_runScreenShown = true;
        m_runScreen.clear();
    }
    popups::cancel(*this, m_waitingPopup);
    m_waitingPopup = -1;
    setIsWaittingShow(false);
}

void ParameterContext::runRestarted(bool isCuvetteRestart)
{
    // Taken by the start the restart makes at once, or dropped.
    m_holderTurned = isCuvetteRestart;
    restartButtonEvent(isCuvetteRestart);
    m_holderTurned = false;
}

void ParameterContext::runStateChanged(std::uint32_t run, int state)
{
    if (run != m_run ||
        (state != job::eJobStateTerminated && state != job::eJobStateAborted && state != job::eJobStateRemoved))
        return;
    m_runEnded = true;
    if (m_runningJobId == 0 || !m_runScreen || m_runScreenShown)
        return;
    // Ended before its online screen showed itself.
    dropRunScreen();
    endStart();
    m_runningJobId = 0;
}

} // namespace context
