#pragma once
// A chart object that draws from a point vector its owner keeps changing
// (a growing scan curve), not from the copy it took at construction; the
// copy only serves bounds(). The owner keeps the vector alive while the
// object is in a chart and changes it only under the chart's lock
// (model::ChartModel::lockChart), under which the views draw.

#include "qdchart/ChartObject.h"

namespace brelantischart {

class LiveGraphLine : public qdchart::ChartGraphLine
{
public:
    // A null vector draws as an empty one.
    LiveGraphLine(std::vector<qdchart::WorldPoint>* live, std::unique_ptr<qdchart::Pen> pen);

    const std::vector<qdchart::WorldPoint>* live() const { return m_live; }

protected:
    std::vector<qdchart::WorldPoint>* liveVector() const { return m_live; }
    // The point's pixel, moved into the view port (edges included).
    static qdchart::PixelPoint clampedPixel(const qdchart::ViewPort& view, const qdchart::WorldPort& world,
                                            const qdchart::WorldPoint& point);

private:
    std::vector<qdchart::WorldPoint>* m_live;
};

} // namespace brelantischart
