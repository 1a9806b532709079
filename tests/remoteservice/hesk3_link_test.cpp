// Remote service opened through its proxy on a serial driver whose line is
// a pseudo-terminal, with a test PC on the master side: sessions, service
// states, every request kind, notifications, idle supervision and bad bytes,
// with the real RPC thread and its 200 ms pause after each telegram.

#include "device/SerialDriverLinux.h"
#include "device/component/DriverManager.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "hesk3_rig.h"
#include "support/PtyFixture.h"
#include "support/hesk3_peer.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace hesk3test;
using Clock = std::chrono::steady_clock;

namespace {

struct Link : ::testing::Test, DelegateRig
{
    testsupport::HostRoots roots;
    devicetest::PtyDevice pty{roots.devRoot(), "ttyHesk3"};
    device::component::DriverManager manager;
    testsupport::Hesk3Peer pc = testsupport::Hesk3Peer::overPty(pty, kProof);

    void SetUp() override
    {
        writeProofConstant("0x2468ACE1");
        bool accepted = false;
        manager.registerDriverImpl(accepted, new device::SerialDriverLinux("ttyHesk3"));
        ASSERT_TRUE(accepted);
        provider.setDriverRegistryProxy(
            std::make_shared<device::component::DriverManagerDriverRegistryProxy>(nullptr, &manager));
        bool ok = false;
        proxy->open("ttyHesk3", ok);
        ASSERT_TRUE(ok);
    }
    void TearDown() override { proxy->close(); }

    void writeProofConstant(const std::string& value)
    {
        ASSERT_TRUE(
            testsupport::writeFile(roots.dataRoot() + "hesk3.ini", "[Hesk3]\nProofConstant=" + value + "\n"));
    }
    std::shared_ptr<device::AbstractDriver> driver()
    {
        std::shared_ptr<device::AbstractDriver> found;
        manager.getDriverImpl("ttyHesk3", found);
        return found;
    }
    qdhesk3::MResponse ask(const std::function<void(qdhesk3::MRequest&)>& build, int timeoutMs = 10000)
    {
        qdhesk3::MRequest r;
        build(r);
        return pc.request(r, timeoutMs);
    }
    qdhesk3::MGetListOfPropertiesRespose properties(const std::string& session)
    {
        return ask([&](qdhesk3::MRequest& r) {
                   r.mutable_getlistofpropertiesrequest()->set_session(session);
               })
            .getlistofpropertiesrespose();
    }
    std::vector<std::string> stateChanges() const { return plugin.callsOf("onStateChanged"); }
};

bool isError(const qdhesk3::MTelegram& t, const std::string& text)
{
    return t.notification().has_error() && t.notification().error().text() == text;
}

} // namespace

TEST_F(Link, SessionsPropertiesAndClosing)
{
    const auto version =
        ask([](qdhesk3::MRequest& r) { r.mutable_getpropertyrequest()->set_path("OrvHesk3.Version"); });
    EXPECT_EQ("property { value_string: \"1.2.1\" } success: true",
              version.getpropertyresponse().ShortDebugString());

    ASSERT_TRUE(pc.openSession());
    bool ok = false;
    proxy->open("ttyHesk3", ok);
    ASSERT_TRUE(ok) << "a second open keeps the service that runs, and its session";
    EXPECT_FALSE(pc.openSession()) << "one session at a time";
    EXPECT_EQ(4, properties(pc.token()).properties_size()) << "the token itself is no proof";
    const auto listed = properties(pc.proof());
    EXPECT_TRUE(listed.success());
    ASSERT_EQ(9, listed.properties_size()) << listed.ShortDebugString();
    EXPECT_EQ("OrvHesk3.Version.Patch OrvCore.Version OrvCore.Version.Patch Setup.Device.InstrumentSNR",
              listed.properties(3) + " " + listed.properties(4) + " " + listed.properties(7) + " " +
                  listed.properties(8));
    const auto major = ask([&](qdhesk3::MRequest& r) {
        r.mutable_getpropertyrequest()->set_session(pc.proof());
        r.mutable_getpropertyrequest()->set_path("OrvCore.Version.Major");
    });
    EXPECT_EQ("property { value_int32: 6 } success: true", major.getpropertyresponse().ShortDebugString());

    proxy->close();
    EXPECT_FALSE(std::static_pointer_cast<device::AbstractSerialDriver>(driver())->isOpen());
    EXPECT_EQ(-1, ask([](qdhesk3::MRequest& r) { r.mutable_pingrequest(); }, 1000).id()) << "nobody answers";
    proxy->close();
    proxy->notifyMethodState(1, 2); // dropped

    proxy->open("", ok);
    EXPECT_FALSE(ok) << "no driver under an empty name";
    proxy->open("ttyHesk3", ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ask([](qdhesk3::MRequest& r) { r.mutable_pingrequest(); }).pingresponse().success());
}

