// The initialisation steps (filter disc, grating, wavelength calibration,
// light source) run in jobs against the simulated cell, reporting to a
// recording stand-in of the home screen or of the service initialisation
// test screen; the warm-up chain of "X01" to "X04" as the home screen runs it.

#include "importexport/FactoryDatabases.h"
#include "methods/JobMessagePayloads.h"
#include "methods/steps/MF_FilterInitialization.h"
#include "methods/steps/MF_GratingInitialization.h"
#include "methods/steps/MF_LightSourceInitialization.h"
#include "methods/steps/MF_WavelengthCalibration.h"
#include "methods/step_play.h"
#include "support/logcapture.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using steptest::add;
using steptest::countOf;
using steptest::kFinish;
using steptest::kGoOn;
using steptest::StepRig;
using testsupport::ScreenStandIn;

namespace {

constexpr int kWarmUp = eAnalysisTypeid_AnalysisType_OperationInitial - 10;        // any type but 24
constexpr int kServiceTest = eAnalysisTypeid_AnalysisType_OperationInitial;        // 24

struct Kind
{
    std::int16_t type;
    const char* update;
    const char* finished;
    const char* command; // the cell's command
};

const Kind kFilter{18, "updateFilterInitialState", "signal_filterInitialState_finished", "PFLW"};
const Kind kGrating{19, "updateGratingInitialState", "signal_gratingInitialState_finished", "PGRT"};
const Kind kCalibration{20, "updateWavelengthCalibrationState", "signal_wavelengthCalibrationState_finished",
                        "CAWL"};
const Kind kLight{21, "updateLightSourceInitialState", "signal_lightSourceInitialState_finished", "CHKE"};

method::Method initMethod(const std::string& id, int analysisType, std::int16_t type)
{
    method::Method m = testsupport::makeMethod(id, "init " + id, analysisType);
    std::shared_ptr<method::MFNode> step;
    method::MFFactory::getInstance().create(type, step);
    m.addChild(step);
    return m;
}

// The states the stand-in received, in order.
std::vector<int> states(const ScreenStandIn& screen, const Kind& kind)
{
    std::vector<int> out;
    for (const auto& raised : screen.raised())
        if (raised.signal == kind.update)
            out.push_back(raised.args.value(0).toInt());
    return out;
}

struct Outcome
{
    bool removed = false;
    std::string status;
};

Outcome run(StepRig& rig, const method::Method& m, ScreenStandIn& screen)
{
    const std::uint64_t id = rig.run.startOn(m, 1, &screen);
    Outcome out;
    out.removed = rig.run.jobs.reaches(id, job::eJobStateRemoved);
    rig.run.savedValues({"S1"}, "MethodID", &out.status, id);
    return out;
}

} // namespace

TEST(InitializationSteps, PositioningFinishedFailedAndRefused)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    for (const Kind* kind : {&kFilter, &kGrating, &kCalibration}) {
        SCOPED_TRACE(kind->command);
        {
            testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "hooks");
            ScreenStandIn screen(rig.jobs());
            const Outcome end = run(rig, initMethod("I1", kWarmUp, kind->type), screen);
            const std::string text = log.text();
            const std::string name = kind == &kFilter    ? "MF_FilterInitialization"
                                     : kind == &kGrating ? "MF_GratingInitialization"
                                                         : "MF_WavelengthCalibration";
            EXPECT_NE(text.find(name + "::beforeMethodExecuteImpl\n"), std::string::npos);
            EXPECT_NE(text.find(name + "::executeImpl\n"), std::string::npos);
            // The grating's after hook is silent; the calibration logs its resources.
            EXPECT_EQ(text.find(name + "::afterMethodFunctionExecuteImpl") != std::string::npos,
                      kind == &kFilter);
            EXPECT_EQ(text.find(name + "::resolveRuntimeResourcesImpl") != std::string::npos,
                      kind == &kCalibration);
            EXPECT_TRUE(end.removed);
            EXPECT_EQ(end.status, "0");
            EXPECT_EQ(states(screen, *kind), (std::vector<int>{1, 2}));
            ASSERT_EQ(countOf(screen, kind->finished), 1u);
            EXPECT_FALSE(steptest::lastArgs(screen, kind->finished).value(0).toBool());
            EXPECT_EQ(countOf(screen, "signal_popupInitializationShow"), 0u);
        }
        ASSERT_TRUE(rig.cellControl("init=fail"));
        {
            ScreenStandIn screen(rig.jobs());
            const Outcome end = run(rig, initMethod("I2", kWarmUp, kind->type), screen);
            EXPECT_TRUE(end.removed);
            EXPECT_EQ(states(screen, *kind), (std::vector<int>{1, 3}));
            EXPECT_EQ(countOf(screen, kind->finished), 0u);
            EXPECT_TRUE(steptest::lastArgs(screen, "signal_popupInitializationShow").value(0).toBool());
        }
        ASSERT_TRUE(rig.cellControl("init=ok"));
    }
}

