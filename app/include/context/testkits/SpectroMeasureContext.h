#pragma once
// The coded test-kit measurement screen ("SpectroMeasurement.qml") the main
// screen pushes once a test is chosen. Its settings tab edits the test's
// settings (kept per test in selection lists of the test-kit record), its
// blanks tab the custom reagent blank and the sample blank (values kept per
// test, cuvette position and lot), and its four starts run the test's method
// as a zero, a reagent blank, a sample blank or the sample.
//
// Every setting changes the working copies of the method's steps; they reach
// the stored method in writeBackSteps (before every start, on the way home,
// before a new code is handled, on a cuvette change and when the page is
// hidden).
//
// While the page is shown and no job runs, a CuvetteWatch with lid watching
// leases the cell: closing the lid on the sample tab starts the sample run, a
// cuvette change leads back to the main screen. The watch reports queued to
// the GUI thread, which alone writes the screen's state.

#include "context/shared/CuvetteWatch.h"
#include "context/shared/ReaderScan.h"
#include "context/shared/UVContextBase.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_TervalinDiff.h"
#include "methods/steps/MF_Title.h"

#include <QPointer>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace resource::component {
class ResourceServiceProxy;
}

namespace context {

class OnlineScreenSpectroBlankContext;

class SpectroMeasureContext : public UVContextBase
{
    Q_OBJECT
    Q_PROPERTY(bool isReagentBlankCustom READ isReagentBlankCustom WRITE setReagentBlankCustom NOTIFY
                   isReagentBlankCustomChanged)
    Q_PROPERTY(bool isSampleBlank READ isSampleBlank WRITE setIsSampleBlank NOTIFY isSampleBlankChanged)
    Q_PROPERTY(bool isShowPromptStartAButton READ isShowPromptStartAButton WRITE setIsShowPromptStartAButton
                   NOTIFY isShowPromptStartAButtonChanged)
    Q_PROPERTY(bool allowDifferential READ allowDifferential CONSTANT)
    Q_PROPERTY(bool allowTurbidity READ allowTurbidity CONSTANT)
    Q_PROPERTY(bool allowallowUserRB READ allowallowUserRB CONSTANT)
    Q_PROPERTY(QString dilutionValue READ dilutionValue WRITE setDilutionValue NOTIFY dilutionValueChanged)
    Q_PROPERTY(QString differentiationValue READ differentiationValue WRITE setDifferentiationValue NOTIFY
                   differentiationValueChanged)
    Q_PROPERTY(QString dilutionFactorValue READ dilutionFactorValue WRITE setDilutionFactorValue NOTIFY
                   dilutionFactorValueChanged)
    Q_PROPERTY(QString citationValue READ citationValue WRITE setCitationValue NOTIFY citationValueChanged)
    Q_PROPERTY(QString unitValue READ unitValue WRITE setUnitValue NOTIFY unitValueChanged)
    Q_PROPERTY(QString printOutValue READ printOutValue WRITE setPrintOutValue NOTIFY printOutValueChanged)
    Q_PROPERTY(QString turbidityCorrectionValue READ turbidityCorrectionValue WRITE setTurbidityCorrectionValue
                   NOTIFY turbidityCorrectionValueChanged)
    Q_PROPERTY(int exportToUsbValue READ exportToUsbValue WRITE setExportToUsbValue NOTIFY exportToUsbValueChanged)
    Q_PROPERTY(QString citationListStr READ citationListStr CONSTANT)
    Q_PROPERTY(QString unitListStr READ unitListStr NOTIFY unitListStrValueChanged)
    Q_PROPERTY(bool isExpertMode READ isExpertMode CONSTANT)
    Q_PROPERTY(int spectroTab READ spectroTab WRITE setSpectroTab NOTIFY spectroTabChanged)
public:
    // lastOperation: the run started last.
    enum Operation
    {
        kNone = 0,
        kZero = 1,
        kReagentBlank = 2,
        kSampleBlank = 3,
        kSample = 4,
    };
    // signalEventTypeChanged's events.
    enum Event
    {
        kAutoStart = 1,
        kGoHome = 2,
    };

    SpectroMeasureContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    ~SpectroMeasureContext() override;

    void onContextPush() override;
    void onContextPop() override;
    bool isHomeBtnVisible() const override { return true; }

