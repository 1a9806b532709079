#include "hmi/chart/WorldPort.h"

namespace hmi::chart {

WorldPort::WorldPort(QObject* parent) : QObject(parent) {}

void WorldPort::setField(double& field, double value, void (WorldPort::*changed)())
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(this->*changed)();
}

void WorldPort::setLeft(double value)
{
    setField(m_port.xMin, value, &WorldPort::xBoundsChanged);
}

void WorldPort::setRight(double value)
{
    setField(m_port.xMax, value, &WorldPort::xBoundsChanged);
}

void WorldPort::setTop(double value)
{
    setField(m_port.yMax, value, &WorldPort::yBoundsChanged);
}

void WorldPort::setBottom(double value)
{
    setField(m_port.yMin, value, &WorldPort::yBoundsChanged);
}

void WorldPort::setXPadding(double value)
{
    setField(m_xPadding, value, &WorldPort::xPaddingChanged);
}

void WorldPort::setYPadding(double value)
{
    setField(m_yPadding, value, &WorldPort::yPaddingChanged);
}

void WorldPort::setXBounds(const QList<qreal>& bounds)
{
    if (bounds.size() != 2 || (m_port.xMin == bounds[0] && m_port.xMax == bounds[1]))
        return;
    m_port.setXBounds(bounds[0], bounds[1]);
    Q_EMIT xBoundsChanged();
}

void WorldPort::setYBounds(const QList<qreal>& bounds)
{
    if (bounds.size() != 2 || (m_port.yMin == bounds[0] && m_port.yMax == bounds[1]))
        return;
    m_port.setYBounds(bounds[0], bounds[1]);
    Q_EMIT yBoundsChanged();
}

qdchart::WorldPort WorldPort::worldport() const
{
    return qdchart::WorldPort{m_port.xMin - m_xPadding, m_port.yMin - m_yPadding, m_port.xMax + m_xPadding,
                              m_port.yMax + m_yPadding};
}

void WorldPort::setWorldPort(const qdchart::WorldPort& port)
{
    if (m_port == port)
        return;
    m_port = port;
    Q_EMIT worldportChanged();
}

} // namespace hmi::chart