TEST_F(Link, AfterItsShutdownStepRemoteServiceIsNotOpenedAgainUntilTheNextStart)
{
    bool ok = false;
    EXPECT_TRUE(proxy->systemShutdown().get(ok, 0) && ok);
    EXPECT_FALSE(std::static_pointer_cast<device::AbstractSerialDriver>(driver())->isOpen());
    proxy->open("ttyHesk3", ok);
    EXPECT_FALSE(ok) << "opened after the shutdown";
    EXPECT_EQ(-1, ask([](qdhesk3::MRequest& r) { r.mutable_pingrequest(); }, 1000).id()) << "nobody answers";
    EXPECT_TRUE(proxy->systemStartInProgress().get(ok, 0) && ok);
    proxy->open("ttyHesk3", ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ask([](qdhesk3::MRequest& r) { r.mutable_pingrequest(); }).pingresponse().success());
}

TEST_F(Link, ServiceStatesReachThePluginWithOldAndNewState)
{
    EXPECT_EQ(qdhesk3::MGetServiceStateResponse::kNull, pc.serviceState());
    ASSERT_TRUE(pc.openSession());
    ask([&](qdhesk3::MRequest& r) { r.mutable_leaveservicerequest()->set_session(pc.proof()); });
    ASSERT_TRUE(pc.enterService());
    const auto executed = ask([&](qdhesk3::MRequest& r) {
        r.mutable_executemethodrequest()->set_session(pc.proof());
        r.mutable_executemethodrequest()->set_method("WELDRISPTWA");
    });
    ASSERT_TRUE(executed.executemethodresponse().success());
    EXPECT_EQ(qdhesk3::MGetServiceStateResponse::kMethodCotext, pc.serviceState());
    plugin.methodState = qdhesk3::kDone;
    EXPECT_TRUE(ask([&](qdhesk3::MRequest& r) {
                    r.mutable_cleanupmethodrequest()->set_handle(executed.executemethodresponse().handle());
                })
                    .cleanupmethodresponse()
                    .success());
    ask([&](qdhesk3::MRequest& r) { r.mutable_leaveservicerequest()->set_session(pc.proof()); });
    ask([](qdhesk3::MRequest& r) { r.mutable_closesessionrequest(); });
    EXPECT_EQ((std::vector<std::string>{"onStateChanged 0 2", "onStateChanged 2 2", "onStateChanged 2 3",
                                        "onStateChanged 3 4", "onStateChanged 4 3", "onStateChanged 3 2",
                                        "onStateChanged 2 1"}),
              stateChanges());
    EXPECT_EQ((std::vector<std::string>{"onLeaveService", "onLeaveService"}),
              plugin.callsOf("onLeaveService"));
}

