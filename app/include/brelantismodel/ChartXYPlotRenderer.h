#pragma once
// The live curve of the screens' charts: one antialiased polyline through
// every point of the owner's vector as it is at drawing time. Points beyond
// the view port are drawn on its border, not dropped; an empty vector draws
// nothing and leaves the device's pen alone.

#include "brelantischart/LiveGraphLine.h"

namespace brelantismodel {

class ChartXYPlotRenderer : public brelantischart::LiveGraphLine
{
public:
    using LiveGraphLine::LiveGraphLine;

    void draw(const qdchart::ViewPort& view, const qdchart::WorldPort& world,
              qdchart::DevicePrimitives& device) const override;
};

} // namespace brelantismodel
