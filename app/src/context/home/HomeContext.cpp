#include "context/home/HomeContext.h"

#include "context/shared/CContext.h"
#include "context/shared/ContextHelper.h"
#include "context/shared/SignalRelay.h"
#include "core/log.h"
#include "core/platform.h"
#include "device/component/peripherals/SerialBarcodeRdVDD.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "model/HomeModel.h"
#include "remoteservice/CommandSet.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/LanguageSettingsRecord.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "translator/TranslatorManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QThread>

context::HomeContext* g_homeContext = nullptr;
std::atomic<int> g_eepromCheckState{1};

namespace context {

const HomeContext::InitializationMethod HomeContext::kInitializationMethods[4] = {
    {"X01", 14},
    {"X02", 15},
    {"X03", 16},
    {"X04", 17},
};

HomeContext::HomeContext(hmi::ContextManager* contextManager)
    : ContextBase(QStringLiteral("Context/Home.qml"), contextManager), core::runnable("HomeContext"),
      m_proxyProvider(contextManager != nullptr ? contextManager->getProxyProvider() : nullptr),
      m_model(new model::HomeModel(this))
{
    g_homeContext = this;
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    setup::SystemInfo* info = setup::SystemInfo::instance();
    if (device::component::USBObserverPluginTfw* usb = device::component::g_usbObserverPlugin) {
        m_innerBarcodeReaderState = usb->getInnerBarcodeRdStatus();
        connect(usb, &device::component::USBObserverPluginTfw::innerBarcodeRdStatusChanged, this,
                &HomeContext::setInnerBarcodeReaderState);
        connect(usb, &device::component::USBObserverPluginTfw::usbDeviceStatusChanged, this,
                &HomeContext::slotUsbDeviceStatusChanged);
        connect(usb, &device::component::USBObserverPluginTfw::usbGadgetStatusChanged, this,
                &HomeContext::slotUsbGadgetStatusChanged);
        connect(usb, &device::component::USBObserverPluginTfw::usbMemoryStickStatusChanged, this,
                &HomeContext::beepWhenUsbMemoryStickStatusChanged);
    }
    if (device::component::SerialBarcodeRdVDD* reader = device::component::g_serialBarcodeReader)
        connect(reader, &device::component::SerialBarcodeRdVDD::internalBarcodeScanForHome, this,
                &HomeContext::slotInternalBarcodeScan);
    GeneralSettingsRecord settings;
    if (m_proxyProvider != nullptr &&
        ContextHelper::readGeneralSettings(m_proxyProvider->getResourceServiceProxy(), settings))
        g_UserMode = settings.m_routineMode ? eRoutineMode : eExpertMode;

    connect(info, &setup::SystemInfo::singalPowerOff, this, &HomeContext::PowerOffClicked);
    connect(info, &setup::SystemInfo::signalPopupServiceReminder, this, &HomeContext::popupServiceReminder);
    connect(info, &setup::SystemInfo::signalPopupServiceExpired, this, &HomeContext::popupServiceExpired);
    connect(info, &setup::SystemInfo::signalPopupKovaDirectWarning, this,
            &HomeContext::popupKovaDirectWarning);
    connect(info, &setup::SystemInfo::singalRandomStartMethod, this, &HomeContext::slotRandomStartMethod);
    connect(saver, &setup::ScreenSaver::singalScreenSaver, this, &HomeContext::ScreenSaverStart);
    connect(saver, &setup::ScreenSaver::singalOpencloseLamp, this, &HomeContext::OpencloseLamp);
    if (contextManager != nullptr)
        connect(contextManager, &hmi::ContextManager::processEvent, this, &HomeContext::slotProcessEvent);
    if (remoteservice::CommandSet* link = g_CommandSet) {
        connect(link, &remoteservice::CommandSet::updateKovaDirectState, this,
                [this](int state) { setKovaDirectConnState(state != 0); });
        connect(link, &remoteservice::CommandSet::updateProductionState, this,
                &HomeContext::setProductionConnState);
        connect(link, &remoteservice::CommandSet::isFirstHeskCommand, this, &HomeContext::startService,
                Qt::QueuedConnection);
    }
}

HomeContext::~HomeContext()
{
    requestStop();
    m_popupAnswer = 2;
    m_wake.notify();
    m_thread.join(-1);
    if (g_homeContext == this)
        g_homeContext = nullptr;
}

void HomeContext::inGuiThread(std::function<void()> fn)
{
    if (QThread::currentThread() == thread())
        fn();
    else
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

// Home thread ---------------------------------------------------------------

void HomeContext::requestStop()
{
    m_stopRequested = true;
    m_wake.notify();
}

void HomeContext::requestRun(RunKind kind)
{
    if (m_proxyProvider == nullptr)
        return; // a page test's home screen: no services to start
    if (m_threadRunning) {
        m_runPending = true;
        m_pendingKind = kind;
        requestStop();
        return;
    }
    m_thread.join(5000); // a finished run has returned already
    m_stopRequested = false;
    m_lidWaitDone = false;
    m_lampRequest = -1;
    m_popupAnswer = -1;
    m_stepEnded = -1;
    m_stepTold = StepTold::Nothing;
    m_runKind = kind;
    m_threadRunning = true;
    if (!m_thread.start(this)) {
        m_threadRunning = false;
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HomeContext::%s(%d) thread not started", "requestRun",
                       __LINE__);
    }
}

void HomeContext::onHomeThreadEnded()
{
    m_thread.join(5000);
    m_threadRunning = false;
    Q_EMIT homeThreadEnded();
    if (m_runPending) {
        m_runPending = false;
        requestRun(m_pendingKind);
    }
}

bool HomeContext::waitFor(const std::function<bool()>& ready, std::uint32_t sliceMs)
{
    while (!m_stopRequested) {
        if (ready())
            return true;
        m_wake.wait(sliceMs);
    }
    return false;
}

std::int32_t HomeContext::run()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::run() m_isWarmup=%d", int(m_isWarmup.load()));
    switch (m_runKind) {
    case RunKind::StartUp:
        runStartUp();
        break;
    case RunKind::WarmUp:
        runWarmUp();
        break;
    case RunKind::LampWatch:
        runLampWatch();
        break;
    }
    QMetaObject::invokeMethod(
        this, [this] { onHomeThreadEnded(); }, Qt::QueuedConnection);
    return 0;
}

