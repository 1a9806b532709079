#pragma once
// The model behind every QML chart view: one qdchart::Chart that screen code
// fills and views paint. Any thread may change the chart, but only through
// lockChart(), which holds the model's lock; the views paint under the same
// lock. Emitting signalUpdateView() from any thread repaints every view
// connected to the model, in the view's thread.

#include "qdchart/Chart.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <mutex>
#include <vector>

class QQuickPaintedItem;

namespace model {

class ChartModel : public QObject
{
    Q_OBJECT
public:
    explicit ChartModel(QObject* parent = nullptr);
    ~ChartModel() override;

    // The chart with the model's lock held for the accessor's lifetime. Not
    // re-entrant: one accessor at a time per thread. Hold it briefly; the GUI
    // thread waits for it when it paints.
    class LockedChart
    {
    public:
        qdchart::Chart* operator->() const { return &m_chart; }
        qdchart::Chart& operator*() const { return m_chart; }

    private:
        friend class ChartModel;
        LockedChart(std::mutex& mutex, qdchart::Chart& chart) : m_lock(mutex), m_chart(chart) {}

        std::unique_lock<std::mutex> m_lock;
        qdchart::Chart& m_chart;
    };
    LockedChart lockChart() { return LockedChart(m_mutex, m_chart); }

    // GUI thread. A view is registered once; signalUpdateView() then repaints
    // it whole. A destroyed view ends its connection by itself and unregisters
    // in its destructor.
    void registerView(QQuickPaintedItem* view);
    void unregisterView(QQuickPaintedItem* view);
    int viewCount() const { return static_cast<int>(m_views.size()); }

Q_SIGNALS:
    void signalUpdateView();

private:
    struct View
    {
        QPointer<QQuickPaintedItem> item;
        QMetaObject::Connection connection;
    };

    std::mutex m_mutex;
    qdchart::Chart m_chart;
    std::vector<View> m_views;
};

} // namespace model
