#include "hmi/chart/ChartView.h"

#include "ListProperty.h"
#include "hmi/chart/Caption.h"
#include "hmi/chart/DataSet.h"
#include "hmi/chart/Tool.h"
#include "qdchart/DevicePrimitivesQt.h"

#include <QGuiApplication>
#include <QPainter>

namespace hmi::chart {

ChartView::ChartView(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setFlag(ItemAcceptsInputMethod, true);
}

ChartView::~ChartView()
{
    if (m_model)
        m_model->unregisterView(this);
}

void ChartView::setCaption(Caption* caption)
{
    m_caption = caption;
    if (caption != nullptr)
        caption->setParent(this);
}

void ChartView::setModel(model::ChartModel* model)
{
    if (m_model == model)
        return;
    if (m_model)
        m_model->unregisterView(this);
    m_model = model;
    if (m_model)
        m_model->registerView(this);
    Q_EMIT modelChanged();
    if (m_completed)
        attachAll();
    update();
}

void ChartView::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged(name);
}

void ChartView::updateChart()
{
    update();
}

DataSet* ChartView::dataset(int index) const
{
    return m_dataSets.value(index, nullptr);
}

Tool* ChartView::tool(int index) const
{
    return m_tools.value(index, nullptr);
}

bool ChartView::getViewPort(qdchart::ViewPort& out) const
{
    if (!m_model)
        return false;
    return m_model->lockChart()->getViewPort(out);
}

qdchart::ViewPort ChartView::chartViewPort(qreal width, qreal height)
{
    return qdchart::ViewPort{10, 10, static_cast<int>(width - 25), static_cast<int>(height - 10)};
}

void ChartView::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    m_completed = true;
    attachAll();
}

void ChartView::attachAll()
{
    if (!m_model || m_attached)
        return;
    m_attached = true;
    {
        auto chart = m_model->lockChart();
        if (m_caption)
            m_caption->attach(*chart);
        for (DataSet* dataSet : qAsConst(m_dataSets))
            dataSet->attach(*chart);
    }
    // Tools lock the chart themselves.
    for (Tool* tool : qAsConst(m_tools))
        tool->attach();
}

void ChartView::paint(QPainter* painter)
{
    if (!m_model)
        return;
    painter->setBrush(Qt::NoBrush);
    QFont font = QGuiApplication::font();
    font.setPixelSize(16);
    painter->setFont(font);
    qdchart::DevicePrimitivesQt device(painter);
    auto chart = m_model->lockChart();
    chart->draw(chartViewPort(width(), height()), device);
}

QQmlListProperty<DataSet> ChartView::dataset()
{
    return makeListProperty<DataSet, ChartView, &ChartView::adoptDataSet>(this, &m_dataSets);
}

QQmlListProperty<Tool> ChartView::tools()
{
    return makeListProperty<Tool, ChartView, &ChartView::adoptTool>(this, &m_tools);
}

void ChartView::adoptDataSet(DataSet* dataSet)
{
    dataSet->setParent(this);
    connect(dataSet, &DataSet::datasetChanged, this, &ChartView::updateChart);
    m_dataSets.append(dataSet);
}

void ChartView::adoptTool(Tool* tool)
{
    tool->setView(this);
    tool->setParentItem(this);
    m_tools.append(tool);
}

} // namespace hmi::chart
