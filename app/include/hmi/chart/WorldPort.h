#pragma once
// The visible range that QML gives a chart data set: left, bottom, right and
// top in data units, and a padding added on both sides of each axis. The
// range reaches the chart once, when the view completes; later changes only
// repaint.

#include "qdchart/WorldPort.h"

#include <QList>
#include <QObject>

namespace hmi::chart {

class WorldPort : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double left READ left WRITE setLeft NOTIFY xBoundsChanged)
    Q_PROPERTY(double right READ right WRITE setRight NOTIFY xBoundsChanged)
    Q_PROPERTY(double top READ top WRITE setTop NOTIFY yBoundsChanged)
    Q_PROPERTY(double bottom READ bottom WRITE setBottom NOTIFY yBoundsChanged)
    Q_PROPERTY(QList<qreal> xBounds READ xBounds WRITE setXBounds NOTIFY xBoundsChanged)
    Q_PROPERTY(QList<qreal> yBounds READ yBounds WRITE setYBounds NOTIFY yBoundsChanged)
    Q_PROPERTY(double xPadding READ xPadding WRITE setXPadding NOTIFY xPaddingChanged)
    Q_PROPERTY(double yPadding READ yPadding WRITE setYPadding NOTIFY yPaddingChanged)
    Q_PROPERTY(qdchart::WorldPort worldport READ worldport WRITE setWorldPort NOTIFY worldportChanged)
public:
    explicit WorldPort(QObject* parent = nullptr);

    double left() const { return m_port.xMin; }
    double right() const { return m_port.xMax; }
    double top() const { return m_port.yMax; }
    double bottom() const { return m_port.yMin; }
    double xPadding() const { return m_xPadding; }
    double yPadding() const { return m_yPadding; }
    // Each setter stores and signals only a value that differs.
    void setLeft(double value);
    void setRight(double value);
    void setTop(double value);
    void setBottom(double value);
    void setXPadding(double value);
    void setYPadding(double value);

    // [left, right] and [bottom, top]; a list without exactly two entries is
    // ignored.
    QList<qreal> xBounds() const { return {m_port.xMin, m_port.xMax}; }
    QList<qreal> yBounds() const { return {m_port.yMin, m_port.yMax}; }
    void setXBounds(const QList<qreal>& bounds);
    void setYBounds(const QList<qreal>& bounds);

    // The padded port: {left - xPadding, bottom - yPadding, right + xPadding,
    // top + yPadding}.
    qdchart::WorldPort worldport() const;
    // Takes all four bounds when any differs; the paddings stay.
    void setWorldPort(const qdchart::WorldPort& port);

Q_SIGNALS:
    void xBoundsChanged();
    void yBoundsChanged();
    void xPaddingChanged();
    void yPaddingChanged();
    void worldportChanged();

private:
    void setField(double& field, double value, void (WorldPort::*changed)());

    qdchart::WorldPort m_port;
    double m_xPadding = 0.0;
    double m_yPadding = 0.0;
};

} // namespace hmi::chart
