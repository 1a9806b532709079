#pragma once
// The blank phase of an instrument performance test
// ("OnlinePerformanceBlankScreen.qml"). The method's blank step reports
// through the blank adaptor: the wavelengths and each blank value (status
// per wavelength, one large value or a list) or the blank spectrum's points
// (a cursor over the chart). The prompt, back, stop and home buttons become
// job messages; a complete blank is stored in the method's blank step for
// its cuvette position (the other positions' blanks are emptied); the end of
// the blank hands over to the screen shown after it, made in advance
// (makeAfterBlankScreen and showAfterBlankScreen, the one place that knows
// its class).
//
// Calling order of a creator: construct, setIsServiceMode, setLidCloseStatus,
// start the job and setJobId, then push the screen, or leave it off the
// stack while a stored blank is reused: it then pushes itself when the
// blank step ends (signal_closeMeasureWaiting).

#include "context/BlankWavelengthRows.h"
#include "context/UVContextBase.h"
#include "methods/MF_PerformanceTest.h"
#include "model/NormalListModel.h"

#include <QString>
#include <QVector>

#include <atomic>

namespace brelantismodel {
class VuvizChartModel;
}
namespace model {
class ChartModel;
}

namespace context {

class OnlineScreenPerformanceTestBlankContext : public UVContextBase
{
    Q_OBJECT
    Q_PROPERTY(QString pageTitle READ performanceTitle CONSTANT)
    Q_PROPERTY(QString yUnit READ getYUnit CONSTANT)
    Q_PROPERTY(QString nivoraTipText READ nivoraTipText CONSTANT)
    Q_PROPERTY(bool isServiceMode READ getIsServiceMode CONSTANT)
    Q_PROPERTY(bool isLamdaVisible READ isLamdaVisible CONSTANT)
    Q_PROPERTY(bool blankAnalysisDone READ blankAnalysisDone CONSTANT)
    Q_PROPERTY(bool isShowSamplePrompt READ isShowSamplePrompt CONSTANT)
    Q_PROPERTY(int columnNums READ columnNums CONSTANT)
    Q_PROPERTY(model::NormalListModel* listModel READ getListModel WRITE setListModel NOTIFY listModelChanged)
    Q_PROPERTY(model::ChartModel* chartModel READ getChartModel NOTIFY chartModelChanged)
    Q_PROPERTY(QString lamdaWavelengthValue READ lamdaWavelengthValue NOTIFY lamdaWavelengthValueChanged)
    Q_PROPERTY(QString waveLength1Value READ waveLength1Value NOTIFY waveLength1ValueChanged)
    Q_PROPERTY(QString waveLength2Value READ waveLength2Value NOTIFY waveLength2ValueChanged)
    Q_PROPERTY(QString waveLength3Value READ waveLength3Value NOTIFY waveLength3ValueChanged)
    Q_PROPERTY(QString waveLength4Value READ waveLength4Value NOTIFY waveLength4ValueChanged)
    Q_PROPERTY(QString waveLength5Value READ waveLength5Value NOTIFY waveLength5ValueChanged)
    Q_PROPERTY(QString lamda_Blank_Value READ lamda_Blank_Value WRITE setlamda_Blank_Value NOTIFY
                   lamda_Blank_ValueChanged)
    Q_PROPERTY(QString waveLength1_Blank_Value READ waveLength1_Blank_Value WRITE setWaveLength1_Blank_Value NOTIFY
                   waveLength1_Blank_ValueChanged)
    Q_PROPERTY(QString waveLength2_Blank_Value READ waveLength2_Blank_Value WRITE setWaveLength2_Blank_Value NOTIFY
                   waveLength2_Blank_ValueChanged)
    Q_PROPERTY(QString waveLength3_Blank_Value READ waveLength3_Blank_Value WRITE setWaveLength3_Blank_Value NOTIFY
                   waveLength3_Blank_ValueChanged)
    Q_PROPERTY(QString waveLength4_Blank_Value READ waveLength4_Blank_Value WRITE setWaveLength4_Blank_Value NOTIFY
                   waveLength4_Blank_ValueChanged)
    Q_PROPERTY(QString waveLength5_Blank_Value READ waveLength5_Blank_Value WRITE setWaveLength5_Blank_Value NOTIFY
                   waveLength5_Blank_ValueChanged)
    Q_PROPERTY(bool isSingleMeasurementVisible READ isSingleMeasurementVisible NOTIFY
                   isSingleMeasurementVisibleChanged)

public:
    // Without the method's lease, or without its wave-path or performance-test
    // step: no list, no chart and no screen after the blank.
    OnlineScreenPerformanceTestBlankContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    // Deletes the screen made for after the blank when it was never shown.
    ~OnlineScreenPerformanceTestBlankContext() override;

    void onContextPush() override;
    void onContextPop() override;
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;
    bool onlyBlankMeasure() const override { return m_onlyBlankMeasure; }
    bool isBackBtnVisible() const override { return m_isBackBtnVisible; }

