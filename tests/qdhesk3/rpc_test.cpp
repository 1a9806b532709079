// Request handling of the RPC service against a recording handler, one
// request at a time on the test's thread (no pause after sending).

#include "core/shutdown_latch.h"
#include "qdhesk3/HeskService.h"
#include "qdhesk3/HeskServiceRpc.h"
#include "qdhesk3/HeskSession.h"
#include "support/event_wait.h"
#include "support/hesk3_doubles.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <future>
#include <set>
#include <thread>

using namespace qdhesk3;

namespace {

constexpr std::uint32_t kProof = 0x1234ABCD;

struct Rpc : ::testing::Test
{
    testsupport::MemoryTransport transport;
    testsupport::RecordingHandler handler;
    HeskServiceRpc rpc{handler, transport, kProof};
    std::string token;

    void SetUp() override { rpc.setSendPauseMsForTesting(0); }

    MResponse ask(const MRequest& request)
    {
        const std::size_t before = transport.written().size();
        rpc.onRequest(request);
        const auto written = transport.written();
        MTelegram telegram;
        EXPECT_EQ(before + 1, written.size()) << "one response per request";
        EXPECT_TRUE(!written.empty() && telegram.ParseFromString(written.back()));
        EXPECT_EQ(MTelegram::kResponse, telegram.payload_case());
        return telegram.response();
    }
    std::string proof() const { return HeskSession::proofOf(token, kProof); }

