#pragma once
// Base of every online measurement screen and of the result screens that
// follow a running method job. A derived screen names its page and hands in
// the method its job runs; the base loads what every such screen needs from
// that method (title, analysis type, optical path, the wave-path, blank and
// sample steps), keeps the properties the pages bind to, and answers the
// reports that all measuring screens share: optical path and cuvette, lid,
// stored blanks, the wavelength and sample-ID prompts, a test kit's barcode,
// and the navigation buttons.
//
// The screen talks to its job only through job messages (sendJobMessage) and
// hears from it through the steps' adaptors: adaptorCreated, called in the
// step's thread, connects the adaptor's signals to the slots below, queued to
// the GUI thread. Derived screens add their own connections after the base's.
// Everything else runs in the GUI thread; the flags that steps read
// (StepScreen) are atomics published before the job starts.

#include "context/shared/ContextBase.h"
#include "context/shared/StepScreen.h"
#include "core/decfloat.h"
#include "methods/MFStepHandle.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_WavePath.h"
#include "resource/MethodSessions.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/SpectroSettingRecord.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace hmi {
class InteractionController;
namespace component {
class ProjectHmiPluginProxyProvider;
}
} // namespace hmi
namespace job {
class IJobMessagePayload;
}
namespace model {
class BrelantisKeyboardModel;
}

using TUInt8 = std::uint8_t;

namespace context {

class AbstractEvent;

class UVContextBase : public ContextBase, public StepScreen
{
    Q_OBJECT
    Q_PROPERTY(int analysisType READ analysisType CONSTANT)
    Q_PROPERTY(int measurementType READ measurementType CONSTANT)
    Q_PROPERTY(int peakValleyType READ peakValleyType CONSTANT)
    Q_PROPERTY(bool isColorAVOrColorDiff READ isColorAVOrColorDiff CONSTANT)
    Q_PROPERTY(bool isColorCIEDiff READ isColorCIEDiff CONSTANT)
    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT)
    Q_PROPERTY(bool isHomeBtnVisible READ isHomeBtnVisible CONSTANT)
    Q_PROPERTY(bool isBackBtnVisible READ isBackBtnVisible CONSTANT)
    Q_PROPERTY(bool isShowPrompt READ isShowPrompt WRITE setIsShowPrompt NOTIFY isShowPromptChanged)
    Q_PROPERTY(bool updateApplicationChart READ updateApplicationChart WRITE setUpdateApplicationChart NOTIFY
                   updateApplicationChartChanged)
    Q_PROPERTY(bool isShowPromptStartButton READ isShowPromptStartButton CONSTANT)
    Q_PROPERTY(bool isShowForwardButtonForTutorial READ isShowForwardButtonForTutorial CONSTANT)
    Q_PROPERTY(bool isLidClose READ lidCloseStatus CONSTANT)
    Q_PROPERTY(
        bool stopButtonEnable READ stopButtonEnable WRITE setStopButtonEnable NOTIFY stopButtonEnableChanged)
    Q_PROPERTY(bool isWaittingShow READ isWaittingShow WRITE setIsWaittingShow NOTIFY isWaittingShowChanged)

public:
    // The label and the setter of one prompted wavelength (index 0 to 4).
    struct WavelengthPrompt
    {
        QString label;
        std::function<void(const QString&)> setter;
    };

    // Ids of the job messages the screens send.
    enum JobMessageId : std::uint16_t
    {
        kUserStop = 8080,
        kOpticalPathContinue = 8111,
        kOpticalPathError = 8112,
        kContinueMethod = 8113,
        kMeasurementStart = 8114,
        kMeasurementStop = 8115,
        kMeasurementGoOn = 8116,
        kMeasurementBack = 8117,
        kContextBackBlank = 8118,
        kContextBackSample = 8119,
        kWavelengthsEntered = 8120,
        kSampleIdOk = 8121,
        kGoHomeOnOnlineBlank = 8124,
        kSpectroOpticalPathError = 8125,
        kOpticalPathRecheckPass = 8126,
    };

