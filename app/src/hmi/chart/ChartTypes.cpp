#include "hmi/chart/ChartTypes.h"

#include "hmi/chart/Axis.h"
#include "hmi/chart/Caption.h"
#include "hmi/chart/ChartView.h"
#include "hmi/chart/DataSet.h"
#include "hmi/chart/PinchZoomTool.h"
#include "hmi/chart/WorldPort.h"
#include "model/ChartModel.h"

#include <QtQml>

namespace hmi::chart {

void registerChartTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    qRegisterMetaType<qdchart::WorldPort>("qdchart::WorldPort");
    constexpr const char* kModule = "ORV.Core";
    qmlRegisterType<ChartView>(kModule, 1, 0, "ChartView");
    qmlRegisterType<model::ChartModel>(kModule, 1, 0, "ChartModel");
    qmlRegisterType<DataSet>(kModule, 1, 0, "DataSet");
    qmlRegisterType<WorldPort>(kModule, 1, 0, "WorldPort");
    qmlRegisterType<Axis>(kModule, 1, 0, "Axis");
    qmlRegisterType<Ticks>(kModule, 1, 0, "Ticks");
    qmlRegisterType<Tick>(kModule, 1, 0, "Tick");
    qmlRegisterType<PinchZoomTool>(kModule, 1, 0, "PinchZoomTool");
    qmlRegisterType<SelectTool>(kModule, 1, 0, "SelectTool");
    qmlRegisterType<Caption>(kModule, 1, 0, "Caption");
    // The abstract bases are known to QML by type only, for the list and
    // object properties that hold them.
    qmlRegisterAnonymousType<Tool>(kModule, 1);
    qmlRegisterAnonymousType<Grid>(kModule, 1);
}

} // namespace hmi::chart
