#pragma once
// The live chart of the online measurement screens: a line through the
// points shown so far, in the chart's data set "Analog". A screen appends
// measured points one by one (updateData), shows a vertical blank cursor at
// a wavelength (updateBlankValueOnGraph), or hands over a prepared curve that
// the model's drawing thread replays ten points per 50 ms.
//
// Threads: the slots and the owner operations run on the GUI thread; the
// replay runs on the model's own thread. The shown points and the world port
// change only under lockChart(), under which the views draw. Signals from the
// drawing thread reach the views and other receivers queued.

#include "brelantismodel/ChartXYPlotRenderer.h"
#include "core/future.h"
#include "core/runnable.h"
#include "core/thread.h"
#include "model/ChartModel.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace brelantismodel {

class VuvizChartModel : public model::ChartModel, public core::runnable
{
    Q_OBJECT
public:
    static constexpr int kCurveId = 11;
    static constexpr double kDefaultYMaximum = 0.7;
    static constexpr double kDefaultYMinimum = -0.2;

    // A black line, 3 pixels wide with thickLine, else 2; automatic scales at
    // the bottom and, with tick labels only when yLabels is set, at the left.
    VuvizChartModel(QObject* parent, bool thickLine, bool yLabels);
    // Stops a running replay and waits for its thread.
    ~VuvizChartModel() override;

    // The drawing thread's body: world port x 100 to 1200, y -1 to 1, then
    // ten source points after every 50 ms wait for the stop signal, from the
    // replay index on; the y range grows to whole units. At the end of the
    // source points it repaints and emits finishUpdateChart. Returns 0.
    int32_t run() override;

    // Owner operations (GUI thread) --------------------------------------------

    // The curve to replay, from its first point. False, nothing changed,
    // while a replay runs.
    bool setSourcePoints(std::vector<qdchart::WorldPoint> points);
    // Starts the drawing thread with a fresh stop signal; false while a
    // replay runs or when the thread cannot start.
    bool startReplay();
    // Sets the stop signal of a running replay and waits for its thread.
    void stopReplay();
    bool replayRunning() const { return m_busy.load() > 0; }
    // Empties the shown points, restores the y range from the defaults,
    // rewinds the replay and repaints.
    void resetChart();
    void setDefaultYBounds(double minimum, double maximum);
    // Appends (wavelength, value) as updateData does, the y range growing to
    // the value plus the margin given.
    void appendPoint(const QString& waveLength, const QString& value, double margin);
    // The decimals of the x axis labels (1 unless set).
    void setXDecimals(int decimals);
    int xDecimals();

    // What the renderer draws now.
    std::vector<qdchart::WorldPoint> shownPoints();
    qdchart::WorldPort worldPort();
    double yMaximum() const { return m_yMaximum; }
    double yMinimum() const { return m_yMinimum; }

Q_SIGNALS:
    void updateYHighBounds(double value);
    void finishUpdateChart();

public Q_SLOTS:
    // Appends (wavelength, value); a text that is no finite number counts as
    // 0. The y range only grows, to the value plus a margin of 0.2 for unit 1
    // (absorbance), 20 for unit 2 (transmission) and none for other units.
    void updateData(const QString& waveLength, const QString& value, int unitValue);
    // The only shown points become (wavelength, -1) and (wavelength, 1).
    void updateBlankValueOnGraph(const QString& wavelength);
    // A new thin blue line over no points.
    void resetArrayTemp();
    // Empties the shown points; the views keep the old picture until the next
    // repaint.
    void reset_blank_cursor_in_chart();

private:
    void setRenderer(int width, int colour);

    std::shared_ptr<qdchart::DataSet> m_dataSet;
    std::vector<qdchart::WorldPoint> m_sourcePoints;
    std::vector<qdchart::WorldPoint> m_shownPoints;
    core::future<bool> m_stop;
    // Above 0 from startReplay() until run() returns.
    std::atomic<std::int32_t> m_busy{0};
    core::thread m_thread;
    // The next source point to show.
    std::atomic<std::int32_t> m_replayIndex{0};
    double m_yMaximum = kDefaultYMaximum;
    double m_yMinimum = kDefaultYMinimum;
    double m_defaultYMaximum = kDefaultYMaximum;
    double m_defaultYMinimum = kDefaultYMinimum;
};

} // namespace brelantismodel