void HomeContext::isFirstStartUp()
{
    setup::ScreenSaver::instance()->stop();
    requestRun(RunKind::StartUp);
}

void HomeContext::warmUpInitialization()
{
    m_isWarmup = true;
    requestRun(RunKind::WarmUp);
}

void HomeContext::languageSettingOk()
{
    setIsSelectLanguageVisible(false);
    warmUpInitialization();
}

void HomeContext::ScreenSaverStart(bool bStart)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::ScreenSaverStart() m_isWarmup=%d,bStart=%d",
             int(m_isWarmup.load()), int(bStart));
    if (m_isWarmup)
        return;
    if (bStart)
        requestRun(RunKind::LampWatch);
    else {
        m_runPending = false;
        requestStop();
    }
}

void HomeContext::OpencloseLamp(bool bStart)
{
    if (m_isWarmup)
        return;
    m_lampRequest = bStart ? 1 : 0;
    m_wake.notify();
}

// Initialisation states -------------------------------------------------------

void HomeContext::setFilterInitialState(InitializationState status)
{
    setInitializationState(0, status);
}
void HomeContext::setGratingInitialState(InitializationState status)
{
    setInitializationState(1, status);
}
void HomeContext::setWavelengthCalibrationState(InitializationState status)
{
    setInitializationState(2, status);
}
void HomeContext::setLightSourceInitialState(InitializationState status)
{
    setInitializationState(3, status);
}

void HomeContext::setInitializationState(int index, InitializationState status)
{
    storeInitializationState(index, status);
    showInitializationState(index, status);
}

void HomeContext::showInitializationState(int index, InitializationState status)
{
    inGuiThread([this, index, status] {
        m_states[index] = status;
        switch (index) {
        case 0:
            Q_EMIT filterInitialStateChanged();
            break;
        case 1:
            Q_EMIT gratingInitialStateChanged();
            break;
        case 2:
            Q_EMIT wavelengthCalibrationStateChanged();
            break;
        default:
            Q_EMIT lightSourceInitialStateChanged();
            break;
        }
    });
}

void HomeContext::filterInitialState_finished(bool bUserStop)
{
    stepFinished(0, bUserStop);
}
void HomeContext::gratingInitialState_finished(bool bUserStop)
{
    stepFinished(1, bUserStop);
}
void HomeContext::wavelengthCalibrationState_finished(bool bUserStop)
{
    stepFinished(2, bUserStop);
}
void HomeContext::lightSourceInitialState_finished(bool bUserStop)
{
    stepFinished(3, bUserStop);
}

void HomeContext::stepFinished(int index, bool userStop)
{
    m_stepEnded = index * 2 + (userStop ? 1 : 0);
    m_wake.notify();
}

// Visibility and state slots ---------------------------------------------------

void HomeContext::setIsHomeContentVisible(bool state)
{
    if (state) {
        setup::ScreenSaver::instance()->start();
        setup::SystemInfo* info = setup::SystemInfo::instance();
        info->m_isBarcodeBlocked = false;
        info->m_isQuantificationScreenActive = false;
        info->m_startupLock = false;
        info->m_isStartupPending = 0;
    }
    m_isHomeContentVisible = state;
    Q_EMIT isHomeContentVisibleChanged();
}

