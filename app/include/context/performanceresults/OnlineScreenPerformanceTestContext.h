#pragma once
// The online screen of the performance tests ("OnlinePerformanceScreen.qml"):
// the live chart, the reference values and the result tables of wavelength
// accuracy (6), photometric accuracy (7), noise (8), drift (10), baseline
// flatness (11), stray light (12) and the check standard (13). The values
// that the job reports are marked against the limits of the test's record;
// the verdict itself comes from the job. At the end of the analysis the
// screen pushes the performance-test result screen with copies of its
// tables, goes home, or returns to the service menu.
//
// Everything runs in the GUI thread except spectrumChart, which the report
// step calls from the job's thread: it reads the chart under its lock.

#include "brelantismodel/VuvizChartModel.h"
#include "context/photometric/OnlineScreenPhotometricContext.h"
#include "methods/MFStepHandle.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "model/NormalListModel.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class QTimer;

namespace context {

class OnlineScreenPerformanceTestContext : public OnlineScreenPhotometricContext
{
    Q_OBJECT
    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT)
    Q_PROPERTY(bool isServiceMode READ getIsServiceMode CONSTANT)
    Q_PROPERTY(model::ChartModel* chartmodel READ getChartModel NOTIFY modelChanged)
    Q_PROPERTY(model::NormalListModel* listAllDataChart_model READ getListAllDataChart_model NOTIFY
                   listAllDataChart_modelChanged)
    Q_PROPERTY(model::NormalListModel* overallStatusModel READ getOverallStatusModel NOTIFY
                   overallStatusModelChanged)
    Q_PROPERTY(QString yUnit READ getYUnit NOTIFY yUnitCHanged)
    Q_PROPERTY(QString resFootText READ resFootText CONSTANT)
    Q_PROPERTY(int nivoraMeasureTabIndex READ nivoraMeasureTabIndex CONSTANT)
    Q_PROPERTY(QString resultValue READ resultValue WRITE setResultValue NOTIFY resultValueChanged)
    Q_PROPERTY(QString statusValue READ statusValue WRITE setStatusValue NOTIFY statusValueChanged)
    Q_PROPERTY(QString limitValue READ limitValue CONSTANT)
    Q_PROPERTY(QString wavelength1DisplayValue READ wavelength1DisplayValue CONSTANT)
    Q_PROPERTY(QString wavelength2DisplayValue READ wavelength2DisplayValue CONSTANT)
    Q_PROPERTY(bool wavelength2DisplayValueVisible READ wavelength2DisplayValueVisible CONSTANT)
    Q_PROPERTY(QColor resultTextColor READ resultTextColor NOTIFY resultTextColorChanged)
    Q_PROPERTY(model::NormalListModel* referenceModel READ getReferenceModel CONSTANT)
    Q_PROPERTY(model::NormalListModel* resultModel READ getResultModel NOTIFY resultModelChanged)
    Q_PROPERTY(QString nivoraTipText READ nivoraTipText CONSTANT)

public:
    using TickSource = std::function<std::uint32_t()>;

    OnlineScreenPerformanceTestContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    ~OnlineScreenPerformanceTestContext() override;

    void onContextPush() override;
    void onContextPop() override;
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;
    // The report step's read of the chart (job thread); false without one.
    bool spectrumChart(qdchart::WorldPort& port, std::vector<qdchart::WorldPoint>& points) const override;

    QString pageTitle() const;
    // The blank result screen's wavelength rows, before the push.
    void initTable(const Rows& rows);
    void setBlankValues(const Rows& rows) override { initTable(rows); }
    // Noise and drift: the first reading's request starts now.
    void markMeasurementStart();
    qdchart::WorldPort getChartWorldPort() const;
    std::vector<std::pair<double, double>> getChartPoints() const;
    // The pause of the paced readings is over: the next one is asked for.
    void goOnNextMeasruement();
    // Tests pace the readings with their own clock.
    void setTickSource(TickSource tick) { m_tick = std::move(tick); }
    bool timerActive() const;
    int timerInterval() const;

    const Rows& listAllDataRows() const { return m_listAllDataRows; }
    const Rows& referenceRows() const { return m_referenceRows; }
    const Rows& overallStatusRows() const { return m_overallStatusRows; }
    const QVector<QString>& performanceTestResults() const { return m_performanceTestResults; }
    int recordMeasurementCountWhenStart() const { return m_record_measurementCountWhenStart; }
    bool stopPressed() const { return m_bStopPressed; }
    bool analysisEnded() const { return m_analysisEnded; }

