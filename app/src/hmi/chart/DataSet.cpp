#include "hmi/chart/DataSet.h"

#include "ListProperty.h"
#include "hmi/chart/Axis.h"
#include "hmi/chart/ChartView.h"
#include "hmi/chart/WorldPort.h"
#include "qdchart/Chart.h"

namespace hmi::chart {

DataSet::DataSet(QObject* parent) : QObject(parent) {}

DataSet::~DataSet() = default;

void DataSet::setWorldport(WorldPort* port)
{
    m_worldport = port;
    if (port != nullptr)
        port->setParent(this);
}

ChartView* DataSet::view() const
{
    return qobject_cast<ChartView*>(parent());
}

void DataSet::attach(qdchart::Chart& chart)
{
    if (view() == nullptr)
        return;
    m_chartDataSet = chart.getDataSet(m_name.toStdString());
    if (m_worldport != nullptr) {
        m_chartDataSet->setWorldPort(m_worldport->worldport());
        connect(m_worldport, &WorldPort::worldportChanged, this, &DataSet::updateDataSet,
                Qt::UniqueConnection);
    }
    for (Axis* axis : qAsConst(m_axes))
        axis->attach(chart, m_chartDataSet);
}

void DataSet::updateDataSet()
{
    if (ChartView* v = view())
        v->updateChart();
}

QQmlListProperty<Axis> DataSet::axes()
{
    return makeListProperty<Axis, DataSet, &DataSet::adoptAxis>(this, &m_axes);
}

void DataSet::adoptAxis(Axis* axis)
{
    axis->setParent(this);
    m_axes.append(axis);
}

} // namespace hmi::chart
