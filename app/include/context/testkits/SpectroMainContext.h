#pragma once
// The first screen of a coded test-kit measurement ("SpectroMainScreen.qml"):
// it waits for a kit's 2D code from the built-in reader or a keyed article
// number, finds the test in the kit definitions, checks the reagent's expiry
// and the cuvette, fills the stored coded-test method "501" and pushes the
// measurement screen, whose goHome, restart and new-code signals lead back
// here.
//
// The definition files and the cell are read on a worker (ScreenWorker), the
// reader's scan mode is switched by the screens' reader switches (ReaderScan);
// the answers come back to the GUI thread, which alone touches the working
// copies and the screens. While a cuvette that does not fit sits in the
// holder, a CuvetteWatch follows the holder for as long as the popup is up;
// each position it reports is checked, and a fitting one starts the
// measurement.

#include "context/shared/CuvetteWatch.h"
#include "context/parameters/ParameterContext.h"
#include "context/shared/ScreenWorker.h"
#include "context/testkits/TestKitDefinition.h"
#include "core/decfloat.h"
#include "methods/MFStepHandle.h"
#include "model/KeyboardInteractionModel.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_TervalinDiff.h"
#include "methods/steps/MF_TervalinPhotometric.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"
#include "resource/MethodSessions.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace resource::component {
class ResourceServiceProxy;
}

namespace context {

class SpectroMeasureContext;

class SpectroMainContext : public ParameterContext
{
    Q_OBJECT
public:
    explicit SpectroMainContext(hmi::ContextManager* contextManager);
    ~SpectroMainContext() override;

    void onContextPush() override;
    void onContextPop() override;

    std::uint32_t testNumber() const { return m_testNumber; }
    const QString& lotText() const { return m_lotText; }
    // The payload of the last code the reader brought.
    const QByteArray& lastCode() const { return m_lastCode; }
    std::uint32_t keyedArticleNumber() const { return m_keyedArticleNumber; }
    bool isRestart() const { return m_isRestart; }
    bool isCombined() const { return m_isCombined; }
    const QString& testFileName() const { return m_testFileName; }
    const QMap<QString, QString>& rangeMatches() const { return m_rangeMatches; }
    // A cuvette that does not fit is being waited for.
    bool waitsForCuvette() const { return m_cuvetteWatch.armed() || m_cuvettePopup >= 0; }
    // The holder position the cuvette watch last reported; -1 before any.
    int watchedPosition() const { return m_watchedPosition; }
    // A lookup or a start runs off the GUI thread.
    bool busy() const { return m_worker.busy(); }
    const method::MFStepHandle<method::MF_Tervalin>& tervalinStep() const { return m_tervalinStep; }
    const method::MFStepHandle<method::MF_Blank>& blankStep() const { return m_blankStep; }
    const method::MFStepHandle<method::MF_OpticalPath>& opticalPathStep() const { return m_opticalPathStep; }
    const method::MFStepHandle<method::MF_WavePath>& wavePathStep() const { return m_wavePathStep; }

    // The stored zero blank of the optical path's cuvette position holds the
    // wavelength ("546.0") and is at most 7 days old; else the blank copy is
    // marked for measuring.
    bool hasValidZeroBlank(const QString& wavelength);

public Q_SLOTS:
    void keyboardInputButtonEvent();
    void goHomeButtonEvent();
    void newBarcodeStart(QByteArray barcodeInfo, QString fileName, bool isCombine);
    void startSpectroMeasurement();
    void cuvetteRestart(bool isCuvetteRestart);
    void cuvetteRestart() { cuvetteRestart(false); }
    void internalBarcodeReaderDataReceivedEvent(const QByteArray& values);
    Q_INVOKABLE void onScreenPageShow();
    Q_INVOKABLE void onScreenPageHide();
    // The page host's pages of this screen: made and destroyed. Once it has
    // left the stack and its last page is gone, the screen deletes itself.
    Q_INVOKABLE void pageMade();
    Q_INVOKABLE void pageGone();

Q_SIGNALS:
    void barCodeInfoChanged();
    void closeOpticalPathPopUp(bool bClose);
    void closeWaitingPopUp(bool bClose);
    void closeKeybordInput();
    void signalStartSpectroMeasurement();
    void signalUseOperation();

private:
    using ResourcesPtr = std::shared_ptr<resource::component::ResourceServiceProxy>;
    // What a start read off the GUI thread.
    struct StartRead
    {
        testkit::KitSteps steps;
        bool defined = false;
        int position = 0;
        bool lidClosed = false;
    };

