#pragma once
// The online screen of a quantification ("OnlineScreen.qml", analysis type
// 3): the photometric readings of its base, then the concentrations the
// quantification step computes from a formula or a calibration curve, as
// one result or as a list. Measuring a standard of the curve it shows the
// standard's concentration, its earlier absorbances and their mean; a
// standard measured to its end hands its absorbance back (updateCurveAbsorbance).
// OK and Cancel of the result screen travel down the chain: each screen pops
// itself and relays them.
//
// A result entry is "name,value,unit". Without the method's lease or one of
// its steps the screen prepares no result view: empty texts, no list.

#include "context/photometric/OnlineScreenPhotometricContext.h"

#include <QColor>
#include <QStringList>
#include <QVector>

#include <atomic>

namespace context {

class OnlineScreenQuantificationContext : public OnlineScreenPhotometricContext
{
    Q_OBJECT
    Q_PROPERTY(QColor resultTextColor READ resultTextColor CONSTANT)
    Q_PROPERTY(QString resultNameText READ resultNameText CONSTANT)
    Q_PROPERTY(QString resultValueText READ resultValueText CONSTANT)
    Q_PROPERTY(QString resultUnitText READ resultUnitText CONSTANT)
    Q_PROPERTY(bool curveParamMeasure READ curveParamMeasure CONSTANT)
    Q_PROPERTY(QString dataPointsConcentration READ dataPointsConcentration CONSTANT)
    Q_PROPERTY(QString curveResUnitValue READ curveResUnitValue CONSTANT)
    Q_PROPERTY(int dataPointsMeasCount READ dataPointsMeasCount CONSTANT)
    Q_PROPERTY(QString dataPointsMeasAbsorbances READ dataPointsMeasAbsorbances CONSTANT)
    Q_PROPERTY(bool isSingleResultVisible READ isSingleResultVisible CONSTANT)
    Q_PROPERTY(bool curveParamMeasureOverwrite READ curveParamMeasureOverwrite CONSTANT)
    Q_PROPERTY(bool isUserStop READ isUserStop CONSTANT)

public:
    OnlineScreenQuantificationContext(hmi::ContextManager* manager,
                                      resource::MethodEditSession methodSession);
    ~OnlineScreenQuantificationContext() override;

    // The values and the step's results.
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

    const QStringList& dataPointAbsorbances() const { return m_pointAbsorbances; }
    const QVector<QString>& quantificationResults() const { return m_quantificationResults; }

    // Stop: latches the user stop while a job runs, then the base's stop.
    Q_INVOKABLE void stopButtonEvent();

Q_SIGNALS:
    void goBackDataPointParam();
    void cancelBackDataPointParam(QStringList m_strPointAbsorbances);
    void updateCurveAbsorbance(QString wv, QString A, QString T);

public Q_SLOTS:
    void goDataPointParamEvent();
    void cancelDataPointParamEvent();
    bool isSingleMeasurementVisible() const override;
    bool isSingleResultVisible() const { return m_bSingleResultVisible; }
    QColor resultTextColor() const { return QColor(Qt::black); }
    QString resultNameText() const { return singleResultField(0); }
    QString resultValueText() const { return singleResultField(1); }
    QString resultUnitText() const { return singleResultField(2); }
    bool isUserStop() const { return m_isUserStop; }
    QString dataPointsConcentration() const { return m_dataPointsConcentration; }
    QString curveResUnitValue() const { return m_curveResUnitValue; }
    int dataPointsMeasCount() const { return m_pointAbsorbances.size(); }
    QString dataPointsMeasAbsorbances() const;
    bool curveParamMeasure() const override { return m_bCurveParamMeasure; }
    bool curveParamMeasureOverwrite() const { return m_bCurveParamMeasureOverwrite; }
    void setCurveParamMeasure(bool bCurveParam) { m_bCurveParamMeasure = bCurveParam; }
    void setDataPointsConcentration(QString concentration) { m_dataPointsConcentration = concentration; }
    void setDataPointAbsorbances(QStringList absorbances) { m_pointAbsorbances = absorbances; }
    // Single view: the first entry; list: one row per entry.
    void setQuantifcationResults(QVector<QString> results);
    void setCurveParamMeasureOverwrite(bool cureMeasOverwrite)
    {
        m_bCurveParamMeasureOverwrite = cureMeasOverwrite;
    }

protected:
    void finishAnalysis(bool stopped) override;

private:
    struct ResultNames
    {
        int calculationType = 0;
        // Name and unit of each formula result, or of the curve's one.
        std::vector<std::pair<QString, QString>> results;
    };
    // The calculation type and the result names of the method; false
    // without its lease or one of the steps.
    bool readResultNames(ResultNames& names);
    void prepareResultView();
    // Field k of the first single-result row; empty when it lacks one.
    QString singleResultField(std::size_t k) const;
    void openResultScreen(bool standard);

    QVector<QString> m_quantificationResults;
    std::vector<std::vector<QString>> m_singleResultRows;
    QString m_dataPointsConcentration;
    QString m_curveResUnitValue;
    QStringList m_pointAbsorbances;
    // Read by the steps' thread.
    std::atomic<bool> m_bCurveParamMeasure{false};
    bool m_bSingleResultVisible = false;
    bool m_bCurveParamMeasureOverwrite = false;
    bool m_isUserStop = false;
};

} // namespace context
