#include "hmi/chart/PinchZoomTool.h"

#include "hmi/chart/ChartView.h"
#include "hmi/chart/DataSet.h"
#include "qdchart/DataSet.h"

#include <QLineF>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cmath>

namespace hmi::chart {

namespace {

qdchart::PixelPoint pixel(double x, double y)
{
    return qdchart::PixelPoint{qdchart::toPixelInt(x), qdchart::toPixelInt(y)};
}

} // namespace

DataSetZoomBlaber::DataSetZoomBlaber(DataSet* dataSet, const qdchart::WorldPort& basePort, QObject* parent)
    : QObject(parent), m_dataSet(dataSet), m_basePort(basePort)
{
}

qdchart::WorldPort* DataSetZoomBlaber::range() const
{
    if (!m_dataSet || !m_dataSet->chartDataSet())
        return nullptr;
    return &m_dataSet->chartDataSet()->worldPort();
}

qdchart::WorldPoint DataSetZoomBlaber::worldAt(const qdchart::ViewPort& view, double x, double y) const
{
    return qdchart::toWorld(*range(), view, pixel(x, y));
}

void DataSetZoomBlaber::restore()
{
    if (qdchart::WorldPort* port = range())
        *port = m_basePort;
}

void DataSetZoomBlaber::zoom(const qdchart::ViewPort& view, double x, double y, double factor)
{
    qdchart::WorldPort* port = range();
    if (port == nullptr)
        return;
    if (factor == 1.0) {
        *port = m_basePort;
        return;
    }
    // The world point under the pixel keeps the place it has in the base port.
    const qdchart::WorldPoint w = worldAt(view, x, y);
    const qdchart::WorldPort& b = m_basePort;
    port->xMin = w.x - (w.x - b.xMin) / factor;
    port->yMin = w.y - (w.y - b.yMin) / factor;
    port->xMax = port->xMin + (b.xMax - b.xMin) / factor;
    port->yMax = port->yMin + (b.yMax - b.yMin) / factor;
}

void DataSetZoomBlaber::press(const qdchart::ViewPort& view, double x, double y)
{
    if (range() != nullptr)
        m_pressPoint = worldAt(view, x, y);
}

void DataSetZoomBlaber::pan(const qdchart::ViewPort& view, double x, double y)
{
    qdchart::WorldPort* port = range();
    if (port == nullptr)
        return;
    const qdchart::WorldPoint w = worldAt(view, x, y);
    const double dx = m_pressPoint.x - w.x;
    const double dy = m_pressPoint.y - w.y;
    port->xMin += dx;
    port->xMax += dx;
    port->yMin += dy;
    port->yMax += dy;
}

PinchZoomTool::PinchZoomTool(QQuickItem* parent) : Tool(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    setFlag(ItemAcceptsInputMethod, true);
}

PinchZoomTool::~PinchZoomTool() = default;

void PinchZoomTool::setZoomFactor(double factor)
{
    if (m_zoomFactor == factor)
        return;
    m_zoomFactor = factor;
    Q_EMIT zoomFactorChanged();
}

template <typename Action> void PinchZoomTool::withDrawnChart(Action action)
{
    ChartView* chartView = view();
    if (chartView == nullptr || chartView->model() == nullptr)
        return;
    {
        auto chart = chartView->model()->lockChart();
        qdchart::ViewPort plot;
        // Before the first drawing there is no plot area to map pixels with.
        if (!chart->getViewPort(plot) || plot.right == plot.left || plot.bottom == plot.top)
            return;
        action(plot);
    }
    chartView->updateChart();
}

void PinchZoomTool::attach()
{
    ChartView* chartView = view();
    if (chartView == nullptr || chartView->model() == nullptr)
        return;
    auto chart = chartView->model()->lockChart();
    for (int i = 0; i < chartView->datasetCount(); ++i) {
        DataSet* dataSet = chartView->dataset(i);
        if (!dataSet->chartDataSet())
            continue;
        m_zoomStates.append(new DataSetZoomBlaber(dataSet, dataSet->chartDataSet()->worldPort(), this));
    }
}

void PinchZoomTool::resetZoom()
{
    ChartView* chartView = view();
    if (chartView != nullptr && chartView->model() != nullptr) {
        {
            auto chart = chartView->model()->lockChart();
            for (DataSetZoomBlaber* state : qAsConst(m_zoomStates))
                state->restore();
        }
        chartView->updateChart();
    }
    setZoomFactor(1.0);
}

double PinchZoomTool::applyZoom(const qdchart::ViewPort& plot, double x, double y, double factor)
{
    const double r = std::round(factor * 10.0) / 10.0;
    if (r > m_zoomMax)
        return m_zoomMax;
    if (r < m_zoomMin)
        return m_zoomMin;
    for (DataSetZoomBlaber* state : qAsConst(m_zoomStates))
        state->zoom(plot, x, y, r);
    return r;
}

void PinchZoomTool::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    withDrawnChart([&](const qdchart::ViewPort& plot) {
        for (DataSetZoomBlaber* state : qAsConst(m_zoomStates))
            state->press(plot, p.x(), p.y());
    });
    m_pressed = true;
    event->accept();
}

void PinchZoomTool::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = event->localPos().toPoint();
    withDrawnChart([&](const qdchart::ViewPort& plot) {
        for (DataSetZoomBlaber* state : qAsConst(m_zoomStates))
            state->pan(plot, p.x(), p.y());
    });
}

void PinchZoomTool::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    event->accept();
}

void PinchZoomTool::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    withDrawnChart([&](const qdchart::ViewPort& plot) { setZoomFactor(applyZoom(plot, p.x(), p.y(), 1.0)); });
    event->accept();
}

void PinchZoomTool::wheelEvent(QWheelEvent* event)
{
    const QPoint p = event->position().toPoint();
    const double factor =
        event->angleDelta().y() > 0 ? m_zoomFactor + m_wheelFactor : m_zoomFactor - m_wheelFactor;
    withDrawnChart(
        [&](const qdchart::ViewPort& plot) { setZoomFactor(applyZoom(plot, p.x(), p.y(), factor)); });
    event->accept();
}

void PinchZoomTool::touchEvent(QTouchEvent* event)
{
    event->accept();
    const QEvent::Type type = event->type();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd)
        return;
    const QList<QTouchEvent::TouchPoint>& points = event->touchPoints();
    if (points.size() != 2)
        return;
    const QTouchEvent::TouchPoint& first = points.first();
    const QTouchEvent::TouchPoint& last = points.last();
    const double startDistance = QLineF(first.startPos(), last.startPos()).length();
    // Fingers that started on one spot give no ratio to zoom by.
    if (!(startDistance > 0.0))
        return;
    const double factor = QLineF(first.pos(), last.pos()).length() / startDistance * m_zoomFactor;
    // The pinch zooms about the point between where the fingers started.
    const QPoint anchor = ((first.startPos() + last.startPos()) / 2.0).toPoint();
    const bool lifted = event->touchPointStates() & Qt::TouchPointReleased;
    withDrawnChart([&](const qdchart::ViewPort& plot) {
        const double result = applyZoom(plot, anchor.x(), anchor.y(), factor);
        if (lifted)
            setZoomFactor(result);
    });
}

} // namespace hmi::chart
