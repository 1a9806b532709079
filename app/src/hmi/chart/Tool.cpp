#include "hmi/chart/Tool.h"

#include "hmi/chart/ChartView.h" // the guarded view must be complete here

namespace hmi::chart {

Tool::Tool(QQuickItem* parent) : QQuickItem(parent) {}

} // namespace hmi::chart
