#pragma once
// Dots at points of a curve, drawn without a line; subclasses draw the dot.
// The mode picks the points: 0 the first, 1 the last, 2 every point inside
// the view port (edges included), each once, so that numbered marks count
// every visible point exactly once; other modes count as 0.

#include "qdchart/ChartObject.h"

namespace brelantischart {

class MarkPoint : public qdchart::ChartGraphLine
{
public:
    enum Mode : int
    {
        kFirstPoint = 0,
        kLastPoint = 1,
        kVisiblePoints = 2,
    };

    MarkPoint(std::vector<qdchart::WorldPoint> points, std::unique_ptr<qdchart::Pen> pen, int mode);

    void draw(const qdchart::ViewPort& view, const qdchart::WorldPort& world,
              qdchart::DevicePrimitives& device) const override;

    // The marker flags of a mode.
    static int flagsOfMode(int mode);
};

} // namespace brelantischart
