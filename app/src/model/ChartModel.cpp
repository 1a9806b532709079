#include "model/ChartModel.h"

#include <QQuickPaintedItem>

#include <algorithm>

namespace model {

ChartModel::ChartModel(QObject* parent) : QObject(parent) {}

ChartModel::~ChartModel()
{
    for (View& view : m_views)
        disconnect(view.connection);
}

void ChartModel::registerView(QQuickPaintedItem* view)
{
    if (view == nullptr)
        return;
    const auto known =
        std::find_if(m_views.begin(), m_views.end(), [view](const View& v) { return v.item == view; });
    if (known != m_views.end())
        return;
    // The view is the connection's context: its destruction ends it, and the
    // repaint runs in the view's thread.
    const QMetaObject::Connection connection =
        connect(this, &ChartModel::signalUpdateView, view, [view] { view->update(); });
    m_views.push_back(View{view, connection});
}

void ChartModel::unregisterView(QQuickPaintedItem* view)
{
    m_views.erase(std::remove_if(m_views.begin(), m_views.end(),
                                 [this, view](View& v) {
                                     if (v.item != view && !v.item.isNull())
                                         return false;
                                     disconnect(v.connection);
                                     return true;
                                 }),
                  m_views.end());
}

} // namespace model
