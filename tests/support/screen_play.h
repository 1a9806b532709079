#pragma once
// The user of the online screens, played on a stand-in screen: starts the
// blank once the lid shows closed, goes on to the sample once the blank is
// done, accepts the optical path, and starts each next measurement of a
// series. Shared by the step tests and the benchmarks (no test framework).

#include "methods/JobMessagePayloads.h"
#include "support/screen_standin.h"

#include <QVariantList>

#include <cstdint>
#include <functional>
#include <string>

namespace testsupport {

constexpr std::uint16_t kPathContinue = method::JobMessagePathlengthContinue::kMessageId;   // 8111
constexpr std::uint16_t kBlankStart = method::JobMessageBlankDone::kMessageId;              // 8113
constexpr std::uint16_t kMeasurementStart = method::JobMessageMeasurementStart::kMessageId; // 8114
constexpr std::uint16_t kGo = method::JobMessageMeasurementGo::kMessageId;                  // 8116

// The last raised signal of the name, or none.
inline QVariantList lastArgs(const ScreenStandIn& screen, const std::string& signal)
{
    const auto raised = screen.raised();
    for (auto it = raised.rbegin(); it != raised.rend(); ++it)
        if (it->signal == signal)
            return it->args;
    return {};
}

// The user of the blank screens: starts the blank once the screen shows a
// closed lid, goes on to the sample once the blank is done, accepts the
// optical path.
inline void playBlankScreen(ScreenStandIn& screen)
{
    screen.onSignalCall("signal_lid_detected", [&screen] {
        const QVariantList args = lastArgs(screen, "signal_lid_detected");
        if (args.value(0).toBool() && args.value(1).toBool())
            screen.after(0, kBlankStart);
    });
    screen.onSignal("signal_blank_analysis_done", kGo);
    screen.onSignal("signal_cuvette_pos", kPathContinue);
}

// The measuring screen's user: once the blank is done, the measurement goes
// on (8113); after each finished measurement of a series the next starts (8114).
inline void playMeasuringScreen(ScreenStandIn& screen, const std::function<void()>& beforeGo = {})
{
    playBlankScreen(screen);
    screen.onSignalCall("signal_analysis_finished", [&screen, beforeGo] {
        if (lastArgs(screen, "signal_analysis_finished").value(0).toBool())
            return;
        if (beforeGo)
            beforeGo();
        screen.after(0, kBlankStart);
    });
    screen.onSignal("signal_measurement_finished", kMeasurementStart);
}

} // namespace testsupport
