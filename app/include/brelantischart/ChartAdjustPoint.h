#pragma once
// Peak and valley marks of a scan: a 5 by 5 dot at points of a curve, drawn
// without a line, optionally with a running number (PeakValleyLabels): a
// peak's in blue above its dot, a valley's in green below it. The mode picks
// the points as MarkPoint's does.

#include "brelantischart/MarkPoint.h"

namespace brelantischart {

class ChartAdjustPoint : public MarkPoint
{
public:
    enum Kind : int
    {
        kValley = 0,
        kPeak = 1,
    };

    // Sets the peak and valley counters to 0.
    ChartAdjustPoint(std::vector<qdchart::WorldPoint> points, std::unique_ptr<qdchart::Pen> pen, int kind,
                     int mode, bool numbered);

    void drawMarker(qdchart::DevicePrimitives& device, int x, int y) const override;

    bool numbered() const { return m_numbered; }
    int kind() const { return m_kind; }

private:
    int m_kind;
    bool m_numbered;
};

} // namespace brelantischart