    void openSession()
    {
        MRequest request;
        request.mutable_opensessionrequest();
        token = ask(request).opensessionresponse().session();
    }
    void enterService()
    {
        MRequest request;
        request.mutable_enterservicerequest()->set_session(proof());
        ask(request);
    }
};

struct RequestCase
{
    const char* name;
    std::function<void(MRequest&, const std::string& proof)> build;
    std::vector<std::string> calls;
    const char* response;
};

std::vector<RequestCase> requestCases()
{
    return {
        {"execute method",
         [](MRequest& r, const std::string& p) {
             auto* in = r.mutable_executemethodrequest();
             in->set_session(p);
             in->set_method("WELDRISPTWA");
             in->set_comment("note");
         },
         {"executeMethod WELDRISPTWA note 0", "onStateChanged 3 4"},
         "executemethodresponse { handle: 42 success: true }"},
        {"method state",
         [](MRequest& r, const std::string&) { r.mutable_getmethodstaterequest()->set_handle(5); },
         {"getMethodState 5"},
         "getmethodstateresponse { state: kRunning success: true }"},
        {"method progress",
         [](MRequest& r, const std::string&) { r.mutable_getmethodprogressrequest()->set_handle(5); },
         {"getMethodProgress 5"},
         "getmethodprogressresponse { message: \"progress\" success: true }"},
        {"method results",
         [](MRequest& r, const std::string&) { r.mutable_getmethodresultsrequest()->set_handle(5); },
         {"getMethodResults 5"},
         "getmethodresultsresponse { results: \"a.txt\" results: \"b.txt\" success: true }"},
        {"method error",
         [](MRequest& r, const std::string&) { r.mutable_getmethoderrorequest()->set_handle(5); },
         {"getMethodError 5"},
         "getmethoderrorresponse { error: kAborded success: true }"},
        {"cancel: member 29 answered in 19",
         [](MRequest& r, const std::string&) { r.mutable_cancelmethodrequest()->set_handle(5); },
         {"cancelMethod 5"},
         "cancelmethodresponse { success: true }"},
        {"cleanup",
         [](MRequest& r, const std::string&) { r.mutable_cleanupmethodrequest()->set_handle(5); },
         {"cleanupMethod 5", "onStateChanged 4 3"},
         "cleanupmethodresponse { success: true }"},
        {"queued methods",
         [](MRequest& r, const std::string& p) { r.mutable_getqueuedmethodsrequest()->set_session(p); },
         {"getQueuedMethods"},
         "getqueuedmethodsresponse { methods: 7 methods: 9 success: true }"},
        {"open file for writing",
         [](MRequest& r, const std::string& p) {
             auto* in = r.mutable_openfilerequest();
             in->set_session(p);
             in->set_filesystem(kResults);
             in->set_filename("r.csv");
             in->set_attribute(MOpenFileRequest::Write);
         },
         {"openFile 4 r.csv write"},
         "openfileresponse { handle: 42 success: true }"},
        {"read file",
         [](MRequest& r, const std::string&) { r.mutable_readfilerequest()->set_handle(42); },
         {"readFile 42"},
         "readfileresponse { buffer: \"\\000\\001\\002\" success: true }"},
        {"write file",
         [](MRequest& r, const std::string&) {
             r.mutable_writefilerequest()->set_handle(42);
             r.mutable_writefilerequest()->set_buffer("abcd");
         },
         {"writeFile 42 4"},
         "writefileresponse { success: true }"},
        {"close file",
         [](MRequest& r, const std::string&) { r.mutable_closefilerequest()->set_handle(42); },
         {"closeFile 42"},
         "closefileresponse { success: true }"},
        {"list of files",
         [](MRequest& r, const std::string& p) {
             r.mutable_getlistoffilesrequest()->set_session(p);
             r.mutable_getlistoffilesrequest()->set_filesystem(kExport);
         },
         {"getListOfFiles 1"},
         "getlistoffilesresponse { filenames: \"a.txt\" filenames: \"b.txt\" success: true }"},
        {"delete file",
         [](MRequest& r, const std::string& p) {
             auto* in = r.mutable_deletefilerequest();
             in->set_session(p);
             in->set_filesystem(kLog);
             in->set_filename("old.log");
         },
         {"deleteFile 3 old.log"},
         "deletefileresponse { success: true }"},
        {"wrong test",
         [](MRequest& r, const std::string&) { r.mutable_wrongtestrequest()->set_handle(1); },
         {},
         "wrongtestresponse { }"},
        {"service state",
         [](MRequest& r, const std::string&) { r.mutable_getservicestaterequest(); },
         {},
         "getservicestateresponse { servicestate: kServiceContext success: true }"},
        {"ping",
         [](MRequest& r, const std::string&) { r.mutable_pingrequest(); },
         {},
         "pingresponse { success: true }"},
        {"set property",
         [](MRequest& r, const std::string& p) {
             auto* in = r.mutable_setpropertyrequest();
             in->set_session(p);
             in->set_path("Setup.Device.InstrumentSNR");
             in->mutable_property()->set_value_string("X1");
         },
         {"setProperty Setup.Device.InstrumentSNR 2"},
         "setpropertyresponse { success: true }"},
        {"get property",
         [](MRequest& r, const std::string& p) {
             r.mutable_getpropertyrequest()->set_session(p);
             r.mutable_getpropertyrequest()->set_path("Service.NextServiceDate");
         },
         {"getProperty Service.NextServiceDate"},
         "getpropertyresponse { property { value_string: \"value\" } success: true }"},
        {"list of properties",
         [](MRequest& r, const std::string& p) { r.mutable_getlistofpropertiesrequest()->set_session(p); },
         {"getListOfProperties"},
         "getlistofpropertiesrespose { properties: \"OrvHesk3.Version\" properties: "
         "\"OrvHesk3.Version.Major\" "
         "properties: \"OrvHesk3.Version.Minor\" properties: \"OrvHesk3.Version.Patch\" properties: "
         "\"a.txt\" "
         "properties: \"b.txt\" success: true }"},
        {"instrument info",
         [](MRequest& r, const std::string&) { r.mutable_getinstrumentinforequest(); },
         {"getInstrumentInfo"},
         "getinstrumentinforesponse { info { instrument_name: \"N\" instrument_interface: \"I\" modules { "
         "module_id: -2 module_name: \"cell\" } } success: true }"},
        {"no payload", [](MRequest&, const std::string&) {}, {}, ""},
    };
}

// A request to a running service over the transport; its response (empty
// when none came).
MResponse serve(testsupport::MemoryTransport& transport, std::int32_t id,
                const std::function<void(MRequest&)>& build)
{
    MTelegram telegram;
    telegram.mutable_request()->set_id(id);
    build(*telegram.mutable_request());
    const std::size_t written = transport.written().size();
    transport.push(telegram.SerializeAsString());
    EXPECT_TRUE(transport.waitForWritten(written + 1));
    EXPECT_TRUE(telegram.ParseFromString(transport.written().back()));
    return telegram.response();
}

// A service started on an in-memory transport, without the pause after
// each telegram.
struct RunningService : ::testing::Test
{
    testsupport::MemoryTransport transport;
    testsupport::RecordingHandler handler;
    HeskService service{handler, transport, kProof};