TEST(InitializationSteps, ServiceTestPositionsTheFilterOnlyAfterGoOn)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ScreenStandIn screen(rig.jobs());
    // The screen lets the step go on once it reported "on going", twice.
    std::atomic<int> goOns{0};
    screen.onSignalCall(kFilter.update, [&] {
        if (steptest::lastArgs(screen, kFilter.update).value(0).toInt() == 1 && goOns++ < 2)
            screen.after(300, kGoOn);
    });
    const std::uint64_t id = rig.run.startOn(initMethod("S1", kServiceTest, kFilter.type), 1, &screen);
    ASSERT_TRUE(screen.waitForSignal(kFilter.update));
    EXPECT_TRUE(rig.cellCommands("PFLW").empty());
    EXPECT_TRUE(rig.run.jobs.reaches(id, job::eJobStateRemoved));
    EXPECT_EQ(rig.cellCommands("PFLW").size(), 1u);
    EXPECT_EQ(states(screen, kFilter), (std::vector<int>{1, 2}));
    EXPECT_EQ(countOf(screen, kFilter.finished), 1u);
}

// A Terminate from outside, as a shutdown sends it, while the service test's
// filter waits for the screen's go-on ends the job: the grating after it
// never runs, and nothing waits for the screen.
TEST(InitializationSteps, TerminateEndsTheServiceTestBeforeItsLaterSteps)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ScreenStandIn screen(rig.jobs());
    method::Method m = initMethod("S2", kServiceTest, kFilter.type);
    std::shared_ptr<method::MFNode> grating;
    method::MFFactory::getInstance().create(kGrating.type, grating);
    m.addChild(grating);
    const std::uint64_t id = rig.run.startOn(m, 1, &screen);
    ASSERT_TRUE(screen.waitForSignal(kFilter.update));
    rig.run.jobs.proxy->terminateJob(id);
    EXPECT_TRUE(rig.run.jobs.reaches(id, job::eJobStateRemoved));
    EXPECT_TRUE(rig.cellCommands("PFLW").empty());
    EXPECT_TRUE(rig.cellCommands("PGRT").empty());
    EXPECT_EQ(states(screen, kFilter), (std::vector<int>{1, 3}));
    EXPECT_TRUE(states(screen, kGrating).empty());
}

TEST(InitializationSteps, StopEndsTheWarmUpAndFailsItsState)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    // The cell holds its answer until the stop: the stop comes while the
    // lamp check or the positioning runs, however late on a loaded machine.
    // The cell's stop ends the lamp check; a positioning the cell cannot
    // stop leaves it in its error state until it has connected again, so
    // the positioning comes last.
    ASSERT_TRUE(rig.cellControl("hold=1"));
    for (const Kind* kind : {&kLight, &kFilter}) {
        SCOPED_TRACE(kind->command);
        testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "stop");
        ScreenStandIn screen(rig.jobs());
        screen.onSignalCall(kind->update, [&] {
            if (steptest::lastArgs(screen, kind->update).value(0).toInt() == 1)
                screen.after(0, steptest::kStop);
        });
        const Outcome end = run(rig, initMethod("T1", kWarmUp, kind->type), screen);
        EXPECT_TRUE(end.removed);
        EXPECT_EQ(states(screen, *kind), (std::vector<int>{1, 3}));
        EXPECT_EQ(countOf(screen, kind->finished), 0u);
        // The cell's stop waits for the running operation; the stop is logged.
        EXPECT_NE(log.text().find("executeImpl: JOB_MESSAGE_MEASUREMENT_STOP\n"), std::string::npos);
        EXPECT_NE(log.text().find("MeasureCellVDD::stop"), std::string::npos);
    }
}

