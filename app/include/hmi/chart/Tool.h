#pragma once
// Input tools: child items of a chart view that turn input into changes of
// the visible range of the view's data sets.

#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace hmi::chart {

class ChartView;

class Tool : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name)
public:
    explicit Tool(QQuickItem* parent = nullptr);

    // The view whose tools list holds the tool; null before.
    ChartView* view() const { return m_view; }
    void setView(ChartView* view) { m_view = view; }
    // Once, when the view completes, after its data sets are bound.
    virtual void attach() = 0;

private:
    QString m_name;
    QPointer<ChartView> m_view;
};

// A tool that does nothing; every event goes to the items below.
class SelectTool : public Tool
{
    Q_OBJECT
public:
    using Tool::Tool;
    void attach() override {}
};

} // namespace hmi::chart
