#pragma once
// The online screen of a spectral scan ("OnlineScreen.qml", analysis type
// 2): the spectrum drawn point by point, every point listed in the data
// table, the peak/valley tab and the peaks and valleys the scan step finds.
// At the end of the analysis it hands the chart's points and range, the
// peaks and the valleys to the scan result screen and pushes it. The colour
// and performance-test online screens derive from it.
//
// Without the method's lease or its scan step the models exist but stay
// empty: no header, no points, no y unit.

#include "context/photometric/OnlineScreenPhotometricContext.h"
#include "qdchart/WorldPort.h"

#include <QMap>
#include <QString>

#include <utility>
#include <vector>

namespace brelantismodel {
class VuvizChartModel;
}
namespace model {
class ChartModel;
}

namespace context {

class OnlineScreenScanContext : public OnlineScreenPhotometricContext
{
    Q_OBJECT
    Q_PROPERTY(model::ChartModel* chartmodel READ getChartModel NOTIFY modelChanged)
    Q_PROPERTY(model::NormalListModel* listAllDataChart_model READ getListAllDataChart_model NOTIFY
                   listAllDataChart_modelChanged)
    Q_PROPERTY(model::NormalListModel* listPeakAndValleyChart_model READ getListPeakAndValleyChart_model
                   NOTIFY listPeakAndValleyChart_modelChanged)
    Q_PROPERTY(QString yUnit READ getYUnit NOTIFY yUnitCHanged)
    Q_PROPERTY(QString resFootText READ resFootText CONSTANT)

public:
    using Points = std::vector<std::pair<double, double>>;

    OnlineScreenScanContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    ~OnlineScreenScanContext() override;

    // The points, peaks and valleys of the scan adaptor, and the end.
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

    int unitValue() const { return m_UnitValue; }
    const Points& peaks() const { return m_peaks; }
    const Points& valleys() const { return m_valleys; }
    brelantismodel::VuvizChartModel* chart() const { return m_chartModel; }
    // Points received, plotted or not.
    std::size_t pointCount() const { return m_pointCount; }

Q_SIGNALS:
    void yUnitCHanged();
    void listAllDataChart_modelChanged();
    void listPeakAndValleyChart_modelChanged();

public Q_SLOTS:
    void updateChart() {}
    // Nothing replays on this chart: both only clear it.
    void stop() {}
    void reset();
    // One point: plotted when both texts are numbers, listed as received.
    void updateData(QString waveLength, QString value);
    void setPeaksValleys(QMap<double, double> peaks, QMap<double, double> valleys);
    QString getYUnit() const;
    model::ChartModel* getChartModel() const;
    QString resFootText() const { return m_resFootText; }
    model::NormalListModel* getListAllDataChart_model() const { return m_listAllDataChart_model; }
    model::NormalListModel* getListPeakAndValleyChart_model() const { return m_listPeakAndValleyChart_model; }

protected:
    // The performance-test screen's page.
    OnlineScreenScanContext(const QString& qmlPage, hmi::ContextManager* manager,
                            resource::MethodEditSession methodSession);
    // The spectrum connections of the scan, colour and performance-test
    // adaptors.
    void connectSpectrum(CContext& adaptor);
    void finishAnalysis(bool stopped) override;
    // The chart's points as the result screens take them.
    std::vector<qdchart::WorldPoint> shownPoints() const;
    qdchart::WorldPort chartWorldPort() const;

    int m_UnitValue = 0;
    QString m_resFootText;
    brelantismodel::VuvizChartModel* m_chartModel = nullptr;
    model::NormalListModel* m_listAllDataChart_model = nullptr;
    model::NormalListModel* m_listPeakAndValleyChart_model = nullptr;
    Points m_peaks;
    Points m_valleys;

private:
    void loadScan();
    // The y range of the unit as the chart's default and its world port.
    void applyRange();

    std::size_t m_pointCount = 0;
};

} // namespace context
