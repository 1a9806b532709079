// Remote-protocol telegrams over the PC link: queued by the interpreter,
// read by the remote-protocol port driver in exact counts through the remote
// service, answers sent to the PC as given; a request the full queue cannot
// take is refused.

#include "pclink_rig.h"

#include "support/hesk3_peer.h"
#include "support/latch_waits.h"
#include "support/logcapture.h"

#include "device/SerialDriverHesk3.h"
#include "remoteservice/component/RemoteServiceDelegate.h"
#include "remoteservice/component/RemoteServiceProxy.h"
#include "setup/component/SetupDelegatePluginProxyProvider.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

using pclinktest::PcLinkRig;

namespace {

// The remote-protocol port driver as the remote protocol's transport uses it.
struct Hesk3Path
{
    remoteservice::component::RemoteServiceDelegate remote{nullptr};
    setup::component::SetupDelegatePluginProxyProvider provider{nullptr};
    device::SerialDriverHesk3 port{"Hesk3", &provider};

    Hesk3Path()
    {
        provider.setRemoteServiceProxy(
            std::make_shared<remoteservice::component::RemoteServiceProxy>(&remote));
        bool ok = false;
        remote.systemStartedImpl(ok);
        port.setCommTimeouts(100, 0, 100, 0);
    }
    // Bytes that are on their way: waits generously (ends when they are in).
    std::string read(std::uint32_t count) { return readWithin(count, 60000); }
    // What a read that gives up after the time takes; "<none>" when nothing.
    std::string readWithin(std::uint32_t count, std::uint32_t timeoutMs)
    {
        port.setCommTimeouts(timeoutMs, 0, 100, 0);
        std::string bytes(count, '\0');
        std::uint32_t got = 0;
        if (!port.read(bytes.data(), count, got) || got != count)
            return "<none>";
        return bytes;
    }
};

} // namespace

TEST_F(PcLinkRig, TelegramsAreBufferedAndReadInExactCounts)
{
    std::atomic<int> first{0};
    QObject::connect(
        &link(), &remoteservice::CommandSet::isFirstHeskCommand, &link(), [&] { ++first; },
        Qt::DirectConnection);
    Hesk3Path path;

    // Too short: dropped, nothing buffered, nothing raised.
    pc->send(std::string("\0\xA1\x12\x13\0", 5));
    const std::string telegram("\0\xA1\x02\x03\x04\0", 6);
    pc->send(telegram);
    EXPECT_EQ(path.read(6), telegram);
    // Raised once the telegram is in place.
    EXPECT_TRUE(periphtest::eventually([&] { return first == 1; }));
    EXPECT_EQ(path.readWithin(1, 100), "<none>"); // all read
    EXPECT_EQ(link().getFirstHeskCommandFlag(), 0);

    // Only the first of a session raises the signal, until the flag is set again.
    const std::string longer("\0\xA1\x22\x23\x24\x25\x26\x27\0", 9);
    pc->send(longer);
    EXPECT_EQ(path.read(4), longer.substr(0, 4));
    EXPECT_EQ(path.readWithin(6, 100), "<none>"); // one more than is left: nothing taken
    EXPECT_EQ(path.read(5), longer.substr(4));
    EXPECT_EQ(first, 1);
    link().setFirstHeskCommandFlag(1);
    pc->send(telegram);
    EXPECT_EQ(path.read(6), telegram);
    EXPECT_TRUE(periphtest::eventually([&] { return first == 2; }));

    // Telegrams that arrive together wait in order, read across their
    // borders; a command line between them takes none of them away.
    pc->send(longer + telegram);
    EXPECT_TRUE(unanswered("XYZ"));
    pc->send(longer);
    EXPECT_EQ(path.read(4), longer.substr(0, 4));
    EXPECT_EQ(path.read(11), longer.substr(4) + telegram);
    EXPECT_EQ(path.read(9), longer);
    EXPECT_EQ(path.readWithin(1, 100), "<none>");

    std::uint8_t buffer[4];
    const std::int32_t negative = -1;
    EXPECT_FALSE(link().readHeskData(buffer, &negative));
}

// While nobody reads, 64 telegrams wait; each request beyond is answered at
// once with the response of its kind, success false, and the refusal is
// logged once.
TEST_F(PcLinkRig, AFullQueueRefusesRequestsWithAResponse)
{
    testsupport::ChannelLogCapture capture(core::log::log_channel_ALWAYS(), "refused");
    const auto frameOf = [](std::int32_t id) {
        qdhesk3::MRequest request;
        request.set_id(id);
        request.mutable_getservicestaterequest();
        return testsupport::Hesk3Peer::frameOf(request);
    };
    const std::int32_t queueable = static_cast<std::int32_t>(remoteservice::CommandSet::kMaxQueuedTelegrams);
    std::string burst;
    std::string waiting;
    for (std::int32_t id = 1; id <= queueable + 6; ++id) {
        burst += frameOf(id);
        if (id <= queueable)
            waiting += frameOf(id);
    }
    testsupport::Hesk3Peer peer = testsupport::Hesk3Peer::overPty(*pc, 0);
    peer.sendRaw(burst);
    for (std::int32_t id = queueable + 1; id <= queueable + 6; ++id) {
        SCOPED_TRACE(id);
        const auto* refused = peer.await(
            [id](const qdhesk3::MTelegram& t) { return t.has_response() && t.response().id() == id; }, 20000,
            true);
        ASSERT_NE(refused, nullptr);
        EXPECT_TRUE(refused->telegram.response().has_getservicestateresponse());
        EXPECT_FALSE(refused->telegram.response().getservicestateresponse().success());
    }
    EXPECT_EQ(peer.received().size(), 6u);

    Hesk3Path path;
    EXPECT_EQ(path.read(static_cast<std::uint32_t>(waiting.size())), waiting);
    EXPECT_EQ(path.readWithin(1, 100), "<none>");
    const std::string log = capture.text();
    const auto at = log.find("requests are refused");
    EXPECT_TRUE(at != std::string::npos && log.find("requests are refused", at + 1) == std::string::npos)
        << log;
}