    void SetUp() override
    {
        service.rpcForTesting().setSendPauseMsForTesting(0);
        ASSERT_TRUE(service.start());
    }
    void TearDown() override { service.stop(); }
};

} // namespace

TEST_F(Rpc, EveryRequestKindCallsItsHandlerAndAnswersInThePairedMember)
{
    handler.info.instrumentName = "N";
    handler.info.instrumentInterface = "I";
    handler.info.modules.push_back({-2, "cell", "", "", ""});
    openSession();
    enterService();
    std::int32_t id = 100;
    for (const RequestCase& c : requestCases()) {
        SCOPED_TRACE(c.name);
        handler.clearCalls();
        MRequest request;
        request.set_id(++id);
        c.build(request, proof());
        const MResponse response = ask(request);
        EXPECT_EQ(c.calls, handler.calls());
        EXPECT_EQ(id, response.id());
        MResponse payloadOnly = response;
        payloadOnly.clear_id();
        EXPECT_EQ(c.response, payloadOnly.ShortDebugString());
    }
}

TEST_F(Rpc, RefusingHandlerLeavesTheDefaultsExceptTheMethodError)
{
    openSession();
    enterService();
    handler.answer = false;
    for (const RequestCase& c : requestCases()) {
        MRequest request;
        c.build(request, proof());
        const MResponse response = ask(request);
        const std::string text = response.ShortDebugString();
        SCOPED_TRACE(c.name + (": " + text));
        // Operations whose result the library does not use answer from
        // what the handler listed.
        const bool resultUnused =
            request.has_getlistofpropertiesrequest() || request.has_getqueuedmethodsrequest();
        const bool answeredTrueAnyway = request.has_wrongtestrequest() ||
                                        request.has_getservicestaterequest() || request.has_pingrequest() ||
                                        resultUnused;
        if (request.has_getmethoderrorequest()) {
            EXPECT_EQ("getmethoderrorresponse { error: kAborded }", text);
        } else if (!answeredTrueAnyway) {
            EXPECT_EQ(std::string::npos, text.find("success: true"));
        }
        EXPECT_EQ(std::string::npos, text.find("handle:"));
        if (!resultUnused) {
            EXPECT_EQ(std::string::npos, text.find("a.txt"));
        }
    }
    EXPECT_EQ(MGetServiceStateResponse::kServiceContext, rpc.serviceState()) << "no state change on refusals";
}

// A request that is not served gets the response of its kind, in the member
// that would answer it, with its id and nothing else set.
TEST_F(Rpc, ARefusalAnswersEachKindInItsMemberWithNothingSet)
{
    openSession();
    enterService();
    std::int32_t id = 200;
    for (const RequestCase& c : requestCases()) {
        SCOPED_TRACE(c.name);
        MRequest request;
        request.set_id(++id);
        c.build(request, proof());
        const MResponse served = ask(request);
        handler.clearCalls();
        MResponse refused = HeskServiceRpc::refusal(request);
        EXPECT_TRUE(handler.calls().empty());
        EXPECT_EQ(id, refused.id());
        EXPECT_EQ(served.payload_case(), refused.payload_case());
        refused.clear_id();
        const std::string text = refused.ShortDebugString();
        EXPECT_TRUE(text.empty() || text.find(" { }") == text.size() - 4) << text;
    }
}

