// The shared shape of the service steps, shown on the steps without a
// device: the service parameter step and the instrument history.

#include "methods/steps/MF_Service.h"
#include "methods/steps/MF_ServiceInstrumentHistory.h"
#include "methods/step_play.h"
#include "support/logcapture.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <atomic>

using steptest::add;
using steptest::StepRig;
using testsupport::ScreenStandIn;

namespace {

// The service instrument-history screen: counts its exports.
class HistoryScreen : public ScreenStandIn
{
public:
    using ScreenStandIn::ScreenStandIn;
    void exportInstrumentHistory() override { ++exports; }
    std::atomic<int> exports{0};
};

std::size_t occurrences(const std::string& text, const std::string& line)
{
    std::size_t count = 0;
    for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

} // namespace

TEST(ServiceSteps, ServiceStepAloneLogsEachHookAndLeasesNothing)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    method::Method m =
        testsupport::makeMethod("V1", "service", eAnalysisTypeid_AnalysisType_PhotometricAccuracy);
    add<method::MF_Service>(m)->getRecord().m_wavelengthNum = 3;
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "service");
    // Another holder keeps the cell: a job that needed it could not run.
    resource::MeasureCellProxy_ExecuteSession other("RES_MEASURECELL");
    rig.run.resources->requestSession(other);
    ASSERT_TRUE(other.isActive());
    ScreenStandIn screen(rig.jobs());
    const steptest::Finished end = steptest::runToEnd(rig, m, 1, screen);
    rig.run.resources->releaseSession(other);
    EXPECT_TRUE(end.removed);
    EXPECT_EQ(end.status, "0");
    const std::string text = log.text();
    for (const char* hook : {"beforeMethodExecuteImpl", "beforeMethodFunctionExecuteImpl", "executeImpl",
                             "afterMethodFunctionExecuteImpl", "resolveRuntimeResourcesImpl"})
        EXPECT_EQ(occurrences(text, std::string("MF_Service::") + hook + "\n"), 1u) << hook;
    EXPECT_TRUE(screen.raised().empty());
}

TEST(ServiceSteps, InstrumentHistoryHandsTheExportToItsScreen)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    method::Method m =
        testsupport::makeMethod("H1", "history", eAnalysisTypeid_AnalysisType_ServiceInstrumentHistory);
    add<method::MF_ServiceInstrumentHistory>(m);
    add<method::MF_ServiceInstrumentHistory>(m);
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "history");
    HistoryScreen screen(rig.jobs());
    const steptest::Finished end = steptest::runToEnd(rig, m, 1, screen);
    EXPECT_TRUE(end.removed);
    EXPECT_EQ(screen.exports.load(), 2);
    // The runtime resources are traced as a scope.
    const std::string text = log.text();
    EXPECT_EQ(occurrences(text, "MF_ServiceInstrumentHistory::resolveRuntimeResourcesImpl()"), 2u);
    EXPECT_EQ(occurrences(text, "MF_ServiceInstrumentHistory::executeImpl\n"), 2u);
}