    void parametersInit();
    void saveStepParameters();
    // signalStartSpectroMeasurement starts the measurement.
    void armStart();
    void releaseOnceGone();
    void commitKitStep();
    void markExpiry(const testkit::KitCode& code);
    void lookUp(const QString& key, bool byEntityNo, std::function<void(bool)> answer);
    void keyboardAnswer(model::KeyboardInteractionModel::KeyboardResult& result);
    // The reader scans while the page shows. Switching it takes the reader a
    // while, so the switch is handed off and follows the latest wish, also
    // once the screen is gone.
    struct ReaderWish
    {
        std::atomic<bool> wanted{false};
        bool scanning = false; // switch thread only
    };
    void followReaderWish();
    static void switchReader(ReaderWish& reader, const ResourcesPtr& resources);
    // The cuvette position and the lid (off the GUI thread).
    static void readCell(const ResourcesPtr& resources, StartRead& read);
    void continueStart(const StartRead& read);
    // The kit allows the position's path length: the optical path copy set.
    bool cuvetteFits(int position);
    bool checkCuvetteFits(int position);
    void watchCuvette();
    void cuvetteChanged(std::uint32_t round, int position);
    void forgetKit();
    // The next start is no cuvette restart.
    void endRestart();
    void showReagentExpiredPopup();
    void showNoMatchingNumberPopup();
    void showRangeSelectionPopup();
    void showUnknownTestPopup();
    void startWaiting();
    void stopWaiting();
    void reportUserActivity();

    ResourcesPtr m_resources;
    resource::MethodEditSession m_methodSession;
    method::MFStepHandle<method::MF_Title> m_titleStep;
    method::MFStepHandle<method::MF_Sample> m_sampleStep;
    method::MFStepHandle<method::MF_TervalinPhotometric> m_tervalinPhotometricStep;
    method::MFStepHandle<method::MF_WavePath> m_wavePathStep;
    method::MFStepHandle<method::MF_Tervalin> m_tervalinStep;
    method::MFStepHandle<method::MF_TervalinDiff> m_tervalinDiffStep;
    method::MFStepHandle<method::MF_OpticalPath> m_opticalPathStep;
    method::MFStepHandle<method::MF_Report> m_reportStep;
    method::MFStepHandle<method::MF_Calculation> m_calculationStep;
    method::MFStepHandle<method::MF_Blank> m_blankStep;
    std::shared_ptr<ReaderWish> m_reader = std::make_shared<ReaderWish>();
    QString m_testFileName;
    QString m_lotText = QStringLiteral("None");
    std::uint32_t m_testNumber = 0;
    std::uint32_t m_keyedArticleNumber = 0;
    std::uint32_t m_expiryMonth = 0;
    std::uint32_t m_expiryYear = 0;
    bool m_noRapidMeasure = false;
    bool m_isCombined = false;
    bool m_keyboardShown = false;
    bool m_sameTestRescanned = false;
    QMap<QString, QString> m_rangeMatches;
    bool m_isRestart = false;
    // The cuvette restart is for a turn of the carousel: a zero it asks
    // for says why.
    bool m_holderTurned = false;
    bool m_shown = false;
    bool m_onStack = false;
    int m_pages = 0;
    bool m_released = false;
    // Counts the watches started, so that a report of an ended one is not taken.
    std::uint32_t m_cuvetteWatchRound = 0;
    int m_watchedPosition = -1;
    // The code whose lookup runs, so that a repeat is not looked up twice.
    QByteArray m_pendingCode;
    QByteArray m_lastCode;
    decfloat m_keyedValue;
    std::int32_t m_waitingPopup = -1;
    std::int32_t m_cuvettePopup = -1;
    CuvetteWatch m_cuvetteWatch;
    // A screen left while work ran goes once the answer has run.
    ScreenWorker m_worker{this, [this] { releaseOnceGone(); }};
};

} // namespace context
