#pragma once
// What the result screens of a spectrum share (scan and spectral colour):
// the chart of the measured curve with its peaks and valleys, the list of
// every point, the y unit and the stop or failed note over the chart. Everything is
// settled in the constructor of the screen, before the push; a screen
// without its method's lease or steps shows empty models, never null ones.

#include "brelantismodel/VuvizChartModel_Result.h"
#include "context/shared/UVContextResultBase.h"
#include "model/ListChartModel.h"

#include <QSortFilterProxyModel>
#include <QString>

#include <vector>

namespace context {

class SpectrumResultContext : public UVContextResultBase
{
    Q_OBJECT
    Q_PROPERTY(bool isStartBtnVisible READ isStartBtnVisible CONSTANT)
    Q_PROPERTY(model::ChartModel* chartmodel READ getModel NOTIFY modelChanged)
    Q_PROPERTY(model::ListChartModel* listAllDataChart_model READ getListAllDataChart_model NOTIFY
                   listAllDataChart_modelChanged)
    Q_PROPERTY(QSortFilterProxyModel* sortedModel READ getSortedModel NOTIFY sortedModelChanged)
    Q_PROPERTY(QString yUnit READ getYUnit NOTIFY yUnitCHanged)

public:
    using Points = std::vector<qdchart::WorldPoint>;

    // stopped: the run ended by a stop; the chart says so.
    SpectrumResultContext(hmi::ContextManager* manager, const resource::MethodEditSession& methodSession,
                          bool stopped);
    ~SpectrumResultContext() override;

    bool isHomeBtnVisible() const override { return true; }
    // 1 absorbance, 2 transmittance; 0 when no step was read.
    int unit() const { return m_unit; }
    brelantismodel::VuvizChartModel_Result* chartModel() const { return m_chartModel; }

    Q_INVOKABLE void goHomeButtonEvent() { Q_EMIT goHome(); }
    Q_INVOKABLE bool getIsBlankMeasurementStopped() const { return m_stopped; }
    // The measurement failed (its error told): the chart says so instead.
    void setMeasurementFailed(bool failed) { m_failed = failed; }
    Q_INVOKABLE bool getIsMeasurementFailed() const { return m_failed; }

public Q_SLOTS:
    model::ChartModel* getModel() const { return m_chartModel; }
    model::ListChartModel* getListAllDataChart_model() const { return m_allDataModel; }
    // Never made: null.
    QSortFilterProxyModel* getSortedModel() const { return nullptr; }
    // The translated "A" for absorbance, "%T" for transmittance; else empty.
    QString getYUnit() const;
    bool isStartBtnVisible() const { return true; }
    // Lays the chart out over the world port and draws it.
    void setupChart(const qdchart::WorldPort& worldPort);

Q_SIGNALS:
    void modelChanged();
    void listAllDataChart_modelChanged();
    void sortedModelChanged();
    void yUnitCHanged();

protected:
    // The chart of the curve and its marks (a child of the screen), drawn
    // over the world port.
    void buildChart(const Points& curve, const Points& peaks, const Points& valleys,
                    const qdchart::WorldPort& worldPort);
    // The list of every point from its groups (a child of the screen).
    static std::vector<QPointF> toListPoints(const Points& points);

    int m_unit = 0;
    brelantismodel::VuvizChartModel_Result* m_chartModel = nullptr;
    model::ListChartModel* m_allDataModel = nullptr;

private:
    bool m_stopped = false;
    bool m_failed = false;
};

} // namespace context
