#pragma once
// The result of a quantification ("ResultScreen.qml", quantification
// branch). After a sample: the photometric data as the photometric result
// screen shows them and, on the results tab, the calculated results with
// their limit colours and arrows (one result large, several in a table).
// After a standard of the calibration curve: its absorbance, the data
// point's concentration and the mean of the absorbances measured for the
// point so far, with OK and Cancel leading back to the data-point page.
//
// A result text is "name,value,unit"; a text short of a field shows it
// empty. Everything is settled before the push; isUserStop may be set after.

#include "context/photometric/PhotometricResultContext.h"

#include <QColor>
#include <QStringList>
#include <QVector>

namespace context {

class QuantificationResultContext : public PhotometricResultContext
{
    Q_OBJECT
    Q_PROPERTY(model::NormalListModel* resModel READ resModel CONSTANT)
    Q_PROPERTY(QString resultNameText READ resultNameText CONSTANT)
    Q_PROPERTY(QString resultValueText READ resultValueText CONSTANT)
    Q_PROPERTY(QString resultUnitText READ resultUnitText CONSTANT)
    Q_PROPERTY(QColor resultTextColor READ resultTextColor CONSTANT)
    Q_PROPERTY(bool isSingleResultVisible READ isSingleResultVisible CONSTANT)
    Q_PROPERTY(int resultArrowIconVisible READ resultArrowIconVisible CONSTANT)
    Q_PROPERTY(bool curveParamMeasure READ curveParamMeasure CONSTANT)
    Q_PROPERTY(QString dataPointsConcentration READ dataPointsConcentration CONSTANT)
    Q_PROPERTY(QString curveResUnitValue READ curveResUnitValue CONSTANT)
    Q_PROPERTY(int dataPointsMeasCount READ dataPointsMeasCount CONSTANT)
    Q_PROPERTY(QString dataPointsMeasAbsorbances READ dataPointsMeasAbsorbances CONSTANT)
    Q_PROPERTY(bool curveParamMeasureOverwrite READ curveParamMeasureOverwrite CONSTANT)
    Q_PROPERTY(bool isUserStop READ isUserStop NOTIFY isUserStopChanged)

public:
    // curveParamMeasure: the run measured a standard of the curve.
    QuantificationResultContext(hmi::ContextManager* manager, const resource::MethodEditSession& methodSession,
                                const model::TextRows& rows, const QVector<QString>& results,
                                bool curveParamMeasure);
    ~QuantificationResultContext() override;

    // The rows of the results: name, value (with its limit arrow), unit and
    // the colour word "Green", "Red" or "Black".
    const model::TextRows& resultRows() const { return m_resultRows; }

    // Set by the creator before the push.
    void setDataPointsConcentration(const QString& concentration) { m_dataPointsConcentration = concentration; }
    void setDataPointAbsorbances(const QStringList& absorbances) { m_pointAbsorbances = absorbances; }
    void setCurveParamMeasureOverwrite(bool overwrite) { m_curveParamMeasureOverwrite = overwrite; }
    void setIsUserStop(bool stopped);
    // The absorbances measured for the data point before this one.
    const QStringList& pointAbsorbances() const { return m_pointAbsorbances; }

    // Pops the screen, then emits goBackDataPointParam.
    Q_INVOKABLE void resultScreenOkButtonEvent();
    // Pops the screen, then emits cancelBackDataPointParam with the earlier
    // absorbances.
    Q_INVOKABLE void resultScreenCancelButtonEvent();

public Q_SLOTS:
    model::NormalListModel* resModel() const { return m_resModel; }
    QString resultNameText() const { return firstResultCell(0); }
    QString resultValueText() const { return firstResultCell(1); }
    QString resultUnitText() const { return firstResultCell(2); }
    QColor resultTextColor() const { return m_resultTextColor; }
    bool isSingleResultVisible() const { return m_isSingleResultVisible; }
    // Of the single result against the first result's limits, whether or
    // not they are on: 1 not above the lower, 2 between, 3 not below the
    // upper; 0 for a table.
    int resultArrowIconVisible() const;
    bool curveParamMeasure() const override { return m_curveParamMeasure; }
    QString dataPointsConcentration() const { return m_dataPointsConcentration; }
    QString curveResUnitValue() const { return m_curveResUnitValue; }
    int dataPointsMeasCount() const { return m_pointAbsorbances.size(); }
    QString dataPointsMeasAbsorbances() const;
    bool curveParamMeasureOverwrite() const { return m_curveParamMeasureOverwrite; }
    bool isUserStop() const { return m_isUserStop; }

Q_SIGNALS:
    void goBackDataPointParam();
    void cancelBackDataPointParam(QStringList m_strPointAbsorbances);
    void isUserStopChanged();

private:
    struct Limits
    {
        bool on = false;
        decfloat lower;
        decfloat upper;
    };
    void buildResultRows(const QVector<QString>& results, int calculationType,
                         const std::vector<Limits>& limits);
    QString firstResultCell(std::size_t index) const;

    bool m_isSingleResultVisible = false;
    model::NormalListModel* m_resModel = nullptr;
    model::TextRows m_resultRows;
    QColor m_resultTextColor;
    QString m_dataPointsConcentration;
    QString m_curveResUnitValue;
    QStringList m_pointAbsorbances;
    bool m_curveParamMeasure = false;
    bool m_curveParamMeasureOverwrite = false;
    bool m_isUserStop = false;
    // The first result's limits, for the arrow icon.
    double m_firstLower = 0.0;
    double m_firstUpper = 0.0;
};

} // namespace context
