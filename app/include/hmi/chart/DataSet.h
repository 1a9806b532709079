#pragma once
// Binds a chart view to the data set of its name in the view's model chart,
// gives it the range of its world port and carries the axes drawn for it.

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include <memory>

namespace qdchart {
class Chart;
class DataSet;
} // namespace qdchart

namespace hmi::chart {

class Axis;
class ChartView;
class WorldPort;

class DataSet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(hmi::chart::WorldPort* worldport READ worldport WRITE setWorldport)
    Q_PROPERTY(QQmlListProperty<hmi::chart::Axis> axes READ axes)
public:
    explicit DataSet(QObject* parent = nullptr);
    ~DataSet() override;

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    WorldPort* worldport() const { return m_worldport; }
    // The port becomes a child of the data set.
    void setWorldport(WorldPort* port);
    QQmlListProperty<Axis> axes();

    // The view this data set was appended to; null otherwise.
    ChartView* view() const;
    // Once, when the view completes, with the model's chart locked: takes
    // the chart's data set of this name (made when missing), gives it the
    // padded range of the world port, and attaches the axes.
    void attach(qdchart::Chart& chart);
    // Empty until attached.
    const std::shared_ptr<qdchart::DataSet>& chartDataSet() const { return m_chartDataSet; }

Q_SIGNALS:
    void datasetChanged();

public Q_SLOTS:
    // Repaints the view.
    void updateDataSet();

private:
    void adoptAxis(Axis* axis);

    QList<Axis*> m_axes;
    WorldPort* m_worldport = nullptr;
    std::shared_ptr<qdchart::DataSet> m_chartDataSet;
    QString m_name;
};

} // namespace hmi::chart
