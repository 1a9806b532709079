// ContextHelper's buzzer over a stand-in buzzer leased through the resource
// service, as the screens reach it.

#include "context/shared/ContextHelper.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "support/device_standins.h"
#include "support/logcapture.h"
#include "support/periph_rig.h"

#include <gtest/gtest.h>

namespace {

struct ContextHelperBuzzer : periphtest::PeriphRig
{
    void SetUp() override
    {
        PeriphRig::SetUp();
        info.m_audioSignal = true;
        g_ApplicationMode = 0;
    }
    void TearDown() override
    {
        info.m_audioSignal = false;
        PeriphRig::TearDown();
    }
    setup::SystemInfo& info = *setup::SystemInfo::instance();
};

} // namespace

TEST_F(ContextHelperBuzzer, PatternsSoundOnlyWithTheAudioSignalOnAndOutsideServiceMode)
{
    testsupport::StandInBuzzer buzzer(*serviceProxy, "BUZZER");
    info.m_audioSignal = false;
    ContextHelper::BeepON(serviceProxy, 3);
    info.m_audioSignal = true;
    g_ApplicationMode = 2;
    ContextHelper::BeepON(serviceProxy, 3);
    g_ApplicationMode = 0;
    for (const int kind : {0, 1, 2, 7, -1, 3, 4})
        ContextHelper::BeepON(serviceProxy, kind);
    const std::vector<std::string> expected{"beep 500 1 1 100", "beep 500 1 1 100", "beep 500 1 1 100",
                                            "beep 500 100 3 100", "beep 100 100 3 100"};
    ASSERT_TRUE(periphtest::eventually([&] { return buzzer.slot.calls().size() >= expected.size(); }));
    EXPECT_EQ(buzzer.slot.calls(), expected)
        << "silent while off and in service mode; 7 and -1 sound nothing";

    resource::BuzzerProxy_ExecuteSession held("BUZZER");
    held.setOwner("job");
    serviceProxy->requestSession(held);
    ASSERT_TRUE(held.isActive());
    const std::string logged = testsupport::stdoutLogOf(
        core::log::log_channel_ALWAYS(), [&] { ContextHelper::BeepON(serviceProxy, 1); },
        core::log::kLevelErrorOrAny);
    EXPECT_NE(logged.find("ContextHelper::BeepON request buzzer_session failed"), std::string::npos)
        << logged;
    serviceProxy->releaseSession(held);
}