    Q_INVOKABLE void startButtonEvent();
    Q_INVOKABLE void goHomeButtonEvent();
    Q_INVOKABLE void stopButtonEvent();

public Q_SLOTS:
    void init_WaveLength_Value(QVector<int> vecWavelength);
    void updateChart() {}
    void stop();
    void reset();
    void updateData(QString waveLength, QString value);
    void updateDataWithMeasurementCount(QString count, QString value) { updateData(count, value); }
    void setPeaks(QVector<QPointF> peaks) { m_peaks = std::move(peaks); }
    void goBackServiceHomeEvent();
    bool isSingleMeasurementVisible() const override
    {
        return m_nWaveLengthSlots == 2 && m_analysisType != 7;
    }
    void analysis_done(bool bUserStop) override;
    void measurement_done(TUInt8 measurementIndex) override;
    virtual void update_measure_count(int result_size);
    QString getYUnit() const;
    model::ChartModel* getChartModel() const { return m_chartModel; }
    QString resFootText() const { return m_resFootText; }
    model::NormalListModel* getListAllDataChart_model() const { return m_listAllDataChart_model; }
    model::NormalListModel* getReferenceModel() const { return m_referenceModel; }
    model::NormalListModel* getResultModel() const { return m_resultModel; }
    model::NormalListModel* getOverallStatusModel() const { return m_overallStatusModel; }
    int measurementCount() const { return m_measCount; }
    int nivoraMeasureTabIndex() const { return m_nivoraMeasureTabIndex; }
    QString resultValue() const { return m_resultValue; }
    QString statusValue() const { return m_statusValue; }
    QString limitValue() const;
    QString wavelength1DisplayValue() const { return m_wavelength1DisplayValue; }
    QString wavelength2DisplayValue() const { return m_wavelength2DisplayValue; }
    bool wavelength2DisplayValueVisible() const { return m_wavelength2DisplayValueVisible; }
    QColor resultTextColor() const { return m_resultTextColor; }
    QString nivoraTipText() const;
    void setResultValue(QString value) { m_resultValue = std::move(value); }
    void setStatusValue(QString value) { m_statusValue = std::move(value); }

    void setWaveLength1_A_Value(QString value);
    void setWaveLength2_A_Value(QString value) { setLaterValue(kAbsorbance, 2, value); }
    void setWaveLength3_A_Value(QString value) { setLaterValue(kAbsorbance, 3, value); }
    void setWaveLength4_A_Value(QString value) { setLaterValue(kAbsorbance, 4, value); }
    void setWaveLength5_A_Value(QString value) { setLaterValue(kAbsorbance, 5, value); }
    void setWaveLength1_T_Value(QString value);
    void setWaveLength2_T_Value(QString value) { setLaterValue(kTransmittance, 2, value); }
    void setWaveLength3_T_Value(QString value) { setLaterValue(kTransmittance, 3, value); }
    void setWaveLength4_T_Value(QString value) { setLaterValue(kTransmittance, 4, value); }
    void setWaveLength5_T_Value(QString value) { setLaterValue(kTransmittance, 5, value); }
    void setPerformanceTestResults(QVector<QString> results);
    void doUIResultOperation();

Q_SIGNALS:
    void yUnitCHanged();
    void listAllDataChart_modelChanged();
    void resultModelChanged();
    void overallStatusModelChanged();
    void resultValueChanged();
    void statusValueChanged();
    void resultTextColorChanged();
    void limitValueChanged();
    void goServiceHome();

private:
    bool isTest(int type) const { return m_analysisType == type; }
    bool pacedTest() const { return m_analysisType == 8 || m_analysisType == 10; }
    bool singleValueTest() const;
    QString getLimitValue() const;
    void buildReferenceRows(Rows& rows);
    void buildPhotometricLimits(std::vector<QString>& limits) const;
    void initNivoraRows();
    void updateMeasureData(Rows& rows);
    void refreshResults();
    void addChartPoint(const QString& value);
    void setLaterValue(Quantity quantity, int index, const QString& value);
    void valueReset();
    void markStop();
    // The check standard that was being measured shows the mark (stopped or
    // failed), the ones after it are still to come.
    void markNivoraStop(const QString& mark);
    void setYRange(double top, double bottom, double xMin, double xMax);
    void finishAnalysis(bool bUserStop) override;
    void pushResultScreen();
    void sendMeasurementStart();
    std::uint32_t now() const { return m_tick ? m_tick() : 0; }

    QVector<QString> m_performanceTestResults;
    int m_measCount = 0;
    int m_nivoraMeasureTabIndex = 1;
    int m_record_measurementCountWhenStart = 1;
    int m_record_measurementCountWhenStop = 0;
    int m_measureIntervalSec = 1;
    std::uint32_t m_measureStartTick = 0;
    QTimer* m_timer = nullptr;
    mutable std::mutex m_dataMutex;
    method::MFStepHandle<method::MF_PerformanceTest> m_performanceTestStep;
    int m_nYUnit = 0;
    QString m_resFootText;
    brelantismodel::VuvizChartModel* m_chartModel = nullptr;
    model::NormalListModel* m_listAllDataChart_model = nullptr;
    model::NormalListModel* m_referenceModel = nullptr;
    model::NormalListModel* m_resultModel = nullptr;
    model::NormalListModel* m_overallStatusModel = nullptr;
    Rows m_listAllDataRows;
    Rows m_referenceRows;
    Rows m_overallStatusRows;
    QVector<QPointF> m_peaks;
    std::vector<decfloat> m_wavelengthValues;
    std::vector<QString> m_limits;
    QString m_limitValue;
    QString m_resultValue;
    QString m_statusValue;
    QString m_wavelength1DisplayValue;
    QString m_wavelength2DisplayValue;
    QColor m_resultTextColor;
    bool m_wavelength2DisplayValueVisible = false;
    bool m_bStopPressed = false;
    bool m_popped = false;
    bool m_analysisEnded = false;
    TickSource m_tick;
};

} // namespace context
