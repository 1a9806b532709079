#pragma once
// What the step tests do as the user of the screens: build methods step by
// step, look at what the stand-in screen recorded, play the blank and
// measuring screens, run a method to its end and read its results.

#include "methods/JobMessagePayloads.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_TervalinPhotometric.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/helper/MethodHelper.h"
#include "methods/step_rig.h"
#include "result/ResultHelper.h"
#include "support/screen_play.h"
#include "support/screen_standin.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace steptest {

using testsupport::kBlankStart;
using testsupport::kGo;
using testsupport::kMeasurementStart;
using testsupport::kPathContinue;
constexpr std::uint16_t kStop = method::JobMessageMeasurementStop::kMessageId;              // 8115
constexpr std::uint16_t kUserStop = 8080;
constexpr std::uint16_t kGoOn = method::JobMessageContextOperGoOn::kMessageId;             // 8122
constexpr std::uint16_t kFinish = method::JobMessageContextOperFinish::kMessageId;         // 8123
constexpr std::uint16_t kGoHome = method::JobMessageUserGoHomeFromOnlineBlank::kMessageId; // 8124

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

using testsupport::lastArgs;

// The arguments of every raising of the signal, in order.
inline std::vector<QVariantList> argsOf(const testsupport::ScreenStandIn& screen, const std::string& signal)
{
    std::vector<QVariantList> out;
    for (const auto& raised : screen.raised())
        if (raised.signal == signal)
            out.push_back(raised.args);
    return out;
}

inline std::size_t countOf(const testsupport::ScreenStandIn& screen, const std::string& signal)
{
    const auto names = screen.signalNames();
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), signal));
}

using testsupport::playBlankScreen;
using testsupport::playMeasuringScreen;

struct Finished
{
    bool removed = false;
    std::string status;
    std::uint64_t id = 0;
};

// The bound of the wait for the job's end: longer for a run of many cell
// exchanges, which a stalled machine slows.
inline Finished runToEnd(StepRig& rig, const method::Method& m, int samples,
                         testsupport::ScreenStandIn& screen, int waitMs = testsupport::kEventWaitMs)
{
    const std::uint64_t id = rig.run.startOn(m, samples, &screen);
    Finished end;
    end.id = id;
    end.removed = rig.run.jobs.reaches(id, job::eJobStateRemoved, waitMs);
    if (end.removed)
        rig.run.savedValues({}, "MethodID", &end.status, id);
    return end;
}

// The simulated cell's sample: absorbance at the wavelength (nm).
inline double modelAbsorbance(double nm)
{
    const auto band = [&](double centre, double width) {
        const double d = (nm - centre) / width;
        return std::exp(-d * d);
    };
    return 0.05 + 0.8 * band(546.0, 40.0) + 0.3 * band(260.0, 25.0);
}

// A method of the analysis type measuring at the wavelengths (nm), the first
// of them the correction wavelength when correction is given.
inline method::Method photometricMethod(const std::string& id, int analysisType, std::vector<std::string> nm,
                                        const char* correction = nullptr)
{
    method::Method m = testsupport::makeMethod(id, "Photometric " + id, analysisType);
    add<method::MF_OpticalPath>(m)->getRecord().m_cuvettePosition = eCuvettePosition_10mm;
    MFWavePathRecord& wave = add<method::MF_WavePath>(m)->getRecord();
    wave.m_wavelengthNum = static_cast<std::int16_t>(nm.size());
    decfloat* slots[] = {&wave.m_wavelength1, &wave.m_wavelength2, &wave.m_wavelength3, &wave.m_wavelength4,
                         &wave.m_wavelength5};
    for (std::size_t i = 0; i < nm.size(); ++i)
        *slots[i] = decfloat(nm[i]);
    wave.m_backgroundCorrect = correction != nullptr;
    if (correction != nullptr)
        wave.m_lamdaCorrect = decfloat(correction);
    add<method::MF_Blank>(m);
    return m;
}

// A coded-test method of the kit, measured at 546.0 nm and corrected at 840.0 nm.
inline method::Method codedTestMethod(const std::string& id, const MFTervalinRecord& kit = MFTervalinRecord())
{
    method::Method m = photometricMethod(id, eAnalysisTypeid_AnalysisType_Tervalin, {"546.0"}, "840.0");
    add<method::MF_Tervalin>(m)->getRecord() = kit;
    add<method::MF_TervalinPhotometric>(m);
    return m;
}

struct Stored
{
    std::vector<std::string> values;
    std::uint16_t unit = 0;
};

// A list of the first sample's results.
inline Stored storedList(StepRig& rig, std::uint64_t job, const std::string& key)
{
    Stored stored;
    rig.run.withSavedRack(
        [&](result::ResultRack& rack) {
            result::ResultHelper(&rack).getResultStrings("S1", key, stored.values, stored.unit);
        },
        nullptr, job);
    return stored;
}

// The blank record of the method kept with the job's saved rack (jobId 0:
// the only rack).
inline MFBlankRecord savedBlankRecord(StepRig& rig, std::uint64_t jobId = 0)
{
    MFBlankRecord record;
    rig.run.withSavedRack(
        [&](result::ResultRack& rack) {
            if (const auto* blank = stepOf<method::MF_Blank>(rack.getMethod()))
                record = const_cast<method::MF_Blank*>(blank)->getRecord();
        },
        nullptr, jobId);
    return record;
}

// A command to the cell with a parameter that is no number ("x", "nan").
inline bool sendsNoNumber(const std::string& command)
{
    static const std::regex noNumber(R"([<,](x|nan|inf)[,>])", std::regex::icase);
    return std::regex_search(command, noNumber);
}

struct JobRun
{
    std::uint64_t job = 0;
    std::string status;
};

// Runs the method (an end step added) for one sample to the job's end.
inline JobRun runMethod(StepRig& rig, method::Method m, testsupport::ScreenStandIn& screen)
{
    add<method::MF_EndOfMethod>(m);
    EXPECT_TRUE(rig.storeMethod(m));
    JobRun run;
    run.job = rig.run.startOn(m, 1, &screen);
    EXPECT_TRUE(rig.run.jobs.reaches(run.job, job::eJobStateRemoved));
    rig.run.savedValues({"S1"}, "MethodID", &run.status, run.job);
    return run;
}

} // namespace steptest
