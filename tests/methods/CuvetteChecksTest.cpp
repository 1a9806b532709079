// MethodHelper's cuvette and blank checks and the measuring steps' watch of
// the cuvette and the lid against the simulated cell, and the wavelength
// lists.

#include "core/log.h"
#include "device/cellcomp_rig.h"
#include "job/JobExecutionContext.h"
#include "methods/records/MFBlankRecord.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/MFStepClasses.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Title.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/StepCell.h"
#include "methods/steps/StepWait.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

method::Method methodAt(int position)
{
    method::Method method;
    method.addChild(std::make_shared<method::MF_Title>());
    if (position >= 0) {
        auto path = std::make_shared<method::MF_OpticalPath>();
        path->getRecord().m_cuvettePosition = static_cast<ECuvettePosition>(position);
        method.addChild(path);
    }
    return method;
}

MFBlankRecord filledBlank()
{
    MFBlankRecord blank;
    blank.m_content = "fixed";
    blank.m_savedTime = "t0";
    blank.m_content_1 = "one";
    blank.m_savedTime_1 = "t1";
    blank.m_content_4 = "four";
    blank.m_savedTime_4 = "t4";
    return blank;
}

} // namespace

TEST(CuvetteChecks, WavelengthsInTenthsSorted)
{
    std::vector<std::uint32_t> tenths{4050};
    MethodHelper::getSortedWavelengths({decfloat("546.07"), decfloat("340.04")}, tenths);
    EXPECT_EQ(tenths, (std::vector<std::uint32_t>{3400, 4050, 5461}));
    tenths = {6200, 3400, 6200};
    MethodHelper::getSortedWavelengths({}, tenths);
    EXPECT_EQ(tenths, (std::vector<std::uint32_t>{3400, 6200, 6200}));
}

TEST(CuvetteChecks, AgainstTheSimulatedCell)
{
    method::registerStepClasses();
    cellcomp::CellSystem cell;
    ASSERT_TRUE(cell.connected());
    device::component::MeasureCellProxy& proxy = *cell.proxy;

    ASSERT_TRUE(cell.rig.control("position=4"));
    std::uint8_t position = 0;
    EXPECT_TRUE(MethodHelper::getCuvette(proxy, position));
    EXPECT_EQ(position, 4);
    EXPECT_TRUE(MethodHelper::checkCuvettePosDuringMeasurement(methodAt(4), proxy));
    EXPECT_FALSE(MethodHelper::checkCuvettePosDuringMeasurement(methodAt(3), proxy));
    EXPECT_FALSE(MethodHelper::checkCuvettePosDuringMeasurement(methodAt(-1), proxy)) << "no optical path";

    // Clearing: the reported position's blank, or the fixed path length's.
    MFOpticalPathRecord path;
    MFBlankRecord blank = filledBlank();
    MethodHelper::clearBlankByOpticalpath(proxy, blank, path);
    EXPECT_EQ(blank.m_content_4, "");
    EXPECT_EQ(blank.m_savedTime_4, "");
    EXPECT_EQ(blank.m_content_1, "one");
    EXPECT_EQ(blank.m_content, "fixed");
    path.m_pathLengthType = ePathLengthType_Fixed;
    blank = filledBlank();
    MethodHelper::clearBlankByOpticalpath(proxy, blank, path);
    EXPECT_EQ(blank.m_content, "");
    EXPECT_EQ(blank.m_savedTime, "");
    EXPECT_EQ(blank.m_content_4, "four");
    ASSERT_TRUE(cell.rig.control("position=9"));
    path.m_pathLengthType = ePathLengthType_Auto;
    blank = filledBlank();
    MethodHelper::clearBlankByOpticalpath(proxy, blank, path);
    EXPECT_EQ(blank, filledBlank()) << "a short path length has no blank of its own here";
    ASSERT_TRUE(cell.rig.control("position=0"));
    EXPECT_FALSE(MethodHelper::checkCuvettePosDuringMeasurement(methodAt(0), proxy)) << "position 0";

    // The remembered position decides which saved blank is answered.
    std::string content = "kept", saved = "kept";
    MethodHelper::setCuvettePosUsedForBlankCheck(12);
    MethodHelper::getBlankByOpticalpath(proxy, filledBlank(), path, content, saved);
    EXPECT_EQ(content, "one");
    EXPECT_EQ(saved, "t1");
    MethodHelper::setCuvettePosUsedForBlankCheck(0);
    content = saved = "kept";
    const std::string logged = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), [&] {
        MethodHelper::getBlankByOpticalpath(proxy, filledBlank(), path, content, saved);
    });
    EXPECT_EQ(content, "kept");
    EXPECT_EQ(saved, "kept");
    EXPECT_NE(logged.find("MethodHelper::getBlankByOpticalpath error, cuvetteposition=0"), std::string::npos)
        << logged;
}

TEST(CuvetteChecks, ACellThatAnswersAtTheThirdQueryIsACorrectResponse)
{
    cellcomp::CellSystem cell;
    ASSERT_TRUE(cell.connected());
    const std::size_t before = cell.count("RSCT");
    bool answered = false;
    std::string logged;
    {
        // The cell speaks again once it has let two queries go unanswered.
        cellcomp::SilentFor silent(cell, "RSCT", 2);
        ASSERT_TRUE(silent.silent());
        logged = testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), [&] {
            answered = MethodHelper::isRsctResponseCorrectly(*cell.proxy);
        });
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(cell.count("RSCT"), before + 3);
    EXPECT_EQ(testsupport::countOf(logged, "isRsctResponseCorrectly re-get status= 0"), 1u) << logged;
    EXPECT_EQ(testsupport::countOf(logged, "isRsctResponseCorrectly re-get status= 1"), 1u) << logged;
}

TEST(CuvetteChecks, TheStepWatchSeesEveryMoveOfTheCuvetteAndTheLid)
{
    cellcomp::CellSystem cell;
    ASSERT_TRUE(cell.connected());
    job::JobExecutionContext ctx;
    method::StepCell stepCell(cell.proxy.get());
    method::StepWait wait(ctx);
    method::CellEvents events;
    EXPECT_FALSE(stepCell.detectLid(true));
    stepCell.watchLidAndCuvette(wait, events);
    EXPECT_TRUE(stepCell.cuvetteMonitorOn());
    const auto awaited = [&](const core::future_base& future) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!future.readyAndNotRead() && std::chrono::steady_clock::now() < deadline)
            wait.wait(1000);
        return future.readyAndNotRead();
    };

    // Moved right after the monitor is on.
    ASSERT_TRUE(cell.rig.control("cuvette=1"));
    EXPECT_TRUE(awaited(events.cuvette));
    EXPECT_FALSE(events.lid.readyAndNotRead());

    // The lid opens and, once that was read and the next change watched, closes.
    ASSERT_TRUE(cell.rig.control("lid=0"));
    ASSERT_TRUE(awaited(events.lid));
    device::component::SgetlidStatus status;
    ASSERT_TRUE(events.lid.get(status, 0));
    EXPECT_TRUE(method::lid::isOpen(status));
    stepCell.watchLid(wait, events);
    ASSERT_TRUE(cell.rig.control("lid=1"));
    ASSERT_TRUE(awaited(events.lid));
    ASSERT_TRUE(events.lid.get(status, 0));
    EXPECT_FALSE(method::lid::isOpen(status));

    EXPECT_TRUE(stepCell.endWithTrue());
    EXPECT_FALSE(stepCell.cuvetteMonitorOn());
    EXPECT_FALSE(stepCell.lidDetectionOn());
}
