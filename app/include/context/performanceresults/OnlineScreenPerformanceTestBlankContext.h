#pragma once
// The blank phase of an instrument performance test
// ("OnlinePerformanceBlankScreen.qml"). The method's blank step reports
// through the blank adaptor: the wavelengths and each blank value (status
// per wavelength, one large value or a list) or the blank spectrum's points
// (a cursor over the chart). The prompt, back, stop and home buttons become
// job messages; a complete blank is stored in the method's blank step for
// its cuvette position (the other positions' blanks are emptied); the end of
// the blank hands over to the blank result screen, made in advance, which
// leads on to the test's online screen (or stays on view after a stop).
//
// Calling order of a creator: construct, setIsServiceMode, setLidCloseStatus,
// start the job and setJobId, then push the screen, or leave it off the
// stack while a stored blank is reused: it then pushes itself when the
// blank step ends (signal_closeMeasureWaiting).

#include "context/measurement/BlankValuesScreen.h"
#include "methods/steps/MF_PerformanceTest.h"

#include <QString>
#include <QVector>

#include <atomic>

namespace context {

class BlankPerformanceTestResultContext;

class OnlineScreenPerformanceTestBlankContext : public BlankValuesScreen
{
    Q_OBJECT
    Q_PROPERTY(QString pageTitle READ performanceTitle CONSTANT)
    Q_PROPERTY(QString nivoraTipText READ nivoraTipText CONSTANT)
    Q_PROPERTY(bool isServiceMode READ getIsServiceMode CONSTANT)
    Q_PROPERTY(bool blankAnalysisDone READ blankAnalysisDone CONSTANT)
    Q_PROPERTY(bool isShowSamplePrompt READ isShowSamplePrompt CONSTANT)
public:
    // Without the method's lease, or without its wave-path or performance-test
    // step: no list, no chart and no screen after the blank.
    OnlineScreenPerformanceTestBlankContext(hmi::ContextManager* manager,
                                            resource::MethodEditSession methodSession);
    // Deletes the screen made for after the blank when it was never shown.
    ~OnlineScreenPerformanceTestBlankContext() override;

    void onContextPush() override;
    void onContextPop() override;
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;
    bool onlyBlankMeasure() const override { return m_onlyBlankMeasure; }
    bool isBackBtnVisible() const override { return m_isBackBtnVisible; }

    QString performanceTitle() const;
    // Photometric accuracy always lists its wavelengths. Not a slot of its
    // own: the pages read the base's property of that name.
    bool isSingleMeasurementVisible() const override;
    BlankPerformanceTestResultContext* afterBlankScreen() const { return m_blankResultContext; }
    const model::TextRows& listRows() const { return m_table.rows(); }
    const model::TextRows& measuredRows() const { return m_table.values(); }
    int rowCount() const { return m_table.slotCount(); }
    bool goingHome() const { return m_isGoingHome; }
    int blankDoneCount() const { return m_blankDoneCount; }
    // The end of the analysis has come (it is handled after a short pause).
    bool analysisEnded() const { return m_analysisEnded || m_analysisPending; }

    Q_INVOKABLE void promptStartButtonEvent();
    Q_INVOKABLE void goHomeButtonEvent();
    Q_INVOKABLE void stopButtonEvent();
    Q_INVOKABLE void blankBackButtonEvent();
    Q_INVOKABLE bool getIsBlankMeasurementStopped() const { return m_isBlankMeasurementStopped; }

public Q_SLOTS:
    void goHomeEvent();
    void goBackServiceHomeEvent();
    void restartEvent(bool isCuvetteRestart = false);
    bool isShowSamplePrompt() const { return isShowPrompt() && m_isBlankAnalysisDone; }
    bool blankAnalysisDone() const { return m_isBlankAnalysisDone; }
    QString nivoraTipText() const;

    // Wavelengths in tenths of a nanometre, the correction wavelength first.
    void init_WaveLength_Value(QVector<int> vecWavelength);
    void blank_analysis_done(bool bUserStop, bool bReMeasureBlank);
    void analysis_done(bool bUserStop);
    // The blank failed (its answer refused, its error told): its end is
    // told as such, not as a stop.
    void analysis_failed() { m_blankFailed = true; }
    void setOnlyBlankMeasure(bool bOnlyBlank) { m_onlyBlankMeasure = bOnlyBlank; }
    void initOpticalPathSuccess(bool isInitSuccess);
    void beforeBlankOpticalPathRecheck(int cuvettepos) override;
    void beforeBlankOpticalPathChanged(int cuvettepos) override;

Q_SIGNALS:
    void goServiceHome();

protected:
    void jobMessageNotDelivered(std::uint16_t messageId) override;

private:
    QString wavelengthText(int index, int tenths) const;
    void send(std::uint16_t messageId, const char* logLine = nullptr);
    // Checks the stored blank of the position and stores the verdict in the
    // method (not in service mode); true when it can be reused.
    bool recheckStoredBlank(int cuvettepos);
    void storeBlank();
    // The row where the blank ended says how: stopped, or failed.
    void markStoppedWavelength();
    void finishAnalysis(bool stopped);
    // The blank result screen: made with this screen, its online screen
    // takes the sample steps' reports; shown at the end of the blank, stopped
    // or not. False when there is none to show.
    BlankPerformanceTestResultContext* makeAfterBlankScreen();
    bool showAfterBlankScreen(bool stopped);

    BlankPerformanceTestResultContext* m_blankResultContext = nullptr;
    method::MFStepHandle<method::MF_PerformanceTest> m_performanceTestStep;
    bool m_isFirstStart = true;
    bool m_isGoingHome = false;
    bool m_isBackBtnVisible = false;
    bool m_isBlankAnalysisDone = false;
    bool m_isBlankAnalysisEverDone = false;
    bool m_isBlankMeasurementStopped = false;
    bool m_blankFailed = false;
    std::atomic<bool> m_onlyBlankMeasure{false};
    int m_blankDoneCount = 0;
    // The end of the analysis is handled once (the step's report or an
    // undelivered message), after a short pause that lets the last reports in.
    bool m_analysisEnded = false;
    bool m_analysisPending = false;
};

} // namespace context
