// The remote service's delegate: how it combines its plug-ins' answers,
// its own properties and the instrument information, and how it follows
// remote methods through method handles and job-state observers.

#include "hesk3_rig.h"
#include "qdhesk3/HeskService.h"
#include "qdhesk3/HeskServiceRpc.h"
#include "support/hesk3_peer.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

using hesk3::component::HeskServiceDelegate;
using namespace hesk3test;

namespace {

struct Delegate : ::testing::Test, DelegateRig
{
};

} // namespace

TEST_F(Delegate, OwnPropertiesAnswerFirstAndNeverReachThePlugins)
{
    qdhesk3::PropertyValue value = 3.5;
    EXPECT_TRUE(delegate.getProperty("OrvCore.Version.Minor", value));
    EXPECT_EQ(qdhesk3::PropertyValue(std::int32_t{1}), value);
    EXPECT_TRUE(delegate.getProperty("OrvCore.Version", value));
    EXPECT_EQ(qdhesk3::PropertyValue(std::string("6.1.0")), value);
    EXPECT_TRUE(plugin.calls().empty());

    EXPECT_TRUE(delegate.getProperty("Setup.Device.InstrumentSNR", value));
    EXPECT_EQ(qdhesk3::PropertyValue(std::string("SN-1")), value);

    delegate.removePlugin(&plugin);
    value = 3.5;
    EXPECT_FALSE(delegate.getProperty("Setup.Device.InstrumentSNR", value));
    EXPECT_EQ(qdhesk3::PropertyValue(std::int32_t{0}), value) << "no plug-in: the integer 0";
    EXPECT_FALSE(delegate.setProperty("Setup.Device.InstrumentSNR", value));
    EXPECT_FALSE(delegate.enterService("user"));
}

TEST_F(Delegate, PropertyListsCombineWithLogicalAnd)
{
    const std::vector<std::string> own = {"OrvCore.Version", "OrvCore.Version.Major", "OrvCore.Version.Minor",
                                          "OrvCore.Version.Patch"};
    std::vector<std::string> names = {"kept"};
    plugin.answers["getListOfProperties"] = false;
    EXPECT_FALSE(delegate.getListOfProperties(names));
    std::vector<std::string> expected = {"kept"};
    expected.insert(expected.end(), own.begin(), own.end());
    expected.push_back("Setup.Device.InstrumentSNR");
    EXPECT_EQ(expected, names);

    delegate.removePlugin(&plugin);
    names.clear();
    EXPECT_TRUE(delegate.getListOfProperties(names));
    EXPECT_EQ(own, names);
}

TEST_F(Delegate, InstrumentInfoComesFromTheInformationService)
{
    qdhesk3::InstrumentInfo info;
    EXPECT_TRUE(delegate.getInstrumentInfo(info));
    EXPECT_EQ("UV 1", info.instrumentName) << "up to the first zero byte";
    EXPECT_EQ("Brelantis", info.instrumentFamily);
    EXPECT_EQ("UV", info.instrumentType);
    EXPECT_EQ("HeskServiceFramework Version 1.2.1", info.instrumentInterface);
    ASSERT_EQ(2u, info.modules.size());
    EXPECT_EQ(0, info.modules[0].id);
    EXPECT_EQ("MODULE_INSTRUMENT", info.modules[0].name);
    EXPECT_EQ(-3, info.modules[1].id);
    EXPECT_EQ("SN-3", info.modules[1].serialNumber);
    EXPECT_EQ("1.1.04", info.modules[1].versionSw);
    EXPECT_EQ("B", info.modules[1].versionHw);

    provider.setInstrumentInfoServiceProxy(nullptr);
    qdhesk3::InstrumentInfo untouched;
    EXPECT_TRUE(delegate.getInstrumentInfo(untouched));
    EXPECT_TRUE(untouched.instrumentName.empty());
}

TEST_F(Delegate, StatesOutsideTheKnownRangeReachPluginsAsNull)
{
    delegate.onStateChanged(static_cast<qdhesk3::EServiceState>(5),
                            qdhesk3::MGetServiceStateResponse::kSessionContext);
    EXPECT_EQ(std::vector<std::string>{"onStateChanged 0 2"}, plugin.calls());
}