    QString performanceTitle() const;
    UVContextBase* afterBlankScreen() const { return m_blankResultContext; }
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
    void setListModel(model::NormalListModel* model);
    bool isSingleMeasurementVisible() const;
    QString lamdaWavelengthValue() const { return m_table.lamdaWavelength(); }
    QString waveLength1Value() const { return m_table.wavelength(1); }
    QString waveLength2Value() const { return m_table.wavelength(2); }
    QString waveLength3Value() const { return m_table.wavelength(3); }
    QString waveLength4Value() const { return m_table.wavelength(4); }
    QString waveLength5Value() const { return m_table.wavelength(5); }
    QString lamda_Blank_Value() const { return m_table.lamdaStatus(); }
    QString waveLength1_Blank_Value() const { return m_table.status(1); }
    QString waveLength2_Blank_Value() const { return m_table.status(2); }
    QString waveLength3_Blank_Value() const { return m_table.status(3); }
    QString waveLength4_Blank_Value() const { return m_table.status(4); }
    QString waveLength5_Blank_Value() const { return m_table.status(5); }
    model::NormalListModel* getListModel() const { return m_listModel; }
    model::ChartModel* getChartModel() const;
    int columnNums() const;
    QString getYUnit() const { return QString(); }
    bool isLamdaVisible() const { return m_table.lamdaVisible(); }
    bool isShowSamplePrompt() const { return isShowPrompt() && m_isBlankAnalysisDone; }
    bool blankAnalysisDone() const { return m_isBlankAnalysisDone; }
    QString nivoraTipText() const;

    // Wavelengths in tenths of a nanometre, the correction wavelength first.
    void init_WaveLength_Value(QVector<int> vecWavelength);
    void setlamda_Blank_Value(QString value, QString gain = QString()) { valueArrived(0, value, gain); }
    void setWaveLength1_Blank_Value(QString value, QString gain = QString()) { valueArrived(1, value, gain); }
    void setWaveLength2_Blank_Value(QString value, QString gain = QString()) { valueArrived(2, value, gain); }
    void setWaveLength3_Blank_Value(QString value, QString gain = QString()) { valueArrived(3, value, gain); }
    void setWaveLength4_Blank_Value(QString value, QString gain = QString()) { valueArrived(4, value, gain); }
    void setWaveLength5_Blank_Value(QString value, QString gain = QString()) { valueArrived(5, value, gain); }
    void updateBlankValueOnGraph(QString wavelength, QString newblank, QString gain);
    void blank_analysis_done(bool bUserStop, bool bReMeasureBlank);
    void analysis_done(bool bUserStop);
    void setOnlyBlankMeasure(bool bOnlyBlank) { m_onlyBlankMeasure = bOnlyBlank; }
    void initOpticalPathSuccess(bool isInitSuccess);
    void beforeBlankOpticalPathRecheck(int cuvettepos) override;
    void beforeBlankOpticalPathChanged(int cuvettepos) override;

Q_SIGNALS:
    void lamdaWavelengthValueChanged();
    void waveLength1ValueChanged();
    void waveLength2ValueChanged();
    void waveLength3ValueChanged();
    void waveLength4ValueChanged();
    void waveLength5ValueChanged();
    void lamda_Blank_ValueChanged();
    void waveLength1_Blank_ValueChanged();
    void waveLength2_Blank_ValueChanged();
    void waveLength3_Blank_ValueChanged();
    void waveLength4_Blank_ValueChanged();
    void waveLength5_Blank_ValueChanged();
    void listModelChanged();
    void chartModelChanged();
    void isSingleMeasurementVisibleChanged();
    void goServiceHome();
    void signal_closeMeasureWaiting();

protected:
    void jobMessageNotDelivered(std::uint16_t messageId) override;

private:
    void valueArrived(int index, const QString& value, const QString& gain);
    void emitBlankValueChanged(int index);
    QString wavelengthText(int index, int tenths) const;
    void send(std::uint16_t messageId, const char* logLine = nullptr);
    // Checks the stored blank of the position and stores the verdict in the
    // method (not in service mode); true when it can be reused.
    bool recheckStoredBlank(int cuvettepos);
    void storeBlank();
    bool blankScreenOnStack() const;
    void markStoppedWavelength();
    void finishAnalysis(bool stopped);
    // The screen shown after the blank: made with this screen, it takes the
    // sample steps' reports; shown at the end of the blank, stopped or not.
    // False when there is none to show.
    UVContextBase* makeAfterBlankScreen();
    bool showAfterBlankScreen(bool stopped);

    model::NormalListModel* m_listModel = nullptr;
    brelantismodel::VuvizChartModel* m_chartModel = nullptr;
    BlankWavelengthRows m_table;
    UVContextBase* m_blankResultContext = nullptr;
    method::MFStepHandle<method::MF_PerformanceTest> m_performanceTestStep;
    decfloat m_minWavelength;
    decfloat m_maxWavelength;
    bool m_isFirstStart = true;
    bool m_isGoingHome = false;
    bool m_isBackBtnVisible = false;
    bool m_isBlankAnalysisDone = false;
    bool m_isBlankAnalysisEverDone = false;
    bool m_isBlankMeasurementStopped = false;
    std::atomic<bool> m_onlyBlankMeasure{false};
    int m_blankDoneCount = 0;
    // The end of the analysis is handled once (the step's report or an
    // undelivered message), after a short pause that lets the last reports in.
    bool m_analysisEnded = false;
    bool m_analysisPending = false;
};

} // namespace context