    bool isReagentBlankCustom() const { return m_reagentBlankCustom; }
    bool isSampleBlank() const { return m_sampleBlank; }
    // The stored flag, but false unless the sample tab is shown.
    bool isShowPromptStartAButton() const { return m_spectroTab > 1 && m_showStartAButton; }
    bool allowDifferential() const;
    bool allowTurbidity() const;
    bool allowallowUserRB() const;
    QString dilutionValue() const;
    QString differentiationValue() const;
    QString dilutionFactorValue() const;
    // Reading stores what is shown into the record's current selection.
    QString citationValue();
    QString unitValue();
    QString printOutValue();
    int exportToUsbValue();
    QString turbidityCorrectionValue() const;
    QString citationListStr() const;
    QString unitListStr();
    bool isExpertMode() const;
    int spectroTab() const { return m_spectroTab; }

    int lastOperation() const { return m_lastOperation; }
    const std::vector<QString>& reagentBlankValues() const { return m_reagentBlankValues; }
    const std::vector<QString>& sampleBlankValues() const { return m_sampleBlankValues; }
    bool watching() const { return m_watch.armed(); }
    bool lidOpen() const { return m_lidOpen; }
    bool zeroWithLamdaHidden() const { return m_zeroWithLamdaHidden; }
    bool lamdaMeasureNotShow() const { return m_lamdaMeasureNotShow; }
    const method::MFStepHandle<method::MF_Tervalin>& tervalinStep() const { return m_tervalinStep; }
    // The online screen of the run started last (null once it is gone).
    OnlineScreenSpectroBlankContext* onlineScreen() const;

    // Fills the seven step handles from the edited method; job id 0.
    void loadSteps();
    // Writes the working copies into the method and commits it.
    void writeBackSteps();
    // Stops the watch and the reader's automatic scanning.
    void stopThread();

public Q_SLOTS:
    void autoStartAMeasurement();
    void spectroMeasEventHandler(int eventType);
    void restartButtonEvent(bool isCuvetteRestart) override;
    void restartButtonEvent() { restartButtonEvent(false); }

    void startButtonEvent();
    void startZeroButtonEvent(bool bSpectroMainStart);
    void startZeroButtonEvent() { startZeroButtonEvent(false); }
    void startReagentBlankButtonEvent(bool isNeedPop);
    void startReagentBlankButtonEvent() { startReagentBlankButtonEvent(true); }
    void startSampleBlankButtonEvent(bool isNeedPop);
    void startSampleBlankButtonEvent() { startSampleBlankButtonEvent(true); }
    void restartZero() { startZeroButtonEvent(m_spectroMainStart); }

    void setReagentBlankCustom(bool state);
    void setIsSampleBlank(bool state);
    void updateBlankSRAbsorbanceEvent(QString wv, QString A, QString T, bool b);
    void updateBlankSRAbsorbanceEvent(QString wv, QString A, QString T)
    {
        updateBlankSRAbsorbanceEvent(std::move(wv), std::move(A), std::move(T), true);
    }

    void setSpectroTab(int nIndex);
    void setIsShowPromptStartAButton(bool state);
    void setDilutionValue(const QString& value);
    void setDifferentiationValue(const QString& value);
    void setDilutionFactorValue(const QString& value);
    void setCitationValue(const QString& value);
    void setUnitValue(const QString& value);
    void setTurbidityCorrectionValue(const QString& value);
    void setPrintOutValue(const QString& value);
    void setExportToUsbValue(int value);
    void showStringKeyboardInteraction(const QString& buttonName, const QString& buttonValue);
    void goHomeButtonEvent();
    void setTabbarSettingsTitle(const QString& title);
    void setTabbarBlanksTitle(const QString& title);

