#pragma once
// The home screen object ("_homecxt" in QML, page "Context/Home.qml"): the
// root screen that hosts every other page, and the instrument's start-up.
//
// The start-up runs on the object's own thread (run): EEPROM identity and
// first-start check, the warm-up (system ready, version and firmware checks,
// check-chamber popup with the lid wait, the initialisation methods "X01" to
// "X04" started one after the other as jobs) and, once warm, the lamp watch
// while the screen saver runs. That thread touches no GUI object: what it
// shows reaches the GUI thread queued. Its waits all end on a stop request,
// and a new run starts once the previous one has reported its end, so the
// GUI thread never waits for it (only the destructor joins).
//
// The initialisation steps report through their adaptor (the signals
// updateFilterInitialState ... signal_pathLengthInvaild), which the object
// connects when it is told of it (StepScreen::adaptorCreated).

#include "context/shared/ContextBase.h"
#include "context/shared/ScreenWorker.h"
#include "context/shared/StepScreen.h"
#include "core/future_waiter.h"
#include "core/runnable.h"
#include "core/thread.h"
#include "errorhandling/ErrInfo.h"
#include "job/JobStarter.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace device::component {
struct EepromData;
}
namespace resource::component {
class ResourceServiceProxy;
}
namespace hmi {
class ContextManager;
namespace component {
class ProjectHmiPluginProxyProvider;
}
} // namespace hmi
namespace model {
class HomeModel;
class OkCancelPopupInteractionModel;
} // namespace model

namespace context {

class HomeContext : public ContextBase, public StepScreen, public core::runnable
{
    Q_OBJECT
    Q_PROPERTY(model::HomeModel* model READ getModel CONSTANT)
    Q_PROPERTY(InitializationState filterInitialState READ filterInitialState WRITE setFilterInitialState
                   NOTIFY filterInitialStateChanged)
    Q_PROPERTY(InitializationState gratingInitialState READ gratingInitialState WRITE setGratingInitialState
                   NOTIFY gratingInitialStateChanged)
    Q_PROPERTY(InitializationState wavelengthCalibrationState READ wavelengthCalibrationState WRITE
                   setWavelengthCalibrationState NOTIFY wavelengthCalibrationStateChanged)
    Q_PROPERTY(InitializationState lightSourceInitialState READ lightSourceInitialState WRITE
                   setLightSourceInitialState NOTIFY lightSourceInitialStateChanged)
    Q_PROPERTY(int photometricLatestIndex READ photometricLatestIndex NOTIFY photometricLatestIndexChanged)
    Q_PROPERTY(int scanLatestIndex READ scanLatestIndex NOTIFY scanLatestIndexChanged)
    Q_PROPERTY(
        int quantificationLatestIndex READ quantificationLatestIndex NOTIFY quantificationLatestIndexChanged)
    Q_PROPERTY(int colorLatestIndex READ colorLatestIndex NOTIFY colorLatestIndexChanged)
    Q_PROPERTY(int selectLanguageValue READ selectLanguageValue WRITE setSelectLanguageValue NOTIFY
                   selectLanguageValueChanged)
    Q_PROPERTY(bool isHomeContentVisible READ isHomeContentVisible WRITE setIsHomeContentVisible NOTIFY
                   isHomeContentVisibleChanged)
    Q_PROPERTY(bool isSelectLanguageVisible READ isSelectLanguageVisible WRITE setIsSelectLanguageVisible
                   NOTIFY isSelectLanguageVisibleChanged)
    Q_PROPERTY(bool innerBarcodeReaderState READ innerBarcodeReaderState WRITE setInnerBarcodeReaderState
                   NOTIFY innerBarcodeReaderStateChanged_Home)
    Q_PROPERTY(bool isKVISMachineSpecialTipVisible READ isKVISMachineSpecialTipVisible NOTIFY
                   isKVISMachineSpecialTipVisibleChanged)
    Q_PROPERTY(bool isLowLightPopUp READ isLowLightPopUp NOTIFY isLowLightPopUpChanged)
    Q_PROPERTY(bool startVisWarmUpTimer READ startVisWarmUpTimer WRITE setStartVisWarmUpTimer NOTIFY
                   startVisWarmUpTimerChanged)
    Q_PROPERTY(bool visWarmUpTimerVisible READ visWarmUpTimerVisible WRITE setVisWarmUpTimerVisible NOTIFY
                   visWarmUpTimerVisibleChanged)
public:
    enum InitializationState
    {
        NOTINPROGRESS = 0,
        ONGOING = 1,
        FINISHED = 2,
        FAILED = 3,
        LOW = 4,
    };
    Q_ENUM(InitializationState)