TEST_F(Rpc, SessionBoundRequestsNeedTheProofAndHandleRequestsAnOpenSession)
{
    for (const RequestCase& c : requestCases()) {
        MRequest request;
        c.build(request, "");
        const MResponse response = ask(request);
        SCOPED_TRACE(c.name + (": " + response.ShortDebugString()));
        const std::set<std::string> servedWithoutSession = {"getMethodState 5", "getMethodProgress 5",
                                                            "getMethodResults 5", "getMethodError 5",
                                                            "getInstrumentInfo"};
        for (const std::string& call : handler.calls())
            EXPECT_TRUE(servedWithoutSession.count(call)) << call;
        handler.clearCalls();
    }

    openSession();
    handler.clearCalls();
    testsupport::ChannelLogCapture log(core::log::log_channel_QDHESK3LIB(), "qdhesk3", 0x00C00000u);
    MRequest request;
    request.mutable_enterservicerequest()->set_session(token);
    EXPECT_FALSE(ask(request).enterserviceresponse().success()) << "the token itself is no proof";
    EXPECT_TRUE(handler.calls().empty());
    const std::string lines = log.text();
    EXPECT_NE(std::string::npos, lines.find("Warning  Clint token: " + token.substr(0, 4) + "...\n"));
    EXPECT_NE(std::string::npos, lines.find("       Session token: " + proof().substr(0, 4) + "...\n"));
    EXPECT_EQ(std::string::npos, lines.find(token.substr(0, 8)));
    EXPECT_EQ(std::string::npos, lines.find(proof().substr(0, 8)));

    MRequest read;
    read.mutable_readfilerequest()->set_handle(42);
    EXPECT_TRUE(ask(read).readfileresponse().success()) << "an open session is enough for handle requests";
}

TEST_F(Rpc, SessionTokensAreRandomAndASecondOpenIsRefused)
{
    testsupport::ChannelLogCapture log(core::log::log_channel_QDHESK3LIB(), "qdhesk3", 0x00C00000u);
    openSession();
    const std::string first = token;
    ASSERT_EQ(32u, first.size());
    EXPECT_EQ(std::string::npos, first.find_first_not_of("0123456789abcdef"));
    EXPECT_NE(std::string::npos, log.text().find("Set service token: " + first.substr(0, 4) + "...\n"));
    EXPECT_EQ(std::string::npos, log.text().find(first.substr(0, 8)));

    MRequest open;
    open.mutable_opensessionrequest();
    EXPECT_EQ("opensessionresponse { }", ask(open).ShortDebugString()) << "no second session";

    MRequest close;
    close.mutable_closesessionrequest();
    EXPECT_TRUE(ask(close).closesessionresponse().success());
    openSession();
    EXPECT_NE(first, token) << "two sessions within one second differ";
}

TEST_F(Rpc, WithoutAProofConstantNoSessionOpens)
{
    HeskServiceRpc unconfigured(handler, transport, HeskSession::kNoProofConstant);
    unconfigured.setSendPauseMsForTesting(0);
    MRequest open;
    open.mutable_opensessionrequest();
    unconfigured.onRequest(open);
    MTelegram telegram;
    ASSERT_TRUE(telegram.ParseFromString(transport.written().back()));
    EXPECT_FALSE(telegram.response().opensessionresponse().success());
    EXPECT_TRUE(telegram.response().opensessionresponse().session().empty());
    EXPECT_EQ(MGetServiceStateResponse::kNull, unconfigured.serviceState());
}