void HomeContext::setIsSelectLanguageVisible(bool state)
{
    m_isSelectLanguageVisible = state;
    Q_EMIT isSelectLanguageVisibleChanged();
}

void HomeContext::setInnerBarcodeReaderState(bool state)
{
    if (m_innerBarcodeReaderState == state)
        return;
    m_innerBarcodeReaderState = state;
    Q_EMIT innerBarcodeReaderStateChanged_Home();
}

void HomeContext::loadLanguage(int language)
{
    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    if (translators == nullptr)
        return;
    translators->loadLanguage(static_cast<translator::TranslatorBase::ELanguage>(
                                  ContextHelper::toTranslatorLanguageIndex(language)),
                              false);
}

void HomeContext::setSelectLanguageValue(int language)
{
    if (m_proxyProvider == nullptr)
        return;
    const auto resources = m_proxyProvider->getResourceServiceProxy();
    resource::LanguageSettingsRecord_EditSession session("LanguageSettings");
    resources->requestSession(session);
    if (session.isActive() && static_cast<int>(session.getRecord().m_language) != language) {
        translator::TranslatorManager* translators = translator::TranslatorManager::instance();
        const bool loaded = translators != nullptr &&
                            translators->loadLanguage(static_cast<translator::TranslatorBase::ELanguage>(
                                                          ContextHelper::toTranslatorLanguageIndex(language)),
                                                      false);
        if (loaded) {
            m_selectLanguageValue = language;
            session.getRecord().m_language = static_cast<ELanguage>(language);
            session.commit();
            Q_EMIT selectLanguageValueChanged();
        }
    }
    resources->releaseSession(session);
}

void HomeContext::setStartVisWarmUpTimer(bool state)
{
    m_startVisWarmUpTimer = state;
    Q_EMIT startVisWarmUpTimerChanged();
}

void HomeContext::setVisWarmUpTimerVisible(bool state)
{
    m_visWarmUpTimerVisible = state;
    Q_EMIT visWarmUpTimerVisibleChanged();
}

void HomeContext::setIsVisLampWarmUp(bool state)
{
    setup::SystemInfo::instance()->m_isVisLampWarmUp = state;
}

// User activity ----------------------------------------------------------------

void HomeContext::slotUserOperation()
{
    std::lock_guard<std::mutex> lock(m_userOperationMutex);
    handleUserOperation();
}

void HomeContext::showVisWarmUpTip()
{
    if (g_InstrumentType != 1 || !setup::ScreenSaver::instance()->m_lampOff)
        return;
    popupKVISMachineSpecialTip();
    m_isKVISMachineSpecialTipVisible = true;
    setup::SystemInfo::instance()->m_isWarmup = 1;
    Q_EMIT isKVISMachineSpecialTipVisibleChanged();
}

void HomeContext::handleUserOperation()
{
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    setup::SystemInfo* info = setup::SystemInfo::instance();
    const std::int32_t mode = g_ApplicationMode;
    const bool idle = g_JobActivity == 1;
    const bool counts = (mode == 0 && idle) || (mode != 0 && info->m_isTutorialActive && idle);
    if (!counts) {
        if (mode == 3)
            showVisWarmUpTip();
        saver->stop();
        return;
    }
    showVisWarmUpTip();
    if (info->m_isScreenSaverSuspended) {
        saver->stop();
        return;
    }
    saver->start();
    saver->onUserActivity();
}

bool HomeContext::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::TouchBegin: {
        setup::ScreenSaver* saver = setup::ScreenSaver::instance();
        if (!saver->m_bright) {
            handleUserOperation();
            return true;
        }
        if (g_AllClicksDisabled)
            return true;
        if (saver->m_lampOff) {
            handleUserOperation();
            return true;
        }
        handleUserOperation();
        return false;
    }
    default:
        return ContextBase::eventFilter(watched, event);
    }
}

void HomeContext::setKovaDirectConnState(bool state)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d)", "setKovaDirectConnState", __LINE__);
    handleUserOperation();
    if (!state)
        return;
    // The start-up keeps its mode: the PC software connects once it is over.
    if (g_ApplicationMode == kApplicationModeStart || g_ApplicationMode == 6) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) starting up; mode kept.",
                 "setKovaDirectConnState", __LINE__);
        return;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) set mode to KovaDirect.",
             "setKovaDirectConnState", __LINE__);
    g_ApplicationMode = 3;
}

void HomeContext::setProductionConnState()
{
    // A warm-up waiting for the chamber check leaves the cell to the station.
    m_wake.notify();
    handleUserOperation();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) set mode for production.",
             "setProductionConnState", __LINE__);
}