    // The four initialisation methods in warm-up order: stored code, analysis
    // type of the job.
    struct InitializationMethod
    {
        const char* code;
        int analysisType;
    };
    static const InitializationMethod kInitializationMethods[4];

    explicit HomeContext(hmi::ContextManager* contextManager);
    // Stops the home thread and joins it.
    ~HomeContext() override;

    // The home thread's body.
    std::int32_t run() override;
    // Connects the initialisation adaptor's signals.
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;
    // Touches and keys of the whole application (the object filters them).
    bool eventFilter(QObject* watched, QEvent* event) override;

    // 1 go on, 0 the software was downgraded (the previous version of
    // "config.ini" in the data root is newer); the file is removed in any case.
    static int checkVersionDowngrade(const std::string& dataRoot, const std::string& softwareVersion);
    // What the popup of a start problem says: the record's texts (what
    // failed, then its details, each at most kStartProblemDetail characters),
    // one a line.
    static constexpr int kStartProblemDetail = 160;
    static QString startProblemText(const errorhandling::ErrInfo& problem);
    // 0 compatible, 1 the optical unit's firmware is older, 2 newer (by the
    // middle number of its version text).
    static int checkOpticalUnitCompatibility(const std::string& opticalUnitVersion);
    // The start's identity check, once the cell told its identity or its
    // connect had its time: the EEPROM's record against the optical unit's
    // type decides the edition and g_eepromCheckState (0 no edition in the
    // EEPROM, which is given the placeholder record when it holds none; 1
    // both agree; 2 the EEPROM's edition against the cell's) and names the
    // instrument's serial number. True when the record was read.
    static bool checkIdentity(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources,
                              device::component::EepromData& identity);
    // Empties the data root after a downgrade: every file and folder except
    // the "uvspec" folder, the running log's folder and the database folder's
    // other files ("database.sqlite" goes). Never leaves the data root.
    static void resetDataAfterDowngrade(const std::string& dataRoot, const std::string& keptLogFolder);

    // The home thread runs (start-up, warm-up or lamp watch).
    bool isHomeThreadRunning() const { return m_threadRunning; }
    // The warm-up ended and the start-up is complete.
    bool isInitialized() const { return m_isInitialized; }
    // The lid closed, as the warm-up's chamber check last found it; false
    // before it has looked.
    bool isLidClosed() const { return m_isLidClosed; }
    // An error popup with an OK button for one problem the start found.
    void popupStartProblem(const errorhandling::ErrInfo& problem);
    // A change the start finished (a lamp change, an optical-unit update)
    // whose methods kept their old blanks: they are named, as the screens
    // that make the change name them.
    void popupBlanksKept(const QString& title, const std::vector<std::string>& kept);

public Q_SLOTS:
    model::HomeModel* getModel() const { return m_model; }

    // Home page buttons.
    void appPhotometricBtnClicked();
    void appScanBtnClicked();
    void appFavoritesBtnClicked();
    void appQuantificationBtnClicked();
    void appColorBtnClicked();
    void appPhotometricBtnLongPressed();
    void appScanBtnLongPressed();
    void appQuantificationBtnLongPressed();
    void appColorBtnLongPressed();
    void settingBtnClicked();
    void historyBtnClicked();
    void appSpectroBtnClicked();

    // Stops the home thread's run and starts a warm-up after it.
    void warmUpInitialization();
    int photometricLatestIndex() const { return m_photometricLatestIndex; }
    int scanLatestIndex() const { return m_scanLatestIndex; }
    int quantificationLatestIndex() const { return m_quantificationLatestIndex; }
    int colorLatestIndex() const { return m_colorLatestIndex; }
    void updateLatestMethodIndex();
    void PowerOffClicked();
    void ScreenSaverStart(bool bStart);
    void OpencloseLamp(bool bStart);
    void slotProcessEvent(std::shared_ptr<context::AbstractEvent> event);
    void handerBarcodeScanInfo(std::shared_ptr<context::AbstractEvent> event);
    void languageSettingOk();
    // Called by the home page once it is complete: starts the start-up.
    void isFirstStartUp();
    void setHomeMainScreenVisible(bool visible);
    void slotRandomStartMethod();
    void slotUsbDeviceStatusChanged();
    void slotInternalBarcodeScan(const QByteArray& values);
    void resetContextStack();
    void slotUserOperation();
    void continueMeasurement();

