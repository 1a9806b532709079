#pragma once
// Axes that QML describes for a data set. At completion each becomes a scale
// with tick labels and a set of grid lines in the model's chart; the labels
// come from fixed ticks or from the format tick rule over the data set's
// range at that moment. The axis keeps no link to what it created.

#include "qdchart/AbstractScale.h"

#include <QColor>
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

// A hook that replaces the grid lines an axis would make.
class Grid : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void build() = 0;
};

class Tick : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label MEMBER m_label)
    Q_PROPERTY(double value MEMBER m_value)
public:
    using QObject::QObject;
    QString label() const { return m_label; }
    double value() const { return m_value; }

private:
    QString m_label;
    double m_value = 0.0;
};

class Ticks : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<hmi::chart::Tick> ticks READ ticks)
public:
    using QObject::QObject;

    // Appending only adds; the tick keeps its QML parent.
    QQmlListProperty<Tick> ticks();
    // A fresh list: one label per tick, in list order.
    std::shared_ptr<qdchart::StringLabels> labels() const;

private:
    void adoptTick(Tick* tick) { m_ticks.append(tick); }

    QList<Tick*> m_ticks;
};

class Axis : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Position position MEMBER m_position)
    Q_PROPERTY(QString unit MEMBER m_unit)
    Q_PROPERTY(QColor color MEMBER m_color)
    Q_PROPERTY(hmi::chart::Ticks* ticks MEMBER m_ticks)
    Q_PROPERTY(hmi::chart::Grid* grid MEMBER m_grid)
public:
    // A fixed underlying type: QML may store any number here.
    enum Position : int
    {
        Left,
        Top,
        Right,
        Bottom
    };
    Q_ENUM(Position)

    using QObject::QObject;

    // Once, when the view completes, with the model's chart locked. A
    // position outside 0 to 3 counts as Bottom; an unset colour as black.
    void attach(qdchart::Chart& chart, const std::shared_ptr<qdchart::DataSet>& dataSet);

    // Object ids of the grid lines an axis puts into its data set.
    static constexpr int kHorizontalGridId = 1;
    static constexpr int kVerticalGridId = 2;

private:
    Position m_position = Left;
    QString m_unit;
    QColor m_color;
    Ticks* m_ticks = nullptr;
    Grid* m_grid = nullptr;
};

} // namespace hmi::chart
