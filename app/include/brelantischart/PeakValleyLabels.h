#pragma once
// The running numbers of peak and valley marks. One state for the whole
// program: the numbered marks count on from wherever the last drawing
// stopped, in the order the charts draw them, until a reset. Drawing happens
// with the GUI thread holding still, so plain counting is enough; the values
// are atomic only so that no reader ever sees a torn one.

#include "qdchart/DevicePrimitives.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace brelantischart {

class PeakValleyLabels
{
public:
    // Peak and valley counters to 0.
    static void resetCounters();
    // The counters to 0 and the number-list index to -1.
    static void resetAll();

    // Each advances its counter and answers the new value.
    static std::int32_t nextPeak();
    static std::int32_t nextValley();
    static std::int32_t nextListIndex();

    static std::int32_t peakCount() { return s_peak.load(); }
    static std::int32_t valleyCount() { return s_valley.load(); }
    static std::int32_t listIndex() { return s_index.load(); }

    // A 5 by 5 dot at (x, y) in the device's pen, and, unless the text is
    // empty, the text centred in the 20 by 20 box above the dot (peaks) or
    // below it (valleys).
    static void drawDot(qdchart::DevicePrimitives& device, int x, int y, const std::string& text, bool above,
                        const qdchart::QdColor& colour);

private:
    static std::atomic<std::int32_t> s_peak;
    static std::atomic<std::int32_t> s_valley;
    static std::atomic<std::int32_t> s_index;
};

} // namespace brelantischart