TEST(InitializationSteps, LightSourceByTheLampsEnergy)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    const struct
    {
        const char* lamp;
        int state;
        const char* popup;
        bool finished;
    } cases[] = {
        {"ok", 2, nullptr, true},
        {"low", 4, "signal_popupLowLightShow", true},
        {"faulty", 3, "signal_popupErrorLightShow", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lamp);
        ASSERT_TRUE(rig.cellControl(std::string("lamp=") + c.lamp));
        ScreenStandIn screen(rig.jobs());
        const Outcome end = run(rig, initMethod("L1", kWarmUp, kLight.type), screen);
        EXPECT_TRUE(end.removed);
        EXPECT_EQ(states(screen, kLight), (std::vector<int>{1, c.state}));
        EXPECT_EQ(countOf(screen, kLight.finished), c.finished ? 1u : 0u);
        if (c.popup != nullptr) {
            EXPECT_EQ(countOf(screen, c.popup), 1u);
        }
    }
    // In the service test a faulty lamp ends the step with success.
    ScreenStandIn screen(rig.jobs());
    const Outcome end = run(rig, initMethod("L2", kServiceTest, kLight.type), screen);
    EXPECT_TRUE(end.removed);
    EXPECT_EQ(countOf(screen, "signal_popupErrorLightShow"), 1u);
    EXPECT_EQ(countOf(screen, kLight.finished), 1u);
}

TEST(InitializationSteps, LidOpenedDuringTheLightCheckRestartsItWhenClosed)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    ScreenStandIn screen(rig.jobs());
    // The cell holds the check's answer. The lid opens once the cell has
    // taken the first check's command, and closes at the lid popup, which
    // also lets the cell answer again: each comes at its point of the run
    // however slow the machine.
    ASSERT_TRUE(rig.cellControl("hold=1"));
    std::atomic<bool> opened{false};
    std::thread lid([&] {
        if (periphtest::eventually([&] { return !rig.cellCommands("CHKE").empty(); }, 120000))
            opened = rig.cellControl("lid=0");
    });
    screen.onSignalCall("signal_popupLidOpenShow", [&] { rig.cellControl("hold=0\nlid=1"); });
    const Outcome end = run(rig, initMethod("L3", kWarmUp, kLight.type), screen);
    lid.join();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(end.removed);
    EXPECT_EQ(states(screen, kLight), (std::vector<int>{1, 3, 1, 2}));
    EXPECT_EQ(countOf(screen, "signal_popupLidOpenShow"), 1u);
    EXPECT_FALSE(steptest::lastArgs(screen, "signal_popupLidOpenShow").value(0).toBool());
    EXPECT_EQ(countOf(screen, kLight.finished), 1u);
    // The open lid stopped the cell's check; closing it started another.
    EXPECT_FALSE(rig.cellCommands("STPM").empty());
    EXPECT_GE(rig.cellCommands("CHKE").size(), 2u);
}

namespace {

// The home screen's warm-up as a stand-in: runs the stored methods "X01" to
// "X04" one after the other, writes every state reported into the step
// record of the stored method, and starts the next method on the finished
// signal, or when the user takes the popup's continue choice.
class WarmUpStandIn
{
public:
    explicit WarmUpStandIn(StepRig& rig) : m_rig(rig) {}