    // The method session is copied (requested when it is not active); an
    // unavailable method leaves every method value at its initial value.
    UVContextBase(const QString& qmlPage, hmi::ContextManager* manager,
                  resource::MethodEditSession methodSession);
    ~UVContextBase() override;

    void onContextPush() override {}
    void onContextPop() override {}

    // Connects the base signals the adaptor shares with every measuring
    // screen to this screen's slots (queued); overrides call it first.
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;
    bool isServiceMode() const override { return m_serviceMode; }
    // The online screen that takes the sample steps' reports of this
    // screen's job (null: this screen); set before the steps report.
    void setFollowUpScreen(ContextBase* screen);
    ContextBase* followUpScreen() const override;

    // The job that runs the method: written by the screen that started it,
    // before the push; 0 while none runs.
    void setJobId(std::uint64_t jobId) { m_jobId = jobId; }
    std::uint64_t jobId() const { return m_jobId; }
    // Sends the message to the job without waiting. Nothing is sent without
    // a job (false); a message the job service does not deliver reaches
    // jobMessageNotDelivered in the GUI thread.
    bool sendJobMessage(std::uint16_t messageId, std::shared_ptr<job::IJobMessagePayload> payload = nullptr);

    void setIsServiceMode(bool serviceMode) { m_serviceMode = serviceMode; }
    Q_INVOKABLE bool getIsServiceMode() const { return m_serviceMode; }
    // Gives the method's lease back (the screen keeps its values).
    void releaseMethodSession();
    resource::MethodEditSession& methodSession() { return m_methodSession; }
    bool userStopped() const { return m_userStopped; }
    const std::string& methodId() const { return m_methodId; }
    const QString& titleText() const { return m_titleText; }
    int colorScale() const { return m_colorScale; }
    int pathType() const { return m_pathType; }
    bool promptForBlank() const { return m_promptForBlank; }
    bool blankRequired() const { return m_blankRequired; }
    bool barcodeRestartPending() const { return m_barcodeRestartPending; }
    const QByteArray& barcodeInfo() const { return m_barcodeInfo; }
    const QString& testFileName() const { return m_testFileName; }
    bool testIsCombined() const { return m_testIsCombined; }
    int testNumber() const { return m_testNumber; }
    const QString& testLotNo() const { return m_testLotNo; }
    bool lidPopupShown() const { return m_lidPopupShown; }
    bool tutorialMeasurement() const { return m_tutorialMeasurement; }
    int wavelengthsLeft() const { return m_wavelengthsLeft; }
    bool sampleIdKeyboardOpen() const { return m_sampleIdKeyboardOpen; }
    const method::MFStepHandle<method::MF_WavePath>& wavePathStep() const { return m_wavePathStep; }
    const method::MFStepHandle<method::MF_Blank>& blankStep() const { return m_blankStep; }
    const method::MFStepHandle<method::MF_Sample>& sampleStep() const { return m_sampleStep; }

    QString pageTitle() const;

    // True when the fixed cuvette the method needs is in place (positions 9
    // to 14 sit in holder 1); otherwise, outside a coded test and unless one
    // is open, the wrong-cuvette popup.
    bool checkOpticalPath(int cp);
    // Writes the cuvette's path length into the method when it changed; an
    // empty stored blank of the position asks for a new blank.
    void updateOpticalPath(int cp, const decfloat& pathLength, int unit);

    // The blank stored for the position (9 to 14: that of holder 1) is
    // complete and at most 7 days old; checkBlankVaild also needs its factor
    // text to equal relatedFactor. The blank step's working copy is marked
    // for measuring again when not. The provider is not used.
    static bool checkBlankVaild(hmi::component::ProjectHmiPluginProxyProvider* provider,
                                method::MFStepHandle<method::MF_Blank>& blankStep, int cuvettePosition,
                                const std::string& relatedFactor);
    static bool getBlankByOpticalpath(hmi::component::ProjectHmiPluginProxyProvider* provider,
                                      method::MFStepHandle<method::MF_Blank>& blankStep, int cuvettePosition);