void HomeContext::beepWhenUsbMemoryStickStatusChanged(bool)
{
    if (m_proxyProvider != nullptr)
        ContextHelper::BeepON(m_proxyProvider->getResourceServiceProxy(), 4);
}

void HomeContext::slotUsbGadgetStatusChanged(bool state)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "HomeContext::slotUsbGadgetStatusChanged--PC usb cable state change %d.", int(state));
    if (getIsServiceStarted()) {
        stopService_disconnect_cable(state);
        return;
    }
    setup::SystemInfo* info = setup::SystemInfo::instance();
    if (state || (g_ApplicationMode != 3 && !info->m_isKovaDirectConnected))
        return;
    info->m_isKovaDirectConnected = 0;
    if (!info->m_isBarcodeBlocked && g_ApplicationMode != 5 && g_ApplicationMode != 6 && info->m_kdWarning) {
        handleUserOperation();
        popupKovaDirectWarning();
    }
    Q_EMIT closeLockPopup(true);
    info->m_isPcLocked = 0;
    g_ApplicationMode = 0;
    handleUserOperation();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) PC-software mode left.",
             "slotUsbGadgetStatusChanged", __LINE__);
}

void HomeContext::empty_service_folder()
{
    for (const char* folder : {"service/results/", "service/import/"}) {
        const QDir dir(QString::fromStdString(core::platform::dataPath(folder)));
        if (!dir.exists()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "fio_dir_iter::fio_dir_iter() spec '%s' is not a directory",
                     dir.path().toUtf8().constData());
            continue;
        }
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            if (!QFile::remove(entry.absoluteFilePath()))
                CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HomeContext::%s(%d) cannot remove %s",
                               "empty_service_folder", __LINE__,
                               entry.absoluteFilePath().toUtf8().constData());
    }
}

void HomeContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    // States are stored in the reporting step's thread and shown queued; the
    // rest reaches the GUI thread queued.
    const char* const states[] = {"updateFilterInitialState(int)", "updateGratingInitialState(int)",
                                  "updateWavelengthCalibrationState(int)",
                                  "updateLightSourceInitialState(int)"};
    const char* const ends[] = {
        "signal_filterInitialState_finished(bool)", "signal_gratingInitialState_finished(bool)",
        "signal_wavelengthCalibrationState_finished(bool)", "signal_lightSourceInitialState_finished(bool)"};
    if (!SignalRelay::relay(&adaptor, states[0], [this](const QVariant& status) {
            setInitializationState(0, static_cast<InitializationState>(status.toInt()));
        }))
        return; // no initialisation adaptor
    for (int index = 1; index < 4; ++index)
        SignalRelay::relay(&adaptor, states[index], [this, index](const QVariant& status) {
            setInitializationState(index, static_cast<InitializationState>(status.toInt()));
        });
    for (int index = 0; index < 4; ++index)
        SignalRelay::relay(&adaptor, ends[index], [this, index](const QVariant& userStop) {
            stepFinished(index, userStop.toBool());
        });
    const auto queued = [this](void (HomeContext::*slot)()) {
        return [this, slot](const QVariant&) { inGuiThread([this, slot] { (this->*slot)(); }); };
    };
    // A failure the step tells is noted here, in its thread, before its job
    // can end: the warm-up then tells it no second time.
    SignalRelay::relay(
        &adaptor, "signal_popupInitializationShow(bool)", [this](const QVariant& withContinue) {
            noteStepTold(withContinue.toBool() ? StepTold::WithContinue : StepTold::WithoutButton);
            inGuiThread([this, withContinue] { popupInitializationShow(withContinue.toBool()); });
        });
    SignalRelay::relay(&adaptor, "signal_popupLidOpenShow(bool)", [this](const QVariant& cancel) {
        inGuiThread([this, cancel] { popupLidOpenShow(cancel.toBool()); });
    });
    SignalRelay::relay(&adaptor, "signal_cancelAllInteractions()",
                       queued(&HomeContext::cancelAllInteractions));
    SignalRelay::relay(&adaptor, "signal_popupLowLightShow()", queued(&HomeContext::popupLowLightShow));
    const auto told = [this, queued](StepTold how, void (HomeContext::*slot)()) {
        return [this, how, show = queued(slot)](const QVariant& argument) {
            noteStepTold(how);
            show(argument);
        };
    };
    SignalRelay::relay(&adaptor, "signal_popupErrorLightShow()",
                       told(StepTold::WithContinue, &HomeContext::popupErrorLightShow));
    SignalRelay::relay(&adaptor, "signal_pathLengthInvaild()",
                       told(StepTold::Restart, &HomeContext::pathLengthInvaild));
}

} // namespace context