    InitializationState filterInitialState() const { return m_states[0]; }
    InitializationState gratingInitialState() const { return m_states[1]; }
    InitializationState wavelengthCalibrationState() const { return m_states[2]; }
    InitializationState lightSourceInitialState() const { return m_states[3]; }
    bool isHomeContentVisible() const { return m_isHomeContentVisible; }
    bool isSelectLanguageVisible() const { return m_isSelectLanguageVisible; }
    bool isKVISMachineSpecialTipVisible() const { return m_isKVISMachineSpecialTipVisible; }
    bool isLowLightPopUp() const { return m_isLowLightPopUp; }
    int selectLanguageValue() const { return m_selectLanguageValue; }
    bool innerBarcodeReaderState() const { return m_innerBarcodeReaderState; }

    // Store the state in the stored initialisation method, then show it.
    void setFilterInitialState(InitializationState status);
    void setGratingInitialState(InitializationState status);
    void setWavelengthCalibrationState(InitializationState status);
    void setLightSourceInitialState(InitializationState status);
    void setIsHomeContentVisible(bool state);
    void setIsSelectLanguageVisible(bool state);
    void setInnerBarcodeReaderState(bool state);
    // Stores the language once its catalogue loaded.
    void setSelectLanguageValue(int language);

    // End of an initialisation method (from its adaptor); the next one starts
    // unless the user stopped it.
    void filterInitialState_finished(bool bUserStop);
    void gratingInitialState_finished(bool bUserStop);
    void wavelengthCalibrationState_finished(bool bUserStop);
    void lightSourceInitialState_finished(bool bUserStop);

    void popupVersionDowngrade();
    void popupInitializationShow(bool bWithContine);
    void popupInitializationShow() { popupInitializationShow(true); }
    void popupLidOpenShow(bool hasCancelBtn);
    void popupLowLightShow();
    void popupErrorLightShow();
    void popupLockShow();
    void popupCheckChamber();
    void popupE2promDataError();
    void popupFirmwareCompatibility(int result);
    void popupKVISLampTip();
    void popupKVISMachineSpecialTip();
    void popupWelcome();
    void popupOnlineHelp();
    void popupServiceInfo();
    void popupServiceReminder();
    void popupServiceExpired();
    void popupServiceReminderAtStart();
    void popupServiceExpiredAtStart();
    void popupRestartInstrument();
    void popupKovaDirectWarning();

    void cancelAllInteractions();
    void cancelSingleInteractions(int id);
    void pathLengthInvaild();

    void setStartVisWarmUpTimer(bool state);
    bool startVisWarmUpTimer() const { return m_startVisWarmUpTimer; }
    void setVisWarmUpTimerVisible(bool state);
    bool visWarmUpTimerVisible() const { return m_visWarmUpTimerVisible; }
    void setIsVisLampWarmUp(bool state);

    // Remote service mode: the first remote command enters it, the PC's
    // leave (event 2) or the pulled USB-B cable ends it; event 3 shows the
    // screen of a service method. The pauses of the exits are timers and
    // the job stop of the cable path runs on a worker.
    void startService();
    bool goServiceHomeScreen();
    void handleExecuteServiceMethodEvent(std::shared_ptr<context::AbstractEvent> event);
    void handleStopServiceEvent(std::shared_ptr<context::AbstractEvent> event);
    void stopService_normal_exit();
    void stopService_disconnect_cable(bool state);
    void slotUsbGadgetStatusChanged(bool state);
    void setKovaDirectConnState(bool state);
    void setProductionConnState();
    void setIsServiceStarted(bool state) { m_isServiceStarted = state; }
    bool getIsServiceStarted() const { return m_isServiceStarted; }
    void empty_service_folder();
    void beepWhenUsbMemoryStickStatusChanged(bool status);