    // The stored states of the four methods after the warm-up.
    std::vector<int> run()
    {
        const Kind* kinds[] = {&kFilter, &kGrating, &kCalibration, &kLight};
        const char* ids[] = {"X01", "X02", "X03", "X04"};
        for (int i = 0; i < 4; ++i)
            setState(ids[i], 0);
        for (int i = 0; i < 4; ++i) {
            const Kind& kind = *kinds[i];
            screens.push_back(std::make_unique<ScreenStandIn>(m_rig.jobs()));
            ScreenStandIn& screen = *screens.back();
            const std::uint64_t id = m_rig.run.startOn(stored(ids[i]), 1, &screen);
            const bool removed = m_rig.run.jobs.reaches(id, job::eJobStateRemoved);
            EXPECT_TRUE(removed) << ids[i];
            for (int state : states(screen, kind))
                setState(ids[i], state);
            const bool goOn = countOf(screen, kind.finished) == 1 ||
                              steptest::lastArgs(screen, "signal_popupInitializationShow").value(0).toBool();
            if (!removed || !goOn)
                break;
        }
        std::vector<int> out;
        for (const char* id : ids)
            out.push_back(state(id));
        return out;
    }

    std::vector<std::unique_ptr<ScreenStandIn>> screens;

private:
    method::Method stored(const std::string& id)
    {
        resource::MethodReadSession session(id);
        m_rig.run.resources->requestSession(session);
        EXPECT_TRUE(session.isActive()) << id;
        method::Method m = session.isActive() ? session.getMethod() : method::Method();
        m_rig.run.resources->releaseSession(session);
        return m;
    }
    // The stored state of the method's initialisation step, or null.
    static EInitializationState* field(method::Method& m)
    {
        using namespace method;
        if (auto* s = steptest::stepOf<MF_FilterInitialization>(m))
            return &s->getRecord().m_filterInitialState;
        if (auto* s = steptest::stepOf<MF_GratingInitialization>(m))
            return &s->getRecord().m_gratingInitialState;
        if (auto* s = steptest::stepOf<MF_WavelengthCalibration>(m))
            return &s->getRecord().m_wavelengthCalibrationState;
        if (auto* s = steptest::stepOf<MF_LightSourceInitialization>(m))
            return &s->getRecord().m_lightSourceInitialState;
        return nullptr;
    }
    void setState(const std::string& id, int state)
    {
        EXPECT_TRUE(m_rig.editStored(id, [&](method::Method& m) {
            if (EInitializationState* value = field(m))
                *value = static_cast<EInitializationState>(state);
        })) << id;
    }
    int state(const std::string& id)
    {
        method::Method m = stored(id);
        const EInitializationState* value = field(m);
        return value != nullptr ? static_cast<int>(*value) : -1;
    }

    StepRig& m_rig;
};

bool storeWarmUpMethods(StepRig& rig)
{
    for (const auto& m : importexport::factoryDatabases().front().methods())
        if (!rig.storeMethod(*m))
            return false;
    return true;
}

} // namespace

TEST(WarmUp, StoredStatesByTheCell)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    ASSERT_TRUE(storeWarmUpMethods(rig));
    {
        WarmUpStandIn home(rig);
        EXPECT_EQ(home.run(), (std::vector<int>{2, 2, 2, 2}));
    }
    ASSERT_TRUE(rig.cellControl("lamp=low"));
    {
        WarmUpStandIn home(rig);
        EXPECT_EQ(home.run(), (std::vector<int>{2, 2, 2, 4}));
        ASSERT_EQ(home.screens.size(), 4u);
        EXPECT_EQ(countOf(*home.screens[3], "signal_popupLowLightShow"), 1u);
    }
    ASSERT_TRUE(rig.cellControl("lamp=faulty"));
    {
        WarmUpStandIn home(rig);
        EXPECT_EQ(home.run(), (std::vector<int>{2, 2, 2, 3}));
        ASSERT_EQ(home.screens.size(), 4u);
        EXPECT_EQ(countOf(*home.screens[3], "signal_popupErrorLightShow"), 1u);
        EXPECT_EQ(countOf(*home.screens[3], kLight.finished), 0u);
    }
    ASSERT_TRUE(rig.cellControl("lamp=ok\ninit=fail"));
    {
        // The user takes the continue choice of each failed positioning; a
        // cell whose positioning failed refuses the lamp check as well.
        WarmUpStandIn home(rig);
        EXPECT_EQ(home.run(), (std::vector<int>{3, 3, 3, 3}));
        EXPECT_TRUE(steptest::lastArgs(*home.screens[0], "signal_popupInitializationShow").value(0).toBool());
    }
}