TEST_F(Link, EveryRequestKindIsAnsweredInItsPairedMember)
{
    ASSERT_TRUE(pc.openSession());
    ASSERT_TRUE(pc.enterService());
    const std::string p = pc.proof();
    using R = qdhesk3::MRequest;
    using S = qdhesk3::MResponse;
    const std::vector<std::pair<std::function<void(R&)>, S::PayloadCase>> kinds = {
        {[&](R& r) { r.mutable_executemethodrequest()->set_session(p); }, S::kExecutemethodresponse},
        {[](R& r) { r.mutable_getmethodstaterequest(); }, S::kGetmethodstateresponse},
        {[](R& r) { r.mutable_getmethodprogressrequest(); }, S::kGetmethodprogressresponse},
        {[](R& r) { r.mutable_getmethodresultsrequest(); }, S::kGetmethodresultsresponse},
        {[](R& r) { r.mutable_getmethoderrorequest(); }, S::kGetmethoderrorresponse},
        {[](R& r) { r.mutable_cancelmethodrequest(); }, S::kCancelmethodresponse},
        {[](R& r) { r.mutable_cleanupmethodrequest(); }, S::kCleanupmethodresponse},
        {[&](R& r) { r.mutable_getqueuedmethodsrequest()->set_session(p); }, S::kGetqueuedmethodsresponse},
        {[](R& r) { r.mutable_getinstrumentinforequest(); }, S::kGetinstrumentinforesponse},
        {[&](R& r) { r.mutable_openfilerequest()->set_session(p); }, S::kOpenfileresponse},
        {[](R& r) { r.mutable_readfilerequest(); }, S::kReadfileresponse},
        {[](R& r) { r.mutable_writefilerequest(); }, S::kWritefileresponse},
        {[](R& r) { r.mutable_closefilerequest(); }, S::kClosefileresponse},
        {[&](R& r) { r.mutable_getlistoffilesrequest()->set_session(p); }, S::kGetlistoffilesresponse},
        {[&](R& r) { r.mutable_deletefilerequest()->set_session(p); }, S::kDeletefileresponse},
        {[](R& r) { r.mutable_wrongtestrequest(); }, S::kWrongtestresponse},
        {[](R& r) { r.mutable_getservicestaterequest(); }, S::kGetservicestateresponse},
        {[&](R& r) { r.mutable_setpropertyrequest()->set_session(p); }, S::kSetpropertyresponse},
        {[&](R& r) { r.mutable_getpropertyrequest()->set_session(p); }, S::kGetpropertyresponse},
        {[&](R& r) { r.mutable_getlistofpropertiesrequest()->set_session(p); },
         S::kGetlistofpropertiesrespose},
        {[](R& r) { r.mutable_pingrequest(); }, S::kPingresponse},
        {[&](R& r) { r.mutable_leaveservicerequest()->set_session(p); }, S::kLeaveserviceresponse},
        {[&](R& r) { r.mutable_enterservicerequest()->set_session(p); }, S::kEnterserviceresponse},
        {[](R& r) { r.mutable_closesessionrequest(); }, S::kClosesessionresponse},
        {[](R& r) { r.mutable_opensessionrequest(); }, S::kOpensessionresponse},
        {[](R&) {}, S::PAYLOAD_NOT_SET},
    };
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(i);
        const S response = ask(kinds[i].first);
        EXPECT_NE(-1, response.id());
        EXPECT_EQ(kinds[i].second, response.payload_case());
    }
    const auto info = ask([](R& r) { r.mutable_getinstrumentinforequest(); }).getinstrumentinforesponse();
    EXPECT_EQ("UV 1", info.info().instrument_name());
    EXPECT_EQ(2, info.info().modules_size());
}

TEST_F(Link, NotificationsQueuedWhileThePcIsSilentGoOutInOrder)
{
    ASSERT_TRUE(pc.openSession());
    proxy->notifyMethodState(5, 2);
    proxy->notifyMethodState(5, 3);
    auto isMethodState = [](const qdhesk3::MTelegram& t) { return t.notification().has_methodstate(); };
    const auto* first = pc.await(isMethodState, 5000);
    ASSERT_NE(nullptr, first);
    const auto firstAt = first->at;
    EXPECT_EQ(qdhesk3::kRunning, first->telegram.notification().methodstate().state());
    const auto* second = pc.await(isMethodState, 5000);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(5u, second->telegram.notification().methodstate().handle());
    EXPECT_EQ(qdhesk3::kDone, second->telegram.notification().methodstate().state());
    EXPECT_GE(second->at - firstAt, std::chrono::milliseconds(150)) << "a pause follows each telegram";
}

