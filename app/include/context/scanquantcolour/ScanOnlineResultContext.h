#pragma once
// The result of a scan ("ResultScreen.qml", scan branch): the spectrum with
// its peaks and valleys marked, the table of every point, and the table of
// the peaks, the valleys or both as the method's peak and valley step asks
// (its type is the page's peakValleyType). It shows what the online scan
// screen hands over and measures, stores and prints nothing.

#include "context/scanquantcolour/SpectrumResultContext.h"

namespace context {

class ScanOnlineResultContext : public SpectrumResultContext
{
    Q_OBJECT
    Q_PROPERTY(model::ListChartModel* listPeakAndValleyChart_model READ getListPeakAndValleyChart_model NOTIFY
                   listPeakAndValleyChart_modelChanged)
    Q_PROPERTY(bool isSingleResultVisible READ isSingleResultVisible CONSTANT)
    Q_PROPERTY(bool isSingleMeasurementVisible READ isSingleMeasurementVisible CONSTANT)

public:
    // points: the measured spectrum; worldPort: the online chart's visible
    // range; stopped: the run was stopped (the chart says so).
    ScanOnlineResultContext(hmi::ContextManager* manager, const resource::MethodEditSession& methodSession,
                            const Points& points, const qdchart::WorldPort& worldPort, const Points& peaks,
                            const Points& valleys, bool stopped);
    ~ScanOnlineResultContext() override;

    const Points& scanPoints() const { return m_scanPoints; }

    // The peak and valley labels of every chart count from 1 again.
    Q_INVOKABLE void resetPeakAndValleyCount();

public Q_SLOTS:
    model::ListChartModel* getListPeakAndValleyChart_model() const { return m_peakValleyModel; }
    bool isSingleResultVisible() const { return false; }
    bool isSingleMeasurementVisible() const { return false; }

Q_SIGNALS:
    void listPeakAndValleyChart_modelChanged();

private:
    void buildModels(const qdchart::WorldPort& worldPort, const Points& peaks, const Points& valleys);

    Points m_scanPoints;
    model::ListChartModel* m_peakValleyModel = nullptr;
};

} // namespace context