    void internalBarcodeReaderDataReceivedEvent(const QByteArray& values);
    void closePopup();
    void setLamdaMeasureNotShow(bool bLamdaMeasureNotShow) { m_lamdaMeasureNotShow = bLamdaMeasureNotShow; }
    // The zero started next follows a turn of the cuvette carousel: its
    // screen says why it asks for a zero.
    void setHolderTurned(bool turned) { m_holderTurned = turned; }
    void slotCuvetteChangedProcess();
    void startThread();
    void startBarcodeAutoScan();
    void onScreenPageShow();
    void onScreenPageHide();

Q_SIGNALS:
    void autoStartAMeasurementFlagChanged();
    void isReagentBlankCustomChanged();
    void isSampleBlankChanged();
    void isShowPromptStartAButtonChanged();
    void dilutionValueChanged();
    void differentiationValueChanged();
    void dilutionFactorValueChanged();
    void citationValueChanged();
    void unitValueChanged();
    void turbidityCorrectionValueChanged();
    void printOutValueChanged();
    void exportToUsbValueChanged();
    void spectroTabChanged();
    void unitListStrValueChanged();
    void signalCuvetteChanged();
    // The cuvette carousel was turned: emitted just before the cuvette
    // restart it makes (a restart after a closed zero result is none).
    void holderTurned();
    void signalEventTypeChanged(int eventType);

private Q_SLOTS:
    // The online zero screen's spectroBlankClosed and zeroBlankBack.
    void onSpectroBlankClosed();
    void onZeroBlankBack();

private:
    // A blank kind's values, switch and lists.
    struct BlankKind;
    const BlankKind& reagentKind() const;
    const BlankKind& sampleKind() const;

    bool differential() const;
    // The differential step's record when differential measurement is on
    // and the method holds one.
    const MFTervalinDiffRecord* differentialRecord() const;
    std::string entityText() const;
    int cuvettePosition() const;
    // "entity,position,lot" of the current test.
    std::string testPrefix() const;
    bool belongsToTest(const std::vector<std::string>& fields, bool anyLot = false) const;
    std::string updateList(const std::string& list, const std::string& entry) const;
    bool choiceOfTest(const std::string& list) const;
    void recomputeBlankSwitches();
    void setBlankSwitch(const BlankKind& kind, bool state);
    void loadBlankValues(const std::string& list, std::vector<QString>& values, std::string& field,
                         std::string* saveTime);
    std::string withoutTest(const std::string& list) const;
    void rebuildReagentHistory(const std::string& entry, bool added);
    void commitKitStep();
    void saveTervalinFields();
    void restoreTervalinFields();
    void kitSettingChanged(std::string MFTervalinRecord::*list, const std::string& value);

    // The run's preparation; false when a job runs.
    void prepareRun(int sampleIdType, bool remeasureBlank);
    void askForBlank(const BlankKind& kind, bool isNeedPop);
    void startBlankRun(const BlankKind& kind);
    OnlineScreenSpectroBlankContext* createOnlineScreen(Operation operation);
    std::uint64_t startJob(OnlineScreenSpectroBlankContext* online, int runMode);
    void showWaitingPopup();
    void showRunRefused();
    void watchReported(bool open, bool first);
    void keyboardResponse(int result, const QString& text);

    std::shared_ptr<resource::component::ResourceServiceProxy> m_resources;
    method::MFStepHandle<method::MF_Title> m_titleStep;
    method::MFStepHandle<method::MF_Sample> m_measureSampleStep;
    method::MFStepHandle<method::MF_Blank> m_measureBlankStep;
    method::MFStepHandle<method::MF_WavePath> m_measureWavePathStep;
    method::MFStepHandle<method::MF_Tervalin> m_tervalinStep;
    method::MFStepHandle<method::MF_OpticalPath> m_opticalPathStep;
    method::MFStepHandle<method::MF_Report> m_reportStep;
    ReaderScan m_reader;
    std::vector<QString> m_reagentBlankValues;
    std::vector<QString> m_sampleBlankValues;
    int m_lastOperation = kNone;
    QString m_keyboardButtonName;
    bool m_reagentBlankCustom = false;
    bool m_lamdaMeasureNotShow = false;
    bool m_holderTurned = false;
    bool m_zeroWithLamdaHidden = false;
    bool m_sampleBlank = false;
    bool m_lidOpen = false;
    bool m_showStartAButton = true;
    bool m_zeroBackedOut = false;
    // Read by the watch's thread.
    std::atomic<int> m_spectroTab{2};
    int m_savedTab = 2;
    bool m_spectroMainStart = false;
    bool m_eventHandled = false;
    bool m_contextPopped = false;
    bool m_shown = false;
    std::array<std::string, 6> m_savedTervalinFields;
    bool m_tervalinFieldsSaved = false;
    std::string m_savedReagentAllBlanks;
    std::mutex m_startMutex;
    QPointer<OnlineScreenSpectroBlankContext> m_online;
    std::int32_t m_waitingPopup = -1;
    CuvetteWatch m_watch;
};

} // namespace context
