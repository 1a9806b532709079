#pragma once
// The screen of the blank (reference) measurement before the samples of a
// method ("OnlineBlankScreen.qml"). The method's blank step reports through
// the blank adaptor: the wavelengths, each blank value, the blank curve of a
// scan, the cuvette checks before the blank and the end of the blank and of
// the analysis. The screen shows one row per wavelength ("---", then Done or
// Stop) or the blank curve, stores a complete new blank in the method's
// blank step, drives the job with job messages from its prompt, stop, back
// and home buttons, and when the analysis ends shows the blank result
// screen it made in advance, goes home, or returns to the calibration pages
// of its creator. When a complete blank sends the job on to the sample,
// the blank result screen and its sample screen come at once: the sample's
// page is the next one shown, not this page while the blank step ends.
//
// Calling order of a creator: construct, start the job and setJobId, set the
// run's flags (setisBlankRestart, the calibration values), then push the
// screen or leave it off the stack with a waiting popup closed by
// signal_closeMeasureWaiting: the screen pushes itself when a blank must be
// measured or a completed blank asks for the sample. The flags steps read
// are published before the job starts.

#include "context/measurement/BlankValuesScreen.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

namespace context {

class BlankResultContext;

class OnlineScreenBlankContext : public BlankValuesScreen
{
    Q_OBJECT
    Q_PROPERTY(bool curveParamMeasure READ curveParamMeasure CONSTANT)
    Q_PROPERTY(bool blankAnalysisDone READ blankAnalysisDone CONSTANT)
    Q_PROPERTY(bool isShowSamplePrompt READ isShowSamplePrompt CONSTANT)

public:
    // Without the method's lease: no list, no chart, no blank result screen.
    OnlineScreenBlankContext(hmi::ContextManager* manager, const resource::MethodEditSession& session);
    // Deletes the blank result screen (and its sample screen) when it was
    // never pushed.
    ~OnlineScreenBlankContext() override;

    void onContextPush() override;
    void onContextPop() override;
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

    // The step seam's flags.
    bool onlyBlankMeasure() const override { return m_bOnlyBlankMeasure; }
    bool curveParamMeasure() const override { return m_bCurveParamMeasure; }
    bool isBlankRestart() const override { return m_bBlankRestart; }

    // The prompt's back button; on a blank restart it follows the blank
    // record (shown when the stored blank may be reused).
    bool isBackBtnVisible() const override;

    BlankResultContext* blankResultContext() const { return m_blankResultContext; }
    const model::TextRows& blankRows() const { return m_table.rows(); }
    const model::TextRows& blankData() const { return m_table.values(); }
    int waveLengthSlots() const { return m_table.slotCount(); }
    bool goHomePending() const { return m_bGoHome; }
    int blankDoneCount() const { return m_nBlankDoneCount; }

    Q_INVOKABLE void promptStartButtonEvent();
    Q_INVOKABLE void goHomeButtonEvent();
    Q_INVOKABLE void stopButtonEvent();
    Q_INVOKABLE void blankBackButtonEvent();
    Q_INVOKABLE bool getIsBlankMeasurementStopped() const
    {
        return m_isBlankMeasurementStopped && !m_blankFailed;
    }
    Q_INVOKABLE bool getIsMeasurementFailed() const { return m_blankFailed; }

public Q_SLOTS:
    bool isShowSamplePrompt() const { return isShowPrompt() && m_bBlankAnalysisDone; }
    bool blankAnalysisDone() const { return m_bBlankAnalysisDone; }

    // Wavelengths in tenths of a nanometre, the correction wavelength first.
    void init_WaveLength_Value(QVector<int> vecWavelength, bool isBeforeMeas = false);
    void blank_analysis_done(bool bUserStop, bool bReMeasureBlank);
    void analysis_done(bool bUserStop);
    // The blank failed: its end is told as such, not as a stop.
    void analysis_failed() { m_blankFailed = true; }
    void sampleidInput_ok();
    void goDataPointsListEvent(bool isBackClicked = false);
    void goDataPointParamEvent();
    void cancelDataPointParamEvent();
    void setOnlyBlankMeasure(bool bOnlyBlank) { m_bOnlyBlankMeasure = bOnlyBlank; }
    void setCurveParamMeasure(bool bCurveParam) { m_bCurveParamMeasure = bCurveParam; }
    void setDataPointsConcentration(QString concentration) { m_dataPointsConcentration = std::move(concentration); }
    void setDataPointAbsorbances(QStringList absorbances) { m_strPointAbsorbances = std::move(absorbances); }
    void setCurveParamMeasureOverwrite(bool cureMeasOverwrite) { m_bCurveParamMeasureOverwrite = cureMeasOverwrite; }
    void setisBlankRestart(bool isBlankRestart);
    void beforeBlankOpticalPathRecheck(int cuvettepos) override;
    void beforeBlankOpticalPathChanged(int cuvettepos) override;

Q_SIGNALS:
    void goBackDataPointsList(bool isBackClicked = false);
    void goBackDataPointParam();
    void cancelBackDataPointParam(QStringList m_strPointAbsorbances);
    void updateCurveAbsorbance(QString wv, QString A, QString T);

protected:
    void jobMessageNotDelivered(std::uint16_t messageId) override;

private:
    void bringOnScreen();
    // Checks the stored blank of the position against the method's factors
    // and stores the verdict in the method; true when it can be reused.
    bool recheckStoredBlank(int cuvettepos);
    void storeBlank(bool bReMeasureBlank);
    bool blankComplete() const;
    // The row the blank ended at says how: stopped, or failed.
    void markInterruptedBlank(const QString& how);
    void connectResultScreen(bool onlyBlankRun);
    // Hands the blank rows and the run's values to the blank result screen.
    void fillResultScreen(bool stopped);
    // The blank is complete and the job goes on with the sample: the blank
    // result screen and the sample screen above it are pushed now. Not for
    // an only-blank run nor a sample id entered per sample.
    void showSampleScreen();
    void finishAnalysis(bool stopped);
    void send(std::uint16_t messageId, const char* name);
    int sampleIdType() const;

    BlankResultContext* m_blankResultContext = nullptr;
    QString m_dataPointsConcentration;
    QStringList m_strPointAbsorbances;
    bool m_bFirstPrompt = true;
    bool m_bGoHome = false;
    // Also written by isBackBtnVisible on a blank restart.
    mutable bool m_bBackBtnVisible = false;
    bool m_bBlankAnalysisDone = false;
    bool m_bSampleStage = false;
    std::atomic<bool> m_bOnlyBlankMeasure{false};
    std::atomic<bool> m_bCurveParamMeasure{false};
    bool m_bBackToDataPointsList = false;
    bool m_bBackToDataPointParam = false;
    bool m_bCurveParamMeasureOverwrite = false;
    bool m_isBlankMeasurementStopped = false;
    bool m_blankFailed = false;
    std::atomic<bool> m_bBlankRestart{false};
    int m_nBlankDoneCount = 0;
    // The analysis end has been handled (by the step's report or an
    // undelivered message).
    bool m_analysisEnded = false;
    bool m_analysisPending = false;
    // The sample screen was pushed before the analysis end.
    bool m_sampleShown = false;
};

} // namespace context
