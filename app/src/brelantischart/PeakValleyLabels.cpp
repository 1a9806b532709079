#include "brelantischart/PeakValleyLabels.h"

namespace brelantischart {

std::atomic<std::int32_t> PeakValleyLabels::s_peak{0};
std::atomic<std::int32_t> PeakValleyLabels::s_valley{0};
std::atomic<std::int32_t> PeakValleyLabels::s_index{-1};

void PeakValleyLabels::resetCounters()
{
    s_peak = 0;
    s_valley = 0;
}

void PeakValleyLabels::resetAll()
{
    resetCounters();
    s_index = -1;
}

std::int32_t PeakValleyLabels::nextPeak()
{
    return ++s_peak;
}

std::int32_t PeakValleyLabels::nextValley()
{
    return ++s_valley;
}

std::int32_t PeakValleyLabels::nextListIndex()
{
    return ++s_index;
}

void PeakValleyLabels::drawDot(qdchart::DevicePrimitives& device, int x, int y, const std::string& text,
                               bool above, const qdchart::QdColor& colour)
{
    // fillEllipse covers left..right-1 and top..bottom-1.
    device.fillEllipse(qdchart::ViewPort{x - 2, y - 2, x + 3, y + 3});
    if (text.empty())
        return;
    const qdchart::ViewPort box =
        above ? qdchart::ViewPort{x - 9, y - 20, x + 11, y} : qdchart::ViewPort{x - 9, y, x + 11, y + 20};
    device.drawText(box, text, qdchart::kAlignCentre, qdchart::kAlignMiddle, colour);
}

} // namespace brelantischart