    Q_INVOKABLE void setButtonClickDisable();

Q_SIGNALS:
    void filterInitialStateChanged();
    void gratingInitialStateChanged();
    void wavelengthCalibrationStateChanged();
    void lightSourceInitialStateChanged();
    void isHomeContentVisibleChanged();
    void isSelectLanguageVisibleChanged();
    void selectLanguageValueChanged();
    void photometricLatestIndexChanged();
    void scanLatestIndexChanged();
    void quantificationLatestIndexChanged();
    void colorLatestIndexChanged();
    void innerBarcodeReaderStateChanged_Home();
    void isKVISMachineSpecialTipVisibleChanged();
    void isLowLightPopUpChanged();
    void closeCheckChamberPopUp(bool close);
    void closeLidPopUp(bool close);
    void closeLockPopup(bool close);
    void startVisWarmUpTimerChanged();
    void visWarmUpTimerVisibleChanged();
    void timeFormatChanged();
    void dateFormatChanged();
    void datetimeChanged();
    void closeWarmUpPopUpForExitLampSleep(bool close);
    void internalBarcodeDataReceivedForSpectroMain(const QByteArray& values);
    void internalBarcodeDataReceivedForSpectroOther(const QByteArray& values);
    // The home thread's run has returned (queued to the GUI thread).
    void homeThreadEnded();

private:
    // An error popup with an OK button above the start-up's own popups,
    // logged as the caller's.
    void popupAboveTheStart(const char* caller, const QString& title, const QString& message);

    enum class RunKind
    {
        StartUp,
        WarmUp,
        LampWatch,
    };
    struct PopupText;

    hmi::component::ProjectHmiPluginProxyProvider* provider() const { return m_proxyProvider; }
    // Runs fn in the GUI thread (queued; at once when already there).
    void inGuiThread(std::function<void()> fn);
    // Starts a run of the given kind after the current one has ended.
    void requestRun(RunKind kind);
    void onHomeThreadEnded();
    void requestStop();
    // The home thread waits until the predicate holds or a stop is asked;
    // false on a stop.
    bool waitFor(const std::function<bool()>& ready, std::uint32_t sliceMs = 0xFFFFFFFFu);

    void runStartUp();
    void runWarmUp();
    // The warm-up's mode, unless a production station or the PC holds one.
    void enterWarmUpMode();
    void leaveWarmUpMode();
    enum class ChamberWait
    {
        Checked, // the lid was opened and closed, or the popup answered
        NoCell,  // the cell cannot be leased
        Stopped,
    };
    // The check-chamber popup and the lid wait on the cell; while production
    // mode lasts the wait holds no lease.
    ChamberWait awaitCheckedChamber();
    void runLampWatch();
    // Asks for a job of the stored initialisation method (m_initializationStart);
    // false when it could not be asked for (no method, refused lease).
    bool startInitializationMethod(const InitializationMethod& method);
    // Waits for the end of the chain: 0 finished, 1 continue after a
    // failure, 2 stop. A method is judged by its job's end: its step's
    // finished signal goes on, a job that ended without it fails, as do a
    // refused start and one the job service never answers (the bound of a
    // dead service, woken for when due).
    int awaitInitializationChain(std::size_t started);
    // How the running initialisation step told a failure itself, noted in
    // the step's thread before its job can end: by a popup whose Continue
    // answers the warm-up, by one without a button, or by a new warm-up.
    enum class StepTold
    {
        Nothing,
        WithContinue,
        WithoutButton,
        Restart,
    };
    // A way on replaces a popup without a button, never the reverse.
    void noteStepTold(StepTold told);
    // Tells the failure of the running method once: not again where its step
    // told it with a way on; the failure popup with Continue in place of the
    // step's popup without a button; else the failure popup.
    void tellInitializationFailure();
    void finishWarmUp(int answer);
    void updateEepromAfterFirstStart(bool keepInstrumentType);
    bool saveInitialDate();
    void serviceRemindersAtStart();

    void storeInitializationState(int index, InitializationState status);
    void showInitializationState(int index, InitializationState status);
    void setInitializationState(int index, InitializationState status);
    void stepFinished(int index, bool userStop);

    void handleUserOperation();
    void showVisWarmUpTip();
    // Each problem the start reported, once a run of the program.
    void showStartProblems();
    void openMethodList(int kind, bool atLatest);
    void openLatestMethod(int kind);
    void pushScreen(ContextBase* screen);
    bool guardedCommand();
    void loadLanguage(int language);
    void showLampTipAnswer(int result, std::uint32_t shownAtMs);
    void openFirmwareUpdate(bool opticalUnit, bool showPrompt);
    void rebootAfterDowngrade();
    void handleWelcomeAnswer(int result);

