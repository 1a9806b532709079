#pragma once
// The zero (blank) screen of a coded test ("OnlineSpectroBlankScreen.qml"):
// the blank state of the correction wavelength λ and of the first measuring
// wavelength while the blank step measures. The coded-test measurement
// screen makes it, starts the job, hands it the job id and the run's flags
// (only the zero, a reagent or sample blank, the earlier blank values), and
// pushes it or leaves that to the screen.
//
// When the analysis ends a zero run stores the zero blank for the cuvette
// position and goes back; a test run shows the blank result screen made
// here in advance, which goes on to the coded-test online screen.

#include "context/measurement/BlankValuesScreen.h"

#include <QString>
#include <QVector>

#include <atomic>
#include <vector>

namespace context {

class SpectroBlankResultContext;

class OnlineScreenSpectroBlankContext : public BlankValuesScreen
{
    Q_OBJECT
    Q_PROPERTY(bool isSpectroMainStart READ isSpectroMainStart CONSTANT)

public:
    // Without the method's lease: no list and no blank result screen.
    OnlineScreenSpectroBlankContext(hmi::ContextManager* manager, resource::MethodEditSession session);
    // Deletes the blank result screen when it was never pushed.
    ~OnlineScreenSpectroBlankContext() override;

    void onContextPush() override;
    void onContextPop() override;
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

    bool onlyBlankMeasure() const override { return m_onlyBlankMeasure; }
    bool blankSRMeasure() const override { return m_blankSRMeasure; }
    void setOnlyBlankMeasure(bool bOnlyBlankMeasure) { m_onlyBlankMeasure = bOnlyBlankMeasure; }
    void setBlankSRMeasure(bool blankSRMeasure) { m_blankSRMeasure = blankSRMeasure; }
    void setSpectroMainStart(bool bSpectroMainStart) { m_spectroMainStart = bSpectroMainStart; }
    // The turbidity wavelength is not shown.
    void setLamdaMeasureNotShow(bool bLamdaMeasureNotShow);
    // The run's earlier blank values, handed on to the online screen.
    void setOnlineModelData(const std::vector<QString>& modelData) { m_onlineModelData = modelData; }
    // The online screen shows its prompt before the sample (set before the
    // analysis ends).
    void setShowSamplePrompt(bool show) { m_showSamplePrompt = show; }

    SpectroBlankResultContext* resultContext() const { return m_resultContext; }
    const model::TextRows& listRows() const { return m_table.rows(); }
    int blankAnalysisDoneCount() const { return m_blankAnalysisDoneCount; }
    bool stopRequested() const { return m_stopRequested; }

    Q_INVOKABLE void promptStartButtonEvent();
    Q_INVOKABLE void goHomeButtonEvent();
    Q_INVOKABLE void stopButtonEvent();
    Q_INVOKABLE void spectroBackBlankEvent();

public Q_SLOTS:
    bool isSpectroMainStart() const { return m_spectroMainStart; }
    // Wavelengths in tenths of a nanometre; 840.0 nm goes in front as the
    // correction wavelength when the list has none.
    void init_WaveLength_Value(QVector<int> vecWavelength);
    void analysis_done(bool bUserStop);
    // The zero failed: its end is told as such, not as a stop.
    void analysis_failed() { m_zeroFailed = true; }
    void updateBlankSRAbsorbanceEvent(QString wv, QString A, QString T, bool b = true)
    {
        Q_EMIT updateBlankSRAbsorbance(wv, A, T, b);
    }
    void goBackBlankSREvent();
    void spectroBlankClosedEvent();

Q_SIGNALS:
    void updateBlankSRAbsorbance(QString wv, QString A, QString T, bool b = true);
    void goBackBlankSR();
    void spectroBlankClosed();
    void signal_closeMeasureSpectroWaiting();
    void zeroBlankBack();

protected:
    void jobMessageNotDelivered(std::uint16_t messageId) override;

private:
    void finishAnalysis(bool bUserStop);
    // Home, an abort, a new code or back to the blank; true when one applied.
    bool leaveOnRequest();
    // The blank slot of the method's cuvette position.
    int zeroSlot() const;
    // Reads the zero blank saved for the cuvette position.
    void restoreSavedZero();
    void storeZeroBlank();
    void showStopped();
    void showResult(bool bUserStop);
    void sendStop();

    SpectroBlankResultContext* m_resultContext = nullptr;
    std::vector<QString> m_onlineModelData;
    model::TextRows m_savedZeroRows;
    // The time of each saved row's zero, in the rows' order.
    std::vector<std::string> m_savedZeroTimes;
    int m_blankAnalysisDoneCount = 0;
    bool m_stopRequested = false;
    bool m_zeroFailed = false;
    bool m_goHomeRequested = false;
    bool m_spectroBackRequested = false;
    bool m_spectroMainStart = false;
    bool m_showSamplePrompt = false;
    bool m_resultConnected = false;
    bool m_analysisPending = false;
    std::atomic<bool> m_onlyBlankMeasure{false};
    std::atomic<bool> m_blankSRMeasure{false};
};

} // namespace context
