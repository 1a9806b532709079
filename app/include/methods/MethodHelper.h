#pragma once
// Helpers the method steps share around their measurements.

#include <cstdint>

namespace job {
class JobExecutionContext;
}

class MethodHelper
{
public:
    // Beep patterns of the buzzer, 0 to 4.
    static constexpr int kBeepPatternCount = 5;

    // Sounds the buzzer with the numbered pattern. Silent while the remote
    // service runs (application mode 2) and for patterns outside 0 to 4.
    static void BeepOn(job::JobExecutionContext& ctx, int pattern);

    // The buzzer output that BeepOn drives; installed by the device layer.
    using BeepOutput = void (*)(job::JobExecutionContext& ctx, int pattern);
    static void setBeepOutput(BeepOutput output);
};