    // The click lock: set (logged with the caller) until enableTouch or, at
    // the latest, 10 s later.
    static void disableAllClicks(const char* function, int line);
    static void enableAllClicks();

public Q_SLOTS:
    void goBackEvent();
    virtual void restartButtonEvent(bool isCuvetteRestart = false);
    void restartBlankButtonEvent();
    void resultBlankCloseButtonEvent();

    int measurementType() const { return m_measurementType; }
    int analysisType() const { return m_analysisType; }
    bool isColorAVOrColorDiff() const { return m_colorScale == 1 || m_colorScale == 5; }
    bool isColorCIEDiff() const { return m_colorScale == 5; }
    bool updateApplicationChart() const { return m_updateApplicationChart; }
    bool isShowPrompt() const { return m_showPrompt; }
    bool isShowPromptStartButton() const { return m_showPromptStartButton; }
    int peakValleyType() const { return m_peakValleyType; }
    bool isShowForwardButtonForTutorial() const;
    bool stopButtonEnable() const { return m_stopButtonEnable; }
    bool isWaittingShow() const { return m_waittingShow; }
    QString cuvette_Pos() const { return m_cuvettePos; }
    bool lidCloseStatus() const { return m_lidClosed; }

    virtual void setOpticalPath(int cp, bool init);
    virtual void opticalPathChanged();
    virtual void beforeBlankOpticalPathRecheck(int cuvettepos);
    virtual void beforeBlankOpticalPathChanged(int cuvettepos);
    virtual void setLidCloseStatus(bool status, bool beforeMeasure);
    void onlySetLidCloseStatus(bool status);
    void lidCloseStatusChanged(bool status);
    void setCuvettePos(QString cuvettePos) { m_cuvettePos = std::move(cuvettePos); }
    void setIsShowPrompt(bool showPrompt);
    void setUpdateApplicationChart(bool updateBlankChart);
    // A kit code read while this screen's test runs: the code of that test
    // (number and lot) is no new test and is ignored.
    void setScanBarcodeInfo(QByteArray barcodeInfo);
    // A kit code read on a screen of a test whose run is over: it starts its
    // test, also the one just measured; a job still running is stopped first.
    void internalBarcodeReaderDataReceivedEvent(const QByteArray& values);
    void setPromptWavelength();
    void promptEnterWaveLength(int count);
    void setPromptSampleID();
    void forwardStepButtonClick();
    void setStopButtonEnable(bool bStopValue);
    void setIsTutorialMeasurement(bool isTutorialMeas) { m_tutorialMeasurement = isTutorialMeas; }
    void setIsWaittingShow(bool isWaittingShow);
    void slotProcessEvent(std::shared_ptr<context::AbstractEvent> event);
    virtual void measurement_done(TUInt8 measurementIndex) {}
    virtual void newBarcodeStartEvent(QByteArray barcodeInfo, QString fileName, bool isCombine);
    void enableTouch();

Q_SIGNALS:
    void goHome();
    void goBack();
    void restart(bool isCuvetteRestart = false);
    void restartBlank();
    void resultBlankClose();
    void forwordStep();
    void isShowPromptChanged();
    void updateApplicationChartChanged();
    void closeKeybordInput();
    void closeWavelengthInputWaiting(bool close);
    void closePopUp(bool close);
    void closeLidPopUp(bool close);
    void closeCurveErrorPopUp(bool close);
    void closeInvalidHolderPopUp(bool close);
    void closeBarcodeWaitingPopUp(bool close);
    bool initOpticalPathSuccessful(bool success);
    void signal_newBarcodeStart(QByteArray barcodeInfo, QString fileName, bool isCombine);
    void stopButtonEnableChanged();
    void isWaittingShowChanged();

public:
    virtual bool isHomeBtnVisible() const { return false; }
    virtual bool isBackBtnVisible() const { return false; }

protected:
    // A message the job did not take (its job has ended): the screen stops
    // waiting for the job as when its analysis finished. Nothing in the base.
    virtual void jobMessageNotDelivered(std::uint16_t messageId) {}
    // The user stopped the job from a popup or a keyboard.
    void stopByUser();
    // The tutorial's forward step from the screen above, in its emission:
    // this screen leaves the stack (itself, never a screen pushed over it)
    // and passes the step on. Connected until the screen above is destroyed.
    void relayForwardStep(UVContextBase* above);
    // Opens the wavelength waiting popup (closed by closeWavelengthInputWaiting).
    void showWavelengthWaiting();
    void setPeakValleyType(int type) { m_peakValleyType = type; }
    hmi::component::ProjectHmiPluginProxyProvider* proxyProvider() const { return m_proxyProvider; }
    hmi::InteractionController* interactionController() const;