TEST_F(Rpc, StateChangesReachTheHandlerWithOldAndNewState)
{
    auto request = [&](const std::function<void(MRequest&)>& build) {
        MRequest r;
        build(r);
        ask(r);
    };
    auto state = [&] {
        MRequest r;
        r.mutable_getservicestaterequest();
        return ask(r).getservicestateresponse().servicestate();
    };
    EXPECT_EQ(MGetServiceStateResponse::kNull, state());
    openSession();
    EXPECT_EQ(MGetServiceStateResponse::kSessionContext, state());
    request([&](MRequest& r) { r.mutable_leaveservicerequest()->set_session(proof()); });
    enterService();
    request([&](MRequest& r) { r.mutable_executemethodrequest()->set_session(proof()); });
    EXPECT_EQ(MGetServiceStateResponse::kMethodCotext, state());
    request([&](MRequest& r) { r.mutable_cleanupmethodrequest()->set_handle(42); });
    request([&](MRequest& r) { r.mutable_leaveservicerequest()->set_session(proof()); });
    request([&](MRequest& r) { r.mutable_closesessionrequest(); });
    EXPECT_EQ(MGetServiceStateResponse::kNull, state()) << "no token: reported as kNull";
    EXPECT_EQ(MGetServiceStateResponse::kEnabled, rpc.serviceState());

    std::vector<std::string> changes;
    for (const std::string& call : handler.calls())
        if (call.rfind("onStateChanged", 0) == 0)
            changes.push_back(call.substr(15));
    EXPECT_EQ((std::vector<std::string>{"0 2", "2 2", "2 3", "3 4", "4 3", "3 2", "2 1"}), changes);
}

TEST_F(Rpc, PropertyValuesConvertBothWays)
{
    openSession();
    auto set = [&](const std::function<void(MProperty&)>& fill) {
        MRequest r;
        r.mutable_setpropertyrequest()->set_session(proof());
        r.mutable_setpropertyrequest()->set_path("P");
        fill(*r.mutable_setpropertyrequest()->mutable_property());
        handler.clearCalls();
        return ask(r).setpropertyresponse().success();
    };
    EXPECT_TRUE(set([](MProperty&) {}));
    EXPECT_EQ(PropertyValue(std::int32_t{0}), handler.lastSetValue()) << "no value reads as int32 0";
    EXPECT_TRUE(set([](MProperty& p) { p.set_value_float(2.5f); }));
    EXPECT_EQ(PropertyValue(2.5), handler.lastSetValue());
    EXPECT_TRUE(set([](MProperty& p) { p.mutable_value_datetime()->set_seconds(86400 + 5); }));
    ASSERT_EQ(3u, handler.lastSetValue().index());
    EXPECT_EQ(86405, std::get<3>(handler.lastSetValue()).toTimeT());
    for (auto refused : std::vector<std::function<void(MProperty&)>>{
             [](MProperty& p) { p.set_value_int64(1); }, [](MProperty& p) { p.set_value_bytes("b"); },
             [](MProperty& p) { p.set_value_decimal("1.5"); }}) {
        EXPECT_FALSE(set(refused));
        EXPECT_TRUE(handler.calls().empty()) << "the handler is not asked";
    }

    MRequest get;
    get.mutable_getpropertyrequest()->set_session(proof());
    get.mutable_getpropertyrequest()->set_path("P");
    const std::time_t seconds = 1700000000;
    handler.value = core::datetime(&seconds);
    EXPECT_EQ(1700000000, ask(get).getpropertyresponse().property().value_datetime().seconds());
    handler.value = 1.25;
    EXPECT_EQ(1.25, ask(get).getpropertyresponse().property().value_double());
    handler.value = std::int32_t{-3};
    EXPECT_EQ(-3, ask(get).getpropertyresponse().property().value_int32());
}

