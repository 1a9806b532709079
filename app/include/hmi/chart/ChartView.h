#pragma once
// The QML item that paints a model's chart into its area. QML gives it its
// model, the data sets it binds to the model's chart (with their world ports
// and axes), a caption and input tools; at completion each of them adds its
// part to the chart, once. Without a model the view draws and adds nothing;
// a model bound after completion completes it then.

#include "model/ChartModel.h"
#include "qdchart/DevicePrimitives.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickPaintedItem>

namespace hmi::chart {

class Caption;
class DataSet;
class Tool;

class ChartView : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(hmi::chart::Caption* caption READ caption WRITE setCaption)
    Q_PROPERTY(QQmlListProperty<hmi::chart::DataSet> dataset READ dataset)
    Q_PROPERTY(QQmlListProperty<hmi::chart::Tool> tools READ tools)
    Q_PROPERTY(model::ChartModel* model READ model WRITE setModel NOTIFY modelChanged)
public:
    explicit ChartView(QQuickItem* parent = nullptr);
    ~ChartView() override;

    Caption* caption() const { return m_caption; }
    // The caption becomes a child of the view; one set before stays.
    void setCaption(Caption* caption);
    model::ChartModel* model() const { return m_model; }
    // Moves the view's registration to the new model.
    void setModel(model::ChartModel* model);

    QQmlListProperty<DataSet> dataset();
    QQmlListProperty<Tool> tools();
    // Null when the index is not below the count.
    DataSet* dataset(int index) const;
    int datasetCount() const { return m_dataSets.size(); }
    Tool* tool(int index) const;
    int toolCount() const { return m_tools.size(); }

    // The plot area of the model chart's last drawing; false before it
    // (and without a model).
    bool getViewPort(qdchart::ViewPort& out) const;

    // The plot's view port inside an item of this size: 10 pixels in from
    // the left, top and bottom and 25 from the right.
    static qdchart::ViewPort chartViewPort(qreal width, qreal height);

    void paint(QPainter* painter) override;

public Q_SLOTS:
    QString name() const { return m_name; }
    void setName(const QString& name);
    // Repaints the whole item.
    void updateChart();

Q_SIGNALS:
    void nameChanged(const QString& name);
    void modelChanged();

protected:
    void componentComplete() override;

private:
    void attachAll();

    void adoptDataSet(DataSet* dataSet);
    void adoptTool(Tool* tool);

    QPointer<model::ChartModel> m_model;
    QList<DataSet*> m_dataSets;
    QList<Tool*> m_tools;
    Caption* m_caption = nullptr;
    QString m_name;
    bool m_completed = false;
    bool m_attached = false;
};

} // namespace hmi::chart