TEST_F(Delegate, MethodHandlesAreTheJobIdUnderTheMaskNeverZeroNeverShared)
{
    const std::uint32_t mask = HeskServiceDelegate::kHandleMask;
    std::map<std::uint32_t, std::uint64_t> taken;
    EXPECT_EQ(7u ^ mask, HeskServiceDelegate::methodHandleFor(7, taken));
    EXPECT_EQ(1u, HeskServiceDelegate::methodHandleFor(mask, taken)) << "0 moves on";
    taken[7u ^ mask] = 7;
    EXPECT_EQ((7u ^ mask) + 1, HeskServiceDelegate::methodHandleFor((1ull << 32) | 7u, taken))
        << "a job differing above bit 31 gets the next free handle";
    taken[(7u ^ mask) + 1] = (1ull << 32) | 7u;
    EXPECT_EQ((7u ^ mask) + 2, HeskServiceDelegate::methodHandleFor(7, taken));
}

TEST_F(Delegate, ExecuteOutsideServiceModeIsRefusedWithoutAskingThePlugins)
{
    testsupport::ChannelLogCapture log(core::log::log_channel_APP(), "app", 0x00C00000u);
    std::uint32_t handle = 99;
    EXPECT_FALSE(delegate.executeMethod("WELDRISPTWA", "", handle));
    EXPECT_EQ(99u, handle);
    EXPECT_TRUE(plugin.calls().empty());
    EXPECT_NE(std::string::npos, log.text().find("HeskServiceDelegate::executeMethod wrong context"));
}

namespace {

// A service in service mode on an in-memory link, with a test PC on it.
struct Methods : Delegate
{
    testsupport::MemoryTransport transport;
    testsupport::Hesk3Peer pc = testsupport::Hesk3Peer::overMemory(transport, kProof);
    std::uint32_t handle = 0;

    void SetUp() override
    {
        qdhesk3::HeskService& service = delegate.openOnTransportForTesting(transport, kProof);
        service.rpcForTesting().setSendPauseMsForTesting(0);
        ASSERT_TRUE(service.start());
        ASSERT_TRUE(pc.openSession());
        ASSERT_TRUE(pc.enterService());
    }
    // The service goes before the transport it reads.
    void TearDown() override { delegate.closeImpl(); }
    qdhesk3::MResponse execute(const std::string& method)
    {
        qdhesk3::MRequest r;
        r.mutable_executemethodrequest()->set_session(pc.proof());
        r.mutable_executemethodrequest()->set_method(method);
        const qdhesk3::MResponse response = pc.request(r);
        handle = response.executemethodresponse().handle();
        if (response.executemethodresponse().success()) {
            EXPECT_TRUE(jobServiceCaughtUp());
            EXPECT_EQ(1u, jobService.observerCount());
        }
        return response;
    }
    qdhesk3::MResponse byHandle(const std::function<void(qdhesk3::MRequest&)>& build)
    {
        qdhesk3::MRequest r;
        build(r);
        return pc.request(r);
    }
    bool cleanup()
    {
        return byHandle(
                   [this](qdhesk3::MRequest& r) { r.mutable_cleanupmethodrequest()->set_handle(handle); })
            .cleanupmethodresponse()
            .success();
    }
    // Method-state notifications received so far, as "handle:state".
    std::vector<std::string> notices()
    {
        pc.listen(300);
        std::vector<std::string> out;
        for (const auto& item : pc.received())
            if (item.telegram.notification().has_methodstate()) {
                const auto& state = item.telegram.notification().methodstate();
                out.push_back(std::to_string(state.handle()) + ":" + std::to_string(state.state()));
            }
        return out;
    }
};

} // namespace

TEST_F(Methods, JobStatesReachThePcAsMethodStatesInOrder)
{
    ASSERT_TRUE(execute("WELDRISPTWA").executemethodresponse().success());
    EXPECT_EQ(7u ^ HeskServiceDelegate::kHandleMask, handle);
    EXPECT_EQ(qdhesk3::MGetServiceStateResponse::kMethodCotext, pc.serviceState());
    ASSERT_EQ(std::vector<std::string>{"register 7"}, jobService.log());
    for (job::EJobState state : {job::eJobStateCreated, job::eJobStateQueued, job::eJobStateStarted,
                                 job::eJobStateTerminated, job::eJobStateRemoved})
        jobService.report(7, state);
    const std::string h = std::to_string(handle) + ":";
    EXPECT_EQ((std::vector<std::string>{h + "1", h + "1", h + "2", h + "3"}), notices())
        << "each state the observer saw; Terminated sends nothing";

    const auto queued = byHandle([](qdhesk3::MRequest& r) { r.mutable_getqueuedmethodsrequest(); });
    EXPECT_FALSE(queued.getqueuedmethodsresponse().success()) << "no session proof";
    qdhesk3::MRequest r;
    r.mutable_getqueuedmethodsrequest()->set_session(pc.proof());
    const auto listed = pc.request(r).getqueuedmethodsresponse();
    ASSERT_EQ(1, listed.methods_size());
    EXPECT_EQ(7u, listed.methods(0)) << "the plug-in's job ids, not handles";
}

