#include "hmi/chart/Tool.h"

namespace hmi::chart {

Tool::Tool(QQuickItem* parent) : QQuickItem(parent) {}

} // namespace hmi::chart
