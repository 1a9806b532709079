// MethodHelper's beeps and closing printout over stand-in devices leased
// through the resource service, as a running job reaches them.

#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "methods/helper/MethodHelper.h"
#include "protocolservice/ProtocolService.h"
#include "protocolservice/ProtocolServiceProxy.h"
#include "result/ResultRack.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "support/device_standins.h"
#include "support/logcapture.h"
#include "support/periph_rig.h"

#include <gtest/gtest.h>

using periphtest::eventually;
using Calls = std::vector<std::string>;

namespace {

struct MethodHelperDevices : periphtest::PeriphRig
{
    job::JobServiceProxies proxies;
    job::JobExecutionContext ctx;
    setup::SystemInfo& info = *setup::SystemInfo::instance();

    void SetUp() override
    {
        PeriphRig::SetUp();
        proxies.setResourceServiceProxy(serviceProxy);
        ctx.setServiceProxies(&proxies);
        info.m_audioSignal = true;
        g_ApplicationMode = 0;
    }
    void TearDown() override
    {
        info.m_audioSignal = false;
        PeriphRig::TearDown();
    }

    // Someone else's lease on the device; the caller releases it.
    template <typename Session> Session holdElsewhere(const std::string& name)
    {
        Session held(name);
        held.setOwner("screen");
        serviceProxy->requestSession(held);
        EXPECT_TRUE(held.isActive()) << name;
        return held;
    }
    template <typename Session> bool leasable(const std::string& name)
    {
        device::component::DeviceLease<Session> lease(serviceProxy.get(), name);
        return lease.isActive();
    }

    std::string alwaysLog(const std::function<void()>& body)
    {
        return testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), body, core::log::kLevelErrorOrAny);
    }
};

} // namespace

TEST_F(MethodHelperDevices, BeepOnLeasesTheBuzzerOnlyWhileTheAudioSignalIsOnAndOutsideRemoteService)
{
    testsupport::StandInBuzzer buzzer(*serviceProxy, "BUZZER");
    const char* const refused = "MethodHelper::BeepOn request buzzer_session failed";

    // Held elsewhere: a request would be refused and logged, so no log line
    // means no request.
    auto held = holdElsewhere<resource::BuzzerProxy_ExecuteSession>("BUZZER");
    const std::string silent = alwaysLog([&] {
        info.m_audioSignal = false;
        MethodHelper::BeepOn(ctx, device::component::eBeepError);
        info.m_audioSignal = true;
        g_ApplicationMode = 2; // the remote service started from the home screen
        MethodHelper::BeepOn(ctx, device::component::eBeepError);
        g_ApplicationMode = 0;
    });
    EXPECT_EQ(silent.find(refused), std::string::npos) << silent;
    const std::string tried = alwaysLog([&] { MethodHelper::BeepOn(ctx, device::component::eBeepError); });
    EXPECT_NE(tried.find(refused), std::string::npos) << tried;
    serviceProxy->releaseSession(held);
    EXPECT_TRUE(buzzer.slot.calls().empty());

    // Each pattern's tones; patterns outside the table sound nothing and
    // still give the lease back.
    for (const int pattern : {0, 1, 2, 7, -1, 3, 4})
        MethodHelper::BeepOn(ctx, pattern);
    const Calls expected{"beep 500 1 1 100", "beep 500 1 1 100", "beep 500 1 1 100", "beep 500 100 3 100",
                         "beep 100 100 3 100"};
    ASSERT_TRUE(eventually([&] { return buzzer.slot.calls().size() >= expected.size(); }));
    EXPECT_EQ(buzzer.slot.calls(), expected);
    EXPECT_TRUE(leasable<resource::BuzzerProxy_ExecuteSession>("BUZZER"));
}

TEST_F(MethodHelperDevices, ClosingPrintoutOpensAndClosesThePrinterAroundTheServicesPrint)
{
    core::mfcall_scheduler protocolScheduler("ProtocolServiceScheduler");
    ASSERT_TRUE(protocolScheduler.start());
    protocolservice::component::ProtocolService protocol(nullptr);
    proxies.setProtocolServiceProxy(
        std::make_shared<protocolservice::component::ProtocolServiceProxy>(&protocolScheduler, &protocol));
    result::ResultRack rack;
    ctx.addResultRack(&rack, std::string());

    // No printer connected: nothing printed, no error.
    EXPECT_FALSE(MethodHelper::printAnalysisFinalizeMultiDetermination(ctx).isError());

    testsupport::StandInLinePrinter printer(*serviceProxy, "Line_Printer");
    // The service's answer is the helper's: a series that printed nothing
    // has nothing to close.
    const errorhandling::ErrInfo answer = MethodHelper::printAnalysisFinalizeMultiDetermination(ctx);
    EXPECT_TRUE(answer.isOK()) << answer.getGroup() << "/" << answer.getSub();
    ASSERT_TRUE(eventually([&] { return printer.slot.calls().size() >= 2; }));
    EXPECT_EQ(printer.slot.calls(), (Calls{"open", "close"}));
    EXPECT_TRUE(leasable<resource::LinePrinterProxy_ExecuteSession>("Line_Printer"));

    // Leased elsewhere: the printer is left alone and no error is answered.
    auto held = holdElsewhere<resource::LinePrinterProxy_ExecuteSession>("Line_Printer");
    EXPECT_FALSE(MethodHelper::printAnalysisFinalizeMultiDetermination(ctx).isError());
    serviceProxy->releaseSession(held);
    EXPECT_EQ(printer.slot.calls(), (Calls{"open", "close"}));
    protocolScheduler.stop();
}
