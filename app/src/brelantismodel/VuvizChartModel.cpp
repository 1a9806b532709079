#include "brelantismodel/VuvizChartModel.h"

#include "brelantischart/SolidPen.h"
#include "qdchart/AutoScale.h"

#include <cmath>

namespace brelantismodel {

namespace {

constexpr const char* kDataSetName = "Analog";
constexpr const char* kLabelFormat = "{:.1F}";
constexpr std::uint32_t kReplayWaitMs = 50;
constexpr int kReplayPointsPerWait = 10;

double numberOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace

VuvizChartModel::VuvizChartModel(QObject* parent, bool thickLine, bool yLabels)
    : model::ChartModel(parent), core::runnable("noname")
{
    {
        auto chart = lockChart();
        m_dataSet = chart->getDataSet(kDataSetName);
    }
    setRenderer(thickLine ? 3 : 2, qdchart::kBlack);
    auto chart = lockChart();
    chart->addScale(std::make_shared<qdchart::AutoScale>(m_dataSet, qdchart::kSideBottom, true, true, false,
                                                         kLabelFormat));
    chart->addScale(std::make_shared<qdchart::AutoScale>(m_dataSet, qdchart::kSideLeft, yLabels, true, false,
                                                         kLabelFormat));
}

VuvizChartModel::~VuvizChartModel()
{
    stopReplay();
}

void VuvizChartModel::setRenderer(int width, int colour)
{
    auto chart = lockChart();
    m_dataSet->setChartObject(kCurveId, std::make_unique<ChartXYPlotRenderer>(
                                            &m_shownPoints, brelantischart::solidPen(width, colour)));
}

int32_t VuvizChartModel::run()
{
    {
        auto chart = lockChart();
        m_dataSet->setWorldPort(qdchart::WorldPort{100.0, -1.0, 1200.0, 1.0});
    }
    double yMaximum = 1.0;
    double yMinimum = -1.0;
    for (;;) {
        bool stopped = false;
        if (m_stop.get(stopped, kReplayWaitMs)) {
            --m_busy;
            return 0;
        }
        for (int k = 0; k < kReplayPointsPerWait; ++k) {
            const std::int32_t index = m_replayIndex.load();
            if (index < 0 || static_cast<std::size_t>(index) >= m_sourcePoints.size()) {
                Q_EMIT signalUpdateView();
                Q_EMIT finishUpdateChart();
                --m_busy;
                return 0;
            }
            const qdchart::WorldPoint point = m_sourcePoints[static_cast<std::size_t>(index)];
            m_replayIndex = index + 1;
            auto chart = lockChart();
            m_shownPoints.push_back(point);
            if (point.y > yMaximum) {
                yMaximum = std::ceil(point.y);
                m_dataSet->worldPort().setYBounds(yMinimum, yMaximum);
            }
            if (point.y < yMinimum) {
                yMinimum = std::floor(point.y);
                m_dataSet->worldPort().setYBounds(yMinimum, yMaximum);
            }
        }
        Q_EMIT signalUpdateView();
    }
}

bool VuvizChartModel::setSourcePoints(std::vector<qdchart::WorldPoint> points)
{
    if (replayRunning())
        return false;
    m_sourcePoints = std::move(points);
    m_replayIndex = 0;
    return true;
}

bool VuvizChartModel::startReplay()
{
    if (replayRunning())
        return false;
    // A finished replay leaves its thread to be joined.
    m_thread.join();
    m_stop = core::future<bool>();
    ++m_busy;
    if (!m_thread.start(this)) {
        --m_busy;
        return false;
    }
    return true;
}

void VuvizChartModel::stopReplay()
{
    if (replayRunning())
        m_stop.set(true);
    m_thread.join();
}

void VuvizChartModel::resetChart()
{
    m_yMaximum = m_defaultYMaximum;
    m_yMinimum = m_defaultYMinimum;
    m_replayIndex = 0;
    {
        auto chart = lockChart();
        m_shownPoints.clear();
        m_dataSet->worldPort().setYBounds(m_yMinimum, m_yMaximum);
    }
    Q_EMIT signalUpdateView();
}

void VuvizChartModel::setDefaultYBounds(double minimum, double maximum)
{
    m_defaultYMinimum = minimum;
    m_defaultYMaximum = maximum;
}

void VuvizChartModel::setXDecimals(int decimals)
{
    {
        auto chart = lockChart();
        chart->bottomDecimals = decimals;
    }
    Q_EMIT signalUpdateView();
}

int VuvizChartModel::xDecimals()
{
    auto chart = lockChart();
    return chart->bottomDecimals;
}

std::vector<qdchart::WorldPoint> VuvizChartModel::shownPoints()
{
    auto chart = lockChart();
    return m_shownPoints;
}

qdchart::WorldPort VuvizChartModel::worldPort()
{
    auto chart = lockChart();
    return m_dataSet->worldPort();
}

void VuvizChartModel::updateData(const QString& waveLength, const QString& value, int unitValue)
{
    appendPoint(waveLength, value, unitValue == 1 ? 0.2 : unitValue == 2 ? 20.0 : 0.0);
}

void VuvizChartModel::appendPoint(const QString& waveLength, const QString& value, double margin)
{
    const qdchart::WorldPoint point{numberOf(waveLength), numberOf(value)};
    if (!(m_yMaximum > point.y))
        m_yMaximum = point.y + margin;
    if (!(m_yMinimum < point.y))
        m_yMinimum = point.y - margin;
    {
        auto chart = lockChart();
        m_shownPoints.push_back(point);
        m_dataSet->worldPort().setYBounds(m_yMinimum, m_yMaximum);
    }
    Q_EMIT signalUpdateView();
}

void VuvizChartModel::updateBlankValueOnGraph(const QString& wavelength)
{
    const double x = numberOf(wavelength);
    {
        auto chart = lockChart();
        m_shownPoints = {{x, -1.0}, {x, 1.0}};
    }
    Q_EMIT signalUpdateView();
}

void VuvizChartModel::resetArrayTemp()
{
    setRenderer(1, qdchart::kBlue);
    {
        auto chart = lockChart();
        m_shownPoints.clear();
    }
    Q_EMIT signalUpdateView();
}

void VuvizChartModel::reset_blank_cursor_in_chart()
{
    auto chart = lockChart();
    m_shownPoints.clear();
}

} // namespace brelantismodel
