#pragma once
// Point markers of the instrument's charts: a 3 by 3 dot at points of a
// curve, drawn without a line, at the points the mode picks (MarkPoint).

#include "brelantischart/MarkPoint.h"

namespace brelantischart {

class ChartPoint : public MarkPoint
{
public:
    using MarkPoint::MarkPoint;

    void drawMarker(qdchart::DevicePrimitives& device, int x, int y) const override;
};

} // namespace brelantischart
