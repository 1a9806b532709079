#pragma once
// Zooms the view's data sets with the mouse wheel, a two-finger pinch and a
// double click, pans them with a left-button drag, and resets them. Every
// zoom starts from the range each data set had when the view completed (its
// base port), so factors never compound. The tool's item coordinates are the
// view's pixels: it lies at the view's origin with the view's size. Before
// the chart is first drawn input changes nothing.

#include "hmi/chart/Tool.h"
#include "qdchart/DevicePrimitives.h"
#include "qdchart/WorldPort.h"

#include <QList>

namespace hmi::chart {

class DataSet;

// The zoom state of one data set; internal to the tool. Pixels are view
// pixels, truncated toward zero; the caller holds the model's chart lock and
// passes the plot area of the last drawing.
class DataSetZoomBlaber : public QObject
{
    Q_OBJECT
public:
    DataSetZoomBlaber(DataSet* dataSet, const qdchart::WorldPort& basePort, QObject* parent);

    void restore();
    // The visible span becomes the base span divided by the factor; 1.0 is
    // the base port.
    void zoom(const qdchart::ViewPort& view, double x, double y, double factor);
    void press(const qdchart::ViewPort& view, double x, double y);
    // Moves the range so that the pressed world point lies under the pixel.
    void pan(const qdchart::ViewPort& view, double x, double y);

    const qdchart::WorldPort& basePort() const { return m_basePort; }

private:
    qdchart::WorldPoint worldAt(const qdchart::ViewPort& view, double x, double y) const;
    qdchart::WorldPort* range() const;

    QPointer<DataSet> m_dataSet;
    qdchart::WorldPort m_basePort;
    qdchart::WorldPoint m_pressPoint;
};

class PinchZoomTool : public Tool
{
    Q_OBJECT
    Q_PROPERTY(double wheelFactor MEMBER m_wheelFactor)
    Q_PROPERTY(double zoomFactor READ zoomFactor WRITE setZoomFactor NOTIFY zoomFactorChanged)
    Q_PROPERTY(double zoomMax MEMBER m_zoomMax)
    Q_PROPERTY(double zoomMin MEMBER m_zoomMin)
public:
    explicit PinchZoomTool(QQuickItem* parent = nullptr);
    ~PinchZoomTool() override;

    double zoomFactor() const { return m_zoomFactor; }
    // Stores and signals a different value; changes no range.
    void setZoomFactor(double factor);

    // Every data set back to its base port; the factor becomes 1.0.
    Q_INVOKABLE void resetZoom();

    // One zoom state per data set of the view, in the view's order.
    void attach() override;
    // The factor rounded to tenths; beyond zoomMax or zoomMin the limit is
    // returned and no range changes, otherwise every data set zooms about
    // the pixel (x, y). The caller holds the model's chart lock.
    double applyZoom(const qdchart::ViewPort& view, double x, double y, double factor);

    int zoomStateCount() const { return m_zoomStates.size(); }

Q_SIGNALS:
    void zoomFactorChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    // Runs the action with the model's chart locked and the plot area of
    // its last drawing; does nothing without a view, a model or a drawing.
    template <typename Action> void withDrawnChart(Action action);

    double m_wheelFactor = 0.1;
    double m_zoomFactor = 1.0;
    double m_zoomMax = 5.0;
    double m_zoomMin = 0.5;
    bool m_pressed = false;
    QList<DataSetZoomBlaber*> m_zoomStates;
};

} // namespace hmi::chart