TEST_F(PcLinkRig, TelegramAnswersReachThePcAsGiven)
{
    Hesk3Path path;
    const std::string answer("\0\x05\x0a\x0d\x00\x7f\0", 7);
    std::uint32_t written = 0;
    ASSERT_TRUE(path.port.write(answer.data(), static_cast<std::uint32_t>(answer.size()), written));
    EXPECT_EQ(written, answer.size());
    EXPECT_EQ(pc->receive(answer.size()), answer);

    // A long frame goes out in pieces of 8192 bytes, all of it. The PC reads
    // while it is written, as a host does: what the terminal holds unread is
    // up to the kernel, which a busy machine drains late.
    std::string frame(20000, '\x55');
    frame.front() = frame.back() = '\0';
    auto received = std::async(std::launch::async, [&] { return pc->receive(frame.size()); });
    ASSERT_TRUE(path.port.write(frame.data(), static_cast<std::uint32_t>(frame.size()), written));
    EXPECT_EQ(received.get(), frame);

    const std::int32_t none = 0;
    EXPECT_FALSE(link().writeHeskData(reinterpret_cast<const std::uint8_t*>("x"), &none));
    const std::int32_t one = 1;
    using Lease = device::component::DeviceLease<resource::UsbgadgetProxy_ExecuteSession>;
    {
        // The port leased by another user (the result telegram sender) for
        // longer than an answer waits: not sent.
        Lease held(serviceProxy.get(), "DeviceUsbGadget");
        ASSERT_TRUE(held.isActive());
        bool sent = true;
        pclinktest::runOnThread("HeskRpc", [&] {
            sent = link().writeHeskData(reinterpret_cast<const std::uint8_t*>("x"), &one);
        });
        EXPECT_FALSE(sent);
    }
    // Given back while the answer waits: it goes out.
    auto held = std::make_unique<Lease>(serviceProxy.get(), "DeviceUsbGadget");
    ASSERT_TRUE(held->isActive());
    std::thread giveBack([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held.reset();
    });
    bool sent = false;
    pclinktest::runOnThread("HeskRpc", [&] {
        sent = link().writeHeskData(reinterpret_cast<const std::uint8_t*>("y"), &one);
    });
    giveBack.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(pc->receive(1), "y");
}

// Once the end has begun, an answer does not wait for the port held
// elsewhere: its wait ends at its first pause (each of its tries pauses, so
// a wait not cut takes them all, the whole bound), and nothing is sent.
TEST_F(PcLinkRig, AnAnswerWaitingForThePortEndsAtOnceWhenTheEndHasBegun)
{
    using Lease = device::component::DeviceLease<resource::UsbgadgetProxy_ExecuteSession>;
    Lease held(serviceProxy.get(), "DeviceUsbGadget");
    ASSERT_TRUE(held.isActive());
    testsupport::LatchWaits waits;
    core::shutdown_latch::raise("test");
    const std::int32_t one = 1;
    bool sent = true;
    pclinktest::runOnThread("HeskRpc", [&] {
        sent = link().writeHeskData(reinterpret_cast<const std::uint8_t*>("x"), &one);
    });
    core::shutdown_latch::lowerForTesting();
    EXPECT_FALSE(sent);
    EXPECT_EQ(waits.from("CommandSet::"), std::vector<std::string>{"CommandSet::leaseWait"})
        << "one pause, cut";
}

TEST(RemoteService, CarriesBytesOnlyOnceStartedAndAlwaysReportsAStart)
{
    remoteservice::component::RemoteServiceDelegate remote(nullptr);
    remoteservice::component::RemoteServiceProxy proxy(&remote);
    const std::uint8_t byte = 1;
    bool ok = true;
    proxy.writeData(&byte, 1, ok);
    EXPECT_FALSE(ok); // before the system has started
    bool started = false;
    remote.systemStartedImpl(started);
    EXPECT_TRUE(started);
    // Without an interpreter nothing can be carried.
    remoteservice::CommandSet* saved = g_CommandSet.exchange(nullptr);
    proxy.writeData(&byte, 1, ok);
    EXPECT_FALSE(ok);
    g_CommandSet = saved;
    // No remote-protocol service to open: logged, reported started anyway.
    ok = false;
    proxy.startService(ok);
    EXPECT_TRUE(ok);
}