TEST_F(Rpc, LibraryPropertiesNeedNoSession)
{
    struct
    {
        const char* path;
        const char* property;
    } const cases[] = {{"OrvHesk3.Version", "value_string: \"1.2.1\""},
                       {"OrvHesk3.Version.Major", "value_int32: 1"},
                       {"OrvHesk3.Version.Minor", "value_int32: 2"},
                       {"OrvHesk3.Version.Patch", "value_int32: 1"}};
    for (const auto& c : cases) {
        MRequest r;
        r.mutable_getpropertyrequest()->set_path(c.path);
        const MGetPropertyResponse response = ask(r).getpropertyresponse();
        EXPECT_TRUE(response.success()) << c.path;
        EXPECT_EQ(c.property, response.property().ShortDebugString());
    }

    MRequest list;
    list.mutable_getlistofpropertiesrequest();
    EXPECT_EQ(4, ask(list).getlistofpropertiesrespose().properties_size());
    EXPECT_TRUE(handler.calls().empty());

    openSession();
    handler.list.clear();
    list.mutable_getlistofpropertiesrequest()->set_session(proof());
    const auto response = ask(list).getlistofpropertiesrespose();
    EXPECT_EQ(4, response.properties_size());
    EXPECT_FALSE(response.success()) << "a session and no names from the handler";
}

