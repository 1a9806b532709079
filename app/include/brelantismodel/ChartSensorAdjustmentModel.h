#pragma once
// The calibration graph of a quantification method: the standards (A, c) as
// blue dots and the fitted curve c(A) as a black line, with the formula and
// r² texts shown beside it. Lives and is updated on the GUI thread; the chart
// and the curve points change under lockChart().

#include "brelantismodel/ChartXYPlotRenderer.h"
#include "model/ChartModel.h"

#include <QString>

#include <memory>
#include <vector>

namespace brelantismodel {

class ChartSensorAdjustmentModel : public model::ChartModel
{
    Q_OBJECT
public:
    using Points = std::vector<qdchart::WorldPoint>;

    static constexpr int kCurveId = 9;
    static constexpr int kStandardsId = 11;
    enum CurveType : int
    {
        kLinear = 0,
        kQuadratic = 1,
        kCubic = 2,
    };

    explicit ChartSensorAdjustmentModel(QObject* parent = nullptr);
    ~ChartSensorAdjustmentModel() override;

    // An empty curve, no standards, automatic scales at the bottom and left.
    void initChart();

    // Fits the curve of the type to the standards (x absorbance, y
    // concentration; forceZero: the straight line through zero), samples it
    // at 200 steps across the standards' absorbances and writes the formula
    // ("c(A) = 1.000E+01A+0.000") and r² (four decimals). Standards all at one
    // absorbance under the straight line give "A = 0.500", r² "NaN" and a
    // vertical line over their concentrations. A fit that fails (a coefficient
    // that is not finite, one absorbance under a parabola or cubic) draws no
    // curve and gives an empty formula and r² "NaN"; an unknown type draws no
    // curve and leaves both texts. Then the world port: the standards'
    // absorbances widened by a fifth of their magnitudes (to at least 0.003),
    // concentrations of standards and curve likewise. No standards: nothing.
    void updateCalibrationCurve(const Points& standards, QString& formulaText, QString& r2Text, int curveType,
                                bool forceZero);

    // The y title "C(A)", with a unit other than it as "C(A)/ [unit]"; yTitle
    // receives what is shown. Replaces every text label of the chart.
    void setAxisTitles(const QString& xTitle, QString& yTitle);

    // Widens the stored extremes to the points (x outward to 4 decimals, y to
    // 3) and makes them the world port.
    void fitRangeToPoints(const Points& points);

    Points curvePoints();
    qdchart::WorldPort worldPort();
    double xMaximum() const { return m_xMaximum; }
    double xMinimum() const { return m_xMinimum; }
    double yMaximum() const { return m_yMaximum; }
    double yMinimum() const { return m_yMinimum; }

private:
    std::shared_ptr<qdchart::DataSet> m_dataSet;
    Points m_curvePoints;
    double m_xMaximum = -3.0;
    double m_xMinimum = 3.0;
    double m_yMaximum = 0.0;
    double m_yMinimum = 1000000.0;
    QString m_yTitle = QStringLiteral("C(A)");
};

} // namespace brelantismodel