    hmi::component::ProjectHmiPluginProxyProvider* m_proxyProvider = nullptr;
    resource::GeneralSettingsRecord_EditSession m_generalSettingsSession;
    resource::SpectroSettingRecord_ReadSession m_spectroSettingSession;
    resource::MethodEditSession m_methodSession;
    method::MFStepHandle<method::MF_WavePath> m_wavePathStep;
    method::MFStepHandle<method::MF_Blank> m_blankStep;
    method::MFStepHandle<method::MF_Sample> m_sampleStep;
    int m_measurementType = 0;
    int m_analysisType = 0;
    int m_colorScale = 0;
    int m_pathType = 0;
    QString m_titleText;
    QString m_cuvettePos;
    std::string m_methodId;
    std::atomic<std::uint64_t> m_jobId{0};
    int m_peakValleyType = 0;
    bool m_blankRequired = false;
    bool m_lidClosed = true;
    bool m_showPrompt = false;
    bool m_updateApplicationChart = false;
    bool m_showPromptStartButton = false;
    bool m_promptForBlank = false;
    bool m_barcodeRestartPending = false;
    int m_testNumber = 0;
    QString m_testLotNo;
    QByteArray m_barcodeInfo;
    QString m_testFileName;
    bool m_testIsCombined = false;
    bool m_lidPopupShown = false;
    bool m_userStopped = false;
    std::atomic<bool> m_serviceMode{false};
    bool m_stopButtonEnable = true;
    bool m_tutorialMeasurement = false;
    bool m_waittingShow = false;
    int m_wavelengthsLeft = 0;
    hmi::InteractionController* m_interactionController = nullptr;
    QPointer<model::BrelantisKeyboardModel> m_sampleIdKeyboard;
    bool m_sampleIdKeyboardOpen = false;
    QMap<int, WavelengthPrompt> m_wavelengthPrompts;

private:
    mutable std::mutex m_followUpMutex;
    QPointer<ContextBase> m_followUp;
    // What the prompt keyboards edit.
    decfloat m_promptWavelength;
    std::string m_promptSampleId;

    void loadMethod();
    // Looks the kit code up away from the GUI thread and starts its test.
    void takeKitCode(const QByteArray& barcodeInfo, bool ignoreRunningTest);
    // Result of the invalid-holder and wrong-cuvette popups.
    void userStopHandler(int result, const char* caller);
    void showLidPopup();
    void setWavelength(int number, const QString& text);
    void wavelengthKeyboardAnswered(int count, int result, const QString& text);
    void sampleIdKeyboardAnswered(int result, const QString& text);
    // The cuvette path change after the coded test's job has ended.
    void popAfterCodedTestJob();
    void finishOpticalPathChanged();
    // The step of a regular optical path report, after the screen's pause.
    void applyOpticalPathReport(int cp);
    bool isCodedTest() const { return m_analysisType == 5; }
};

} // namespace context
