#pragma once
// What an evaluation of the calculation step tells the online screen that
// started the job. The step hands it to the screen's adaptor in this order:
// the result lines, the end of the analysis with its flag, and for coded
// tests the second-measurement signal (after the waits the step keeps).

#include <QStringList>
#include <optional>

namespace method {
namespace calculation {

struct ScreenReport
{
    std::optional<QStringList> results;
    std::optional<bool> analysisFinished;
    std::optional<bool> spectroBMeasure;
};

} // namespace calculation
} // namespace method