TEST_F(Methods, AbortFlagAndCleanupOnlyOnceDone)
{
    ASSERT_TRUE(execute("WELDRISPTWA").executemethodresponse().success());
    auto error = [this] {
        return byHandle(
                   [this](qdhesk3::MRequest& r) { r.mutable_getmethoderrorequest()->set_handle(handle); })
            .getmethoderrorresponse()
            .error();
    };
    EXPECT_EQ(qdhesk3::kNoError, error());
    jobService.report(7, job::eJobStateAborted);
    EXPECT_EQ(qdhesk3::kAborded, error());
    EXPECT_TRUE(notices().empty()) << "Aborted sends nothing";

    EXPECT_FALSE(cleanup()) << "the plug-in still reports kRunning";
    EXPECT_TRUE(plugin.callsOf("cleanupMethod").empty());
    EXPECT_EQ(1u, jobService.observerCount());

    plugin.methodState = qdhesk3::kDone;
    EXPECT_TRUE(cleanup());
    EXPECT_EQ(std::vector<std::string>{"cleanupMethod 7"}, plugin.callsOf("cleanupMethod"));
    // Deregistered as it answered: before anything the job service is asked next.
    ASSERT_TRUE(jobServiceCaughtUp());
    EXPECT_EQ(0u, jobService.observerCount());
    EXPECT_EQ(qdhesk3::MGetServiceStateResponse::kServiceContext, pc.serviceState());
    EXPECT_FALSE(cleanup()) << "the handle is gone";
    EXPECT_FALSE(
        byHandle([this](qdhesk3::MRequest& r) { r.mutable_getmethodstaterequest()->set_handle(handle); })
            .getmethodstateresponse()
            .success());
}

TEST_F(Methods, UnknownHandlesAndRefusalsReachNoFurther)
{
    plugin.answers["executeMethod"] = false;
    EXPECT_FALSE(execute("WELDRISXXXX").executemethodresponse().success());
    EXPECT_EQ(0u, handle);
    EXPECT_TRUE(jobService.log().empty()) << "no observer without a method";
    plugin.clearCalls();
    for (auto build : std::vector<std::function<void(qdhesk3::MRequest&)>>{
             [](qdhesk3::MRequest& r) { r.mutable_cancelmethodrequest()->set_handle(5); },
             [](qdhesk3::MRequest& r) { r.mutable_getmethodstaterequest()->set_handle(5); },
             [](qdhesk3::MRequest& r) { r.mutable_getmethodprogressrequest()->set_handle(5); },
             [](qdhesk3::MRequest& r) { r.mutable_getmethodresultsrequest()->set_handle(5); },
             [](qdhesk3::MRequest& r) { r.mutable_cleanupmethodrequest()->set_handle(5); }})
        EXPECT_EQ(std::string::npos, byHandle(build).ShortDebugString().find("success: true"));
    EXPECT_TRUE(plugin.calls().empty());
}

TEST_F(Methods, AnObserverLivesWhileTheJobServiceHoldsIt)
{
    ASSERT_TRUE(execute("WELDRISPTWA").executemethodresponse().success());
    // Leaving service mode lets the observer go; its deregistration is held
    // up in the job service, which the answer does not wait for.
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    jobService.beforeDeregister = [gate] { gate.wait(); };
    qdhesk3::MRequest leave;
    leave.mutable_leaveservicerequest()->set_session(pc.proof());
    EXPECT_TRUE(pc.request(leave).leaveserviceresponse().success());

    // The job service still holds the observer and tells it a state: the
    // observer is alive, and detached it sends nothing.
    jobService.report(7, job::eJobStateStarted);
    release.set_value();
    EXPECT_TRUE(notices().empty()) << "detached, it sent nothing";
    EXPECT_TRUE(jobServiceCaughtUp());
    EXPECT_EQ(0u, jobService.observerCount());
}
