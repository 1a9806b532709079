#pragma once
// What the step tests do as the user of the screens: build methods step by
// step, look at what the stand-in screen recorded, play the blank screens,
// run a method to its end.

#include "methods/JobMessagePayloads.h"
#include "methods/MethodHelper.h"
#include "methods/step_rig.h"
#include "support/screen_standin.h"

#include <algorithm>
#include <memory>
#include <string>

namespace steptest {

constexpr std::uint16_t kPathContinue = method::JobMessagePathlengthContinue::kMessageId;   // 8111
constexpr std::uint16_t kBlankStart = method::JobMessageBlankDone::kMessageId;              // 8113
constexpr std::uint16_t kMeasurementStart = method::JobMessageMeasurementStart::kMessageId; // 8114
constexpr std::uint16_t kStop = method::JobMessageMeasurementStop::kMessageId;              // 8115
constexpr std::uint16_t kGo = method::JobMessageMeasurementGo::kMessageId;                  // 8116
constexpr std::uint16_t kUserStop = 8080;

template <typename Step> std::shared_ptr<Step> add(method::Method& m)
{
    auto step = std::make_shared<Step>();
    m.addChild(step);
    return step;
}

template <typename Step> Step* stepOf(method::Method& m)
{
    std::shared_ptr<method::MFNode> node;
    return MethodHelper::findMFByType(m, Step::kTypeId, node) >= 0 ? static_cast<Step*>(node.get()) : nullptr;
}

// The last raised signal of the name, or none.
inline QVariantList lastArgs(const testsupport::ScreenStandIn& screen, const std::string& signal)
{
    const auto raised = screen.raised();
    for (auto it = raised.rbegin(); it != raised.rend(); ++it)
        if (it->signal == signal)
            return it->args;
    return {};
}

inline std::size_t countOf(const testsupport::ScreenStandIn& screen, const std::string& signal)
{
    const auto names = screen.signalNames();
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), signal));
}

// The user of the blank screens: starts the blank once the screen shows a
// closed lid, goes on to the sample once the blank is done, accepts the
// optical path.
inline void playBlankScreen(testsupport::ScreenStandIn& screen)
{
    screen.onSignalCall("signal_lid_detected", [&screen] {
        const QVariantList args = lastArgs(screen, "signal_lid_detected");
        if (args.value(0).toBool() && args.value(1).toBool())
            screen.after(0, kBlankStart);
    });
    screen.onSignal("signal_blank_analysis_done", kGo);
    screen.onSignal("signal_cuvette_pos", kPathContinue);
}

struct Finished
{
    bool removed = false;
    std::string status;
    std::uint64_t id = 0;
};

inline Finished runToEnd(StepRig& rig, const method::Method& m, int samples,
                         testsupport::ScreenStandIn& screen)
{
    const std::uint64_t id = rig.run.startOn(m, samples, &screen);
    Finished end;
    end.id = id;
    end.removed = rig.run.jobs.reaches(id, job::eJobStateRemoved);
    if (end.removed)
        rig.run.savedValues({}, "MethodID", &end.status, id);
    return end;
}

} // namespace steptest