    // Beep, texts, kind and priority of a popup; the handler gets the answer.
    int showPopup(const PopupText& text, std::function<void(int)> handler = {},
                  void (HomeContext::*closeSignal)(bool) = nullptr);
    int startPopup(std::unique_ptr<model::OkCancelPopupInteractionModel> popup);
    // The service reminder or expiry popup; at start the home content waits
    // behind it.
    void showServicePopup(bool expired, bool atStart);

    // Remote service mode.
    void refuseServiceStart();
    // A method whose job must not be cut short: the restart popup instead.
    bool serviceMethodInterrupted(const std::string& code) const;
    // The restart popup once the remote service is closed (off this thread).
    void stopInterruptedService(bool cable);
    // Ends the registered method's screen, then runs next.
    void endServiceScreen(std::function<void()> next);
    void stopServiceJobs(std::shared_ptr<std::vector<std::uint64_t>> jobIds, std::size_t next);
    // The closing steps of both exits; the cable's empties the service
    // folders and closes the remote service outright.
    void closeServiceMode(bool cable);
    // The rest of service mode's end, once the remote service is closed (or
    // kept for a session opened meanwhile: closed false).
    void serviceModeClosed(bool cable, bool closed);
    // Runs the work of service mode's end on the service worker, then its
    // answer here; while the worker is busy, once the job before has
    // answered. Never on this thread: the remote service's request thread
    // may be waiting for it.
    void onServiceWorker(std::function<void()> work, std::function<void()> answer);
    void startServiceWork();

    hmi::component::ProjectHmiPluginProxyProvider* m_proxyProvider = nullptr; // not owned
    model::HomeModel* m_model = nullptr;                                      // child

    // Home thread.
    core::thread m_thread;
    std::atomic<bool> m_threadRunning{false};
    RunKind m_runKind = RunKind::StartUp;
    bool m_runPending = false;
    RunKind m_pendingKind = RunKind::WarmUp;
    core::future_waiter m_wake;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_lidWaitDone{false};
    std::atomic<int> m_lampRequest{-1};
    std::atomic<int> m_popupAnswer{-1};
    std::atomic<int> m_stepEnded{-1};
    std::atomic<StepTold> m_stepTold{StepTold::Nothing};
    // The last failure popup without a button (GUI thread).
    int m_failurePopupId = -1;
    // The job asked for the running initialisation method (home thread).
    job::JobStarter::Pending m_initializationStart;
    std::atomic<bool> m_isLidClosed{false};
    std::atomic<bool> m_isWarmup{true};
    std::atomic<bool> m_isFirstStartUp{false};
    std::atomic<bool> m_isInitialized{false};
    std::atomic<bool> m_initialDateAttempted{false};
    bool m_startProblemsShown = false;

    InitializationState m_states[4] = {NOTINPROGRESS, NOTINPROGRESS, NOTINPROGRESS, NOTINPROGRESS};
    int m_photometricLatestIndex = 1;
    int m_scanLatestIndex = 1;
    int m_quantificationLatestIndex = 1;
    int m_colorLatestIndex = 1;
    int m_selectLanguageValue = 0;
    bool m_isLowLightPopUp = false;
    bool m_isHomeContentVisible = false;
    bool m_isSelectLanguageVisible = false;
    bool m_innerBarcodeReaderState = false;
    bool m_isKVISMachineSpecialTipVisible = false;
    bool m_isServiceStarted = false;
    bool m_startVisWarmUpTimer = false;
    bool m_visWarmUpTimerVisible = false;
    bool m_kovaDirectWarningShown = false;
    bool m_initFailureContinued = false;
    int m_serviceReminderPopupId = -1;
    int m_serviceInfoPopupId = -1;
    std::mutex m_userOperationMutex;
    // An exit of service mode is under way.
    bool m_serviceLeaving = false;
    // Service mode's end off the GUI thread: the cable path's job list and
    // the remote service's close, one at a time in order (the worker is
    // joined first when the object goes).
    std::deque<std::pair<std::function<void()>, std::function<void()>>> m_serviceWork;
    std::unique_ptr<ScreenWorker> m_serviceWorker;
};

} // namespace context

// The one home screen object (null before the HMI plug-in made it).
extern context::HomeContext* g_homeContext;
// EEPROM identity against the optical unit: 0 no usable record, 1 the same
// instrument type, 2 the EEPROM's type was adopted.
extern std::atomic<int> g_eepromCheckState;