TEST_F(Link, ASilentPcIsPingedAfter5sAndLeftAfter10s)
{
    ASSERT_TRUE(pc.openSession());
    // The instrument counts the silence from the last request it got: taken
    // before that request goes, so a slow answer cannot shorten the wait.
    const auto silentSince = Clock::now();
    ASSERT_TRUE(pc.enterService());
    const auto* ping =
        pc.await([](const qdhesk3::MTelegram& t) { return t.request().has_pingrequest(); }, 8000);
    ASSERT_NE(nullptr, ping);
    EXPECT_EQ(1, ping->telegram.request().id());
    EXPECT_GE(ping->at - silentSince, std::chrono::milliseconds(4800));
    const auto* timeout =
        pc.await([](const qdhesk3::MTelegram& t) { return isError(t, "service timeout"); }, 8000);
    ASSERT_NE(nullptr, timeout);
    EXPECT_GE(timeout->at - silentSince, std::chrono::milliseconds(9800));
    // The notice goes out first, then the plug-ins are told.
    for (int i = 0; i < 500 && plugin.callsOf("onStateChanged 3 1").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(std::vector<std::string>{"onLeaveService"}, plugin.callsOf("onLeaveService"));
    EXPECT_EQ("onStateChanged 3 1", stateChanges().back());
    EXPECT_EQ(qdhesk3::MGetServiceStateResponse::kNull, pc.serviceState()) << "no session";
    EXPECT_EQ(4, properties(pc.proof()).properties_size()) << "the session is closed";
}

TEST_F(Link, StoppingInServiceModeTellsThePc)
{
    ASSERT_TRUE(pc.openSession());
    ASSERT_TRUE(pc.enterService());
    proxy->close();
    EXPECT_NE(nullptr, pc.await([](const qdhesk3::MTelegram& t) { return isError(t, "service shutdown"); },
                                5000, true));
    EXPECT_EQ("onStateChanged 3 0", stateChanges().back());
}

TEST_F(Link, BadBytesGetNoAnswerAndTheSessionGoesOn)
{
    ASSERT_TRUE(pc.openSession());
    qdhesk3::MTelegram telegram;
    telegram.mutable_request()->set_id(77);
    telegram.mutable_request()->mutable_pingrequest();
    std::vector<std::uint8_t> frame;
    qdhesk3::transport::CobsFrameEncoder().encode(telegram.SerializeAsString(), frame);
    frame[frame.size() - 2] ^= 0x01; // the sum byte
    pc.sendRaw(std::string(frame.begin(), frame.end()));
    pc.sendPayload(std::string("\x0A\x05\x08", 3)); // no telegram: runs past its end
    // An enter-service request whose user name is no UTF-8.
    pc.sendPayload(std::string("\x0A\x08\x08\x4E\x82\x01\x03\x12\x01\xFF", 10));
    const auto heard = pc.listen(1500);
    for (const auto& item : heard)
        EXPECT_FALSE(item.telegram.has_response()) << item.telegram.ShortDebugString();
    EXPECT_TRUE(plugin.callsOf("onEnterService").empty());
    EXPECT_TRUE(pc.enterService()) << "the session still works";
}

TEST_F(Link, WithoutAProofConstantNoSessionOpensAndTheLackIsLoggedOnce)
{
    proxy->close();
    testsupport::ChannelLogCapture log(core::log::log_channel_APP(), "app", 0x00C00000u);
    ::unlink((roots.dataRoot() + "hesk3.ini").c_str());
    for (const char* value : {"", "0x0", "2468ACE1"}) {
        if (*value != '\0')
            writeProofConstant(value);
        bool ok = false;
        proxy->close(); // each open reads the setting
        proxy->open("ttyHesk3", ok);
        ASSERT_TRUE(ok);
        EXPECT_FALSE(pc.openSession()) << value;
    }
    const std::string text = log.text();
    const auto first = text.find("no valid Hesk3/ProofConstant in hesk3.ini");
    EXPECT_NE(std::string::npos, first);
    EXPECT_EQ(std::string::npos, text.find("no valid", first + 1));
}
