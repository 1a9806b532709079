#pragma once
// Point markers of the instrument's charts: a 3 by 3 dot at points of a
// curve, drawn without a line. The mode picks the points: 1 the last, 2 every
// point inside the view port, any other the first.

#include "qdchart/ChartObject.h"

namespace brelantischart {

class ChartPoint : public qdchart::ChartGraphLine
{
public:
    ChartPoint(std::vector<qdchart::WorldPoint> points, std::unique_ptr<qdchart::Pen> pen, int mode);

    void drawMarker(qdchart::DevicePrimitives& device, int x, int y) const override;

    // The marker flags of a mode.
    static int markerFlags(int mode);
};

} // namespace brelantischart
