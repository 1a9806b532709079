#pragma once

namespace hmi::chart {

// Registers the ten chart types under "ORV.Core" 1.0 ("ChartView",
// "ChartModel", "DataSet", "WorldPort", "Axis", "Ticks", "Tick",
// "PinchZoomTool", "SelectTool", "Caption") and the meta-type
// "qdchart::WorldPort". Call before loading QML that uses them; calling
// again does nothing.
void registerChartTypes();

} // namespace hmi::chart
