#include "brelantischart/ChartAdjustPoint.h"

#include "brelantischart/PeakValleyLabels.h"

#include <string>

namespace brelantischart {

ChartAdjustPoint::ChartAdjustPoint(std::vector<qdchart::WorldPoint> points, std::unique_ptr<qdchart::Pen> pen,
                                   int kind, int mode, bool numbered)
    : MarkPoint(std::move(points), std::move(pen), mode), m_kind(kind == kValley ? kValley : kPeak),
      m_numbered(numbered)
{
    PeakValleyLabels::resetCounters();
}

void ChartAdjustPoint::drawMarker(qdchart::DevicePrimitives& device, int x, int y) const
{
    const bool peak = m_kind == kPeak;
    std::string text;
    if (m_numbered)
        text = std::to_string(peak ? PeakValleyLabels::nextPeak() : PeakValleyLabels::nextValley());
    PeakValleyLabels::drawDot(device, x, y, text, peak,
                              qdchart::kPalette[peak ? qdchart::kBlue : qdchart::kGreen]);
}

} // namespace brelantischart