// A PC that closes its session without leaving service mode leaves it
// first, as at the time-out: its method does not run on alone. In session
// context a close calls nothing more.
TEST_F(Rpc, AClosedSessionLeavesServiceModeFirstWhenThePcDidNot)
{
    const struct
    {
        const char* name;
        bool enter;
        bool execute;
        std::vector<std::string> calls;
    } cases[] = {
        {"session", false, false, {"onStateChanged 2 1"}},
        {"service", true, false, {"leaveService", "onStateChanged 3 1"}},
        {"method", true, true, {"leaveService", "onStateChanged 4 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openSession();
        if (c.enter)
            enterService();
        if (c.execute) {
            MRequest execute;
            execute.mutable_executemethodrequest()->set_session(proof());
            ask(execute);
        }
        handler.clearCalls();
        MRequest close;
        close.mutable_closesessionrequest();
        EXPECT_TRUE(ask(close).closesessionresponse().success());
        EXPECT_EQ(c.calls, handler.calls());
        EXPECT_EQ(MGetServiceStateResponse::kEnabled, rpc.serviceState());
    }
}

// The transport's peer went (its line was lost): the session it held ends
// as at the time-out, without the notice nobody reads; without a session the
// state still tells of the end (kEnabled). The loop serves the next PC.
TEST(Service, APeerThatIsLostEndsItsSessionAndTheNextOneIsServed)
{
    testsupport::MemoryTransport transport;
    testsupport::RecordingHandler handler;
    HeskService service(handler, transport, kProof);
    service.rpcForTesting().setSendPauseMsForTesting(0);
    ASSERT_TRUE(service.start());
    auto request = [&](std::int32_t id, const std::function<void(MRequest&)>& build) {
        return serve(transport, id, build);
    };
    const std::string token =
        request(1, [](MRequest& r) { r.mutable_opensessionrequest(); }).opensessionresponse().session();
    request(2, [&](MRequest& r) {
        r.mutable_enterservicerequest()->set_session(HeskSession::proofOf(token, kProof));
    });
    ASSERT_EQ(MGetServiceStateResponse::kServiceContext, service.getServiceState());
    handler.clearCalls();
    const std::size_t written = transport.written().size();
    // The loop looks at its transport between reads.
    auto stateChanged = [&] {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kEventWaitMs);
        while (handler.callsOf("onStateChanged").empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !handler.callsOf("onStateChanged").empty();
    };

    transport.losePeer();
    EXPECT_TRUE(stateChanged());
    EXPECT_EQ((std::vector<std::string>{"leaveService", "onStateChanged 3 1"}), handler.calls());
    EXPECT_EQ(written, transport.written().size()) << "no notice";
    EXPECT_TRUE(
        request(3, [](MRequest& r) { r.mutable_opensessionrequest(); }).opensessionresponse().success())
        << "the next PC opens its session";

    request(4, [](MRequest& r) { r.mutable_closesessionrequest(); });
    handler.clearCalls();
    transport.losePeer();
    EXPECT_TRUE(stateChanged());
    EXPECT_EQ((std::vector<std::string>{"onStateChanged 1 1"}), handler.calls()) << "without a session";
    service.stop();
}

// A PC that asked without opening a session and fell silent is gone after
// the idle time-out, as one whose session timed out: the handler hears
// kEnabled (the home screen then leaves service mode); the PC gets neither a
// ping nor a notice.
TEST_F(RunningService, APcSilentWithoutASessionIsGoneAfterTheIdleTimeOut)
{
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_TRUE(serve(transport, 5, [](MRequest& r) { r.mutable_getservicestaterequest(); })
                    .getservicestateresponse()
                    .success());
    const auto deadline = asked + std::chrono::milliseconds(testsupport::kEventWaitMs);
    while (handler.calls().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(std::chrono::steady_clock::now() - asked, HeskServiceRpc::kTimeoutAfter);
    EXPECT_EQ(std::vector<std::string>{"onStateChanged 0 1"}, handler.calls());
    EXPECT_EQ(1u, transport.written().size()) << "the answer, and no ping or notice";
}

// A stop that spares a session: a loop whose PC holds a session when the
// pass in progress ends goes on and serves it; without a session it ends.
TEST_F(RunningService, AStopUnlessSessionEndsOnlyALoopWithoutASession)
{
    const std::string token = serve(transport, 1, [](MRequest& r) { r.mutable_opensessionrequest(); })
                                  .opensessionresponse()
                                  .session();
    ASSERT_FALSE(token.empty());
    EXPECT_FALSE(service.stopUnlessSession());
    EXPECT_TRUE(serve(transport, 2,
                      [&](MRequest& r) {
                          r.mutable_enterservicerequest()->set_session(HeskSession::proofOf(token, kProof));
                      })
                    .enterserviceresponse()
                    .success())
        << "the session goes on";
    serve(transport, 3, [](MRequest& r) { r.mutable_closesessionrequest(); });
    EXPECT_TRUE(service.stopUnlessSession());
    EXPECT_EQ(MGetServiceStateResponse::kNull, service.getServiceState());
    EXPECT_TRUE(service.stopUnlessSession()) << "ended already";
}

TEST(Service, RunsBetweenStartAndStopWithStateNullOutside)
{
    testsupport::MemoryTransport transport;
    testsupport::RecordingHandler handler;
    HeskService service(handler, transport, kProof);
    EXPECT_EQ(MGetServiceStateResponse::kNull, service.getServiceState());
    service.rpcForTesting().setSendPauseMsForTesting(0);
    ASSERT_TRUE(service.start());

    transport.push(""); // an empty telegram: accepted, nothing answered
    MTelegram open;
    open.mutable_request()->set_id(3);
    open.mutable_request()->mutable_opensessionrequest();
    transport.push(open.SerializeAsString());
    ASSERT_TRUE(transport.waitForWritten(1));
    EXPECT_EQ(MGetServiceStateResponse::kSessionContext, service.getServiceState());
    service.notifyInfo(4, "warm-up");
    ASSERT_TRUE(transport.waitForWritten(2));

    service.stop();
    EXPECT_EQ(MGetServiceStateResponse::kNull, service.getServiceState());
    const auto written = transport.written();
    ASSERT_EQ(3u, written.size()) << "response, notification, and no shutdown notice below service mode";
    MTelegram telegram;
    ASSERT_TRUE(telegram.ParseFromString(written[0]));
    EXPECT_EQ(3, telegram.response().id());
    ASSERT_TRUE(telegram.ParseFromString(written[1]));
    EXPECT_EQ("info { id: 4 text: \"warm-up\" }", telegram.notification().ShortDebugString());
    EXPECT_EQ("onStateChanged 2 0", handler.calls().back());
}

// Once the shutdown has begun, no telegram is followed by its pause: a PC in
// service mode is answered, told its method's state and the end at once, and
// the stop returns without sitting out a pause.
TEST(Service, AtAShutdownTheTelegramsGoWithoutTheirPause)
{
    testsupport::MemoryTransport transport;
    testsupport::RecordingHandler handler;
    HeskService service(handler, transport, kProof);
    // Longer than any wait of the test: each pause sat out fails it.
    service.rpcForTesting().setSendPauseMsForTesting(3 * testsupport::kEventWaitMs);
    testsupport::ChannelLogCapture log(core::log::log_channel_QDHESK3LIB(), "qdhesk3-end");
    core::shutdown_latch::raise("test");
    ASSERT_TRUE(service.start());
    const std::string token = serve(transport, 1, [](MRequest& r) { r.mutable_opensessionrequest(); })
                                  .opensessionresponse()
                                  .session();
    EXPECT_TRUE(serve(transport, 2,
                      [&](MRequest& r) {
                          r.mutable_enterservicerequest()->set_session(HeskSession::proofOf(token, kProof));
                      })
                    .enterserviceresponse()
                    .success());
    service.notifyMethodState(7, kDone);
    EXPECT_TRUE(transport.waitForWritten(3));
    service.stop();
    core::shutdown_latch::lowerForTesting();

    const auto written = transport.written();
    ASSERT_EQ(4u, written.size());
    MTelegram telegram;
    ASSERT_TRUE(telegram.ParseFromString(written[2]));
    EXPECT_EQ("methodstate { handle: 7 state: kDone }", telegram.notification().ShortDebugString());
    ASSERT_TRUE(telegram.ParseFromString(written[3]));
    EXPECT_EQ("service shutdown", telegram.notification().error().text());
    const std::string text = log.text();
    const std::string cut = "RpcService: the pause after a telegram cut short by the shutdown";
    EXPECT_NE(text.find(cut), std::string::npos) << text;
    EXPECT_EQ(text.find(cut, text.find(cut) + 1), std::string::npos) << "logged once\n" << text;
}

// A stop, or a stop that spares a session when none is open, ends the idle
// pause under way: the loop ends without sitting it out.
TEST(Service, AStopEndsTheIdlePauseUnderWay)
{
    for (const bool unlessSession : {false, true}) {
        SCOPED_TRACE(unlessSession ? "stop unless session" : "stop");
        testsupport::MemoryTransport transport;
        transport.setSilenceMs(0);
        testsupport::RecordingHandler handler;
        HeskService service(handler, transport, kProof);
        // Longer than the test waits for the stop: a pause sat out fails it.
        service.rpcForTesting().setMinIdlePassForTesting(
            std::chrono::milliseconds(3 * testsupport::kEventWaitMs));
        ASSERT_TRUE(service.start());
        ASSERT_TRUE(testsupport::eventually([&] { return transport.reads() > 0; })) << "the first pass";
        auto stopped = std::async(std::launch::async, [&] {
            return unlessSession ? service.stopUnlessSession() : (service.stop(), true);
        });
        ASSERT_EQ(stopped.wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)),
                  std::future_status::ready);
        EXPECT_TRUE(stopped.get());
        EXPECT_FALSE(service.rpcForTesting().isRunning());
        EXPECT_EQ(transport.reads(), 1) << "no pass after the stop";
    }
}

TEST(Service, ALineThatFailsAtOnceDoesNotSpinTheLoop)
{
    testsupport::MemoryTransport transport;
    transport.setSilenceMs(0);
    testsupport::RecordingHandler handler;
    HeskService service(handler, transport, kProof);
    ASSERT_TRUE(service.start());
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    service.stop();
    EXPECT_LE(transport.reads(), 12) << "one read per idle pass of at least 100 ms";
    EXPECT_GE(transport.reads(), 2);
}
