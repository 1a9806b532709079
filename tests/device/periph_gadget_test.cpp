// The USB device port: text commands and remote-protocol telegrams split from
// the link's input, replies sent back, over a pseudo-terminal standing in for
// the CDC gadget; its drivers taken after the start walk, and the wait for a
// line that does not open.

#include "support/periph_rig.h"

#include "core/log.h"
#include "coreex/CPassiveComponent.h"
#include "coreex/CPassiveProxy.h"
#include "coreex/CServiceHandlerImpl.h"
#include "device/component/peripherals/UsbgadgetVDD.h"
#include "remoteservice/CommandSet.h"
#include "setup/RunMode.h"
#include "support/PtyFixture.h"
#include "support/logcapture.h"

#include <filesystem>
#include <termios.h>

using namespace device::component;
using periphtest::eventually;
using periphtest::PeriphRig;

namespace {

struct Splitting
{
    std::vector<std::string> pieces;
    std::vector<std::string> inputs;
};

// Registers the drivers in its own start step, as the setup delegate does.
class DriverRegistrar : public coreex::CPassiveComponent
{
public:
    explicit DriverRegistrar(DriverManagerDriverRegistryProxy& registry) : m_registry(registry) {}
    void systemStartInProgressImpl(bool& ok) override { ok = registerPeripheralDrivers(m_registry) > 0; }

private:
    DriverManagerDriverRegistryProxy& m_registry;
};

// The port and then the driver registrar, in the program's start order, on
// the rig's port scheduler.
class PortBeforeDrivers : public coreex::CServiceHandlerImpl
{
public:
    static constexpr const char* kScheduler = "USBgadgetDriverManagerScheduler";

    PortBeforeDrivers(PeriphRig& rig, coreex::CProxyComp* port, coreex::CProxyComp* registrar)
        : m_handler(rig.handler), m_scheduler(rig.scheduler(kScheduler)), m_port(port), m_registrar(registrar)
    {
    }
    void createSchedulers() override { m_handler.addScheduler(m_scheduler, kScheduler, kScheduler); }
    void registerProxies() override
    {
        m_handler.registerStartProxy(m_port, 1);
        m_handler.registerStartProxy(m_registrar, 2);
        m_handler.registerShutdownProxy(m_registrar, 2);
        m_handler.registerShutdownProxy(m_port, 1);
    }

private:
    coreex::CServiceHandler& m_handler;
    core::mfcall_scheduler* m_scheduler;
    coreex::CProxyComp* m_port;
    coreex::CProxyComp* m_registrar;
};

// The port on the drivers registered before, through its start walk; the
// test ends it with its shutdown step.
struct StartedGadget
{
    explicit StartedGadget(PeriphRig& rig)
        : provider(rig.provider<UsbgadgetVDDProxyProvider>()), gadget(provider.get()),
          life(rig.scheduler("USBgadgetDriverManagerScheduler"), &gadget),
          started(PeriphRig::passed(life.systemStartInProgress()) && PeriphRig::passed(life.systemStarted()))
    {
    }

    std::unique_ptr<UsbgadgetVDDProxyProvider> provider;
    UsbgadgetVDD gadget;
    UsbgadgetVDDLifeCycleProxy life;
    bool started;
};

} // namespace

// Every component's start step runs before any started step, so the port
// finds drivers registered by a component walked after it.
TEST_F(PeriphRig, GadgetTakesDriversRegisteredLaterInTheStartWalk)
{
    devicetest::PtyDevice pc(roots.devRoot(), "ttyGadget");
    auto gadgetProvider = provider<UsbgadgetVDDProxyProvider>();
    UsbgadgetVDD gadget(gadgetProvider.get());
    UsbgadgetVDDLifeCycleProxy life(scheduler("USBgadgetDriverManagerScheduler"), &gadget);
    DriverRegistrar registrar(*registry);
    coreex::CPassiveProxy registrarProxy(&registrar);
    PortBeforeDrivers system(*this, &life, &registrarProxy);
    handler.setImpl(&system);
    ASSERT_TRUE(handler.start(false));
    EXPECT_TRUE(gadget.serialDriver());

    {
        DeviceLease<resource::UsbgadgetProxy_ExecuteSession> lease(serviceProxy.get(), "DeviceUsbGadget");
        ASSERT_TRUE(lease.isActive());
        auto proxy = lease.proxy();
        EXPECT_TRUE(eventually([&] {
            bool open = false;
            proxy->isOpen(open);
            return open;
        }));
        pc.send("GETSNR 7\r\n");
        PcInputKind kind = PcInputKind::None;
        EXPECT_TRUE(eventually([&] {
            proxy->nextInput(kind);
            return kind == PcInputKind::Line;
        }));
        std::string field;
        proxy->getUSBCommandStr(field);
        EXPECT_EQ(field, "GETSNR");
    }
    EXPECT_TRUE(handler.shutdown());
    handler.setImpl(nullptr);
}

// A line that will not open is tried again only when its node changes or
// the PC is plugged anew, not on every receive period; the failure and the
// recovery are each logged once.
TEST_F(PeriphRig, GadgetRetriesAFailingLineOnlyWhenSomethingChanged)
{
    testsupport::ChannelLogCapture capture(core::log::log_channel_DEVICE(), "gadget");
    testsupport::ChannelToLogFile driverLog(core::log::log_channel_DEVICES());
    const std::string node = roots.devRoot() + "ttyGadget";
    const std::string state = roots.sysfsRoot() + "class/udc/ci_hdrc.0/state";
    const std::string waiting = "cannot open ttyGadget, waiting for it";
    const std::string driverFailure = "SerialDriverLinux::open() failed ttyGadget";

    // A node that cannot be opened as a line.
    std::filesystem::create_directories(node);
    ASSERT_TRUE(testsupport::writeFile(state, "configured\n"));
    registerDrivers();
    auto gadgetProvider = provider<UsbgadgetVDDProxyProvider>();
    UsbgadgetVDD gadget(gadgetProvider.get());
    UsbgadgetVDDLifeCycleProxy life(scheduler("USBgadgetDriverManagerScheduler"), &gadget);
    ASSERT_TRUE(passed(life.systemStartInProgress()));
    ASSERT_TRUE(passed(life.systemStarted()));
    ASSERT_TRUE(eventually([&] { return testsupport::countOf(capture.text(), waiting) == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_EQ(testsupport::countOf(capture.text(), driverFailure), 1u) << capture.text();

    // Plugged anew: one more try, no second waiting line.
    ASSERT_TRUE(testsupport::writeFile(state, "not attached\n"));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(testsupport::writeFile(state, "configured\n"));
    EXPECT_TRUE(eventually([&] { return testsupport::countOf(capture.text(), driverFailure) == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_EQ(testsupport::countOf(capture.text(), driverFailure), 2u) << capture.text();

    // The node replaced by a terminal: opened, and the recovery logged.
    std::filesystem::remove(node);
    devicetest::PtyDevice pc(roots.devRoot(), "ttyGadget");
    EXPECT_TRUE(eventually([&] { return testsupport::countOf(capture.text(), "ttyGadget open") == 1; }));
    EXPECT_TRUE(gadget.serialDriver()->isOpen());
    EXPECT_EQ(testsupport::countOf(capture.text(), waiting), 1u) << capture.text();
    ASSERT_TRUE(passed(life.systemShutdown()));
}

// A line whose host goes (the cable pulled: the line hangs up) and one whose
// node is replaced by another host's terminal are each reported lost once,
// closed (the PC link counts the loss) and opened again for the next host,
// whose input arrives.
TEST_F(PeriphRig, GadgetReopensALineThatHangsUpOrWhoseNodeIsReplaced)
{
    testsupport::ChannelLogCapture capture(core::log::log_channel_DEVICE(), "gadget");
    testsupport::ChannelToLogFile driverLog(core::log::log_channel_DEVICES());
    const std::string lost = "UsbgadgetVDD: serial line ttyGadget lost";
    const std::string again = "UsbgadgetVDD: serial line ttyGadget open again";
    devicetest::PtyDevice pc(roots.devRoot(), "ttyGadget");
    registerDrivers();
    StartedGadget port(*this);
    ASSERT_TRUE(port.started);
    UsbgadgetVDD& gadget = port.gadget;
    ASSERT_TRUE(eventually([&] { return gadget.linkOpen(); }));
    // The inputs stay with the port while the test holds its lease.
    DeviceLease<resource::UsbgadgetProxy_ExecuteSession> lease(serviceProxy.get(), "DeviceUsbGadget");
    ASSERT_TRUE(lease.isActive());
    const auto received = [&](const std::string& line) {
        PcInputKind kind = PcInputKind::None;
        std::string field;
        return eventually([&] {
                   lease.proxy()->nextInput(kind);
                   if (kind == PcInputKind::Line)
                       lease.proxy()->getUSBCommandStr(field);
                   return kind == PcInputKind::Line;
               }) &&
               field == line;
    };

    pc.pull();
    ASSERT_TRUE(eventually([&] { return testsupport::countOf(capture.text(), lost) == 1; }))
        << capture.text();
    EXPECT_TRUE(eventually([&] { return gadget.commandSet()->linkLosses() == 1; }));
    EXPECT_FALSE(gadget.linkOpen());
    pc.plug();
    ASSERT_TRUE(eventually([&] { return testsupport::countOf(capture.text(), again) == 1; }))
        << capture.text();
    pc.send("I3\r\n");
    EXPECT_TRUE(received("I3"));

    // Another host's terminal under the name while the first is still there.
    devicetest::PtyDevice other(roots.devRoot(), "ttyGadget.other");
    ASSERT_EQ(0, std::rename((roots.devRoot() + "ttyGadget.other").c_str(),
                             (roots.devRoot() + "ttyGadget").c_str()));
    ASSERT_TRUE(eventually([&] { return testsupport::countOf(capture.text(), again) == 2; }))
        << capture.text();
    EXPECT_EQ(testsupport::countOf(capture.text(), lost), 2u);
    EXPECT_EQ(gadget.commandSet()->linkLosses(), 2u);
    other.send("I4\r\n");
    EXPECT_TRUE(received("I4"));
    ASSERT_TRUE(passed(port.life.systemShutdown()));
}

// The inputs a port without a command set behind it keeps, oldest first.
static std::vector<std::string> queued(UsbgadgetVDD& gadget)
{
    std::vector<std::string> inputs;
    std::string bytes;
    for (PcInputKind kind; (kind = gadget.takeInput(bytes)) != PcInputKind::None;)
        inputs.push_back((kind == PcInputKind::Telegram ? "T:" : "L:") + bytes);
    return inputs;
}

TEST_F(PeriphRig, GadgetInputSplitsIntoCommandLinesAndTelegrams)
{
    const std::string telegram("\0\xA1"
                               "ABC\x02"
                               "D\0",
                               8);
    const std::string second("\0\xA1\x02\x02\x04\x01\x02\xA6\0", 9);
    const std::string shortFrame("\0\xA1"
                                 "bc\0",
                                 5);
    const Splitting cases[] = {
        {{"GETSNR 1\r\n"}, {"L:GETSNR 1"}},
        {{"GET", "SNR\r", "\n"}, {"L:GETSNR"}},
        {{std::string("\0\0@ABCD<5>\n", 11)}, {"L:@ABCD<5>"}},
        {{"ONE\nTWO\n"}, {"L:ONE", "L:TWO"}},
        {{"NOEND"}, {}},
        {{telegram}, {"T:" + telegram}},
        {{telegram.substr(0, 3), telegram.substr(3)}, {"T:" + telegram}},
        {{telegram + "PING\n" + telegram}, {"T:" + telegram, "L:PING", "T:" + telegram}},
        // Back to back, or sharing the 0x00 between them.
        {{telegram + second}, {"T:" + telegram, "T:" + second}},
        {{telegram + second.substr(1)}, {"T:" + telegram, "T:" + second}},
        {{std::string("\0\0\0", 3)}, {}},
        // Too short for a telegram; text cut short by 0x00 is dropped.
        {{shortFrame, telegram}, {"T:" + telegram}},
        {{"AB" + telegram}, {"T:" + telegram}},
        // 0x00 not followed by the start byte opens nothing.
        {{std::string("\0", 1), "I3\r\n"}, {"L:I3"}},
        {{std::string("\0\x04XYZ\0I3\r\n", 10)}, {"L:I3"}},
        // HID reports padded with zeros.
        {{"CN\n" + std::string(61, '\0'), std::string(5, '\0') + "I3\n" + std::string(56, '\0')},
         {"L:CN", "L:I3"}},
    };
    for (const Splitting& c : cases) {
        SCOPED_TRACE(std::to_string(c.pieces.size()) + " pieces, first " +
                     std::to_string(c.pieces[0].size()));
        UsbgadgetVDD gadget(nullptr);
        int announced = 0;
        QObject::connect(&gadget, &UsbgadgetVDD::DataFrameCompletedReceived, [&] { ++announced; });
        QObject::connect(&gadget, &UsbgadgetVDD::HeskDataFrameCompletedReceived, [&] { ++announced; });
        for (const std::string& piece : c.pieces)
            gadget.receive(piece);
        EXPECT_EQ(announced > 0, !c.inputs.empty());
        EXPECT_EQ(queued(gadget), c.inputs);
    }

    // While the PC software is connected a telegram-like input is text.
    g_ApplicationMode = 3;
    UsbgadgetVDD gadget(nullptr);
    gadget.receive(std::string("\0\0\0\0\0\0GETX\n", 11));
    gadget.receive(telegram + "I3\n");
    g_ApplicationMode = 0;
    EXPECT_EQ(queued(gadget), std::vector<std::string>({"L:GETX", "L:I3"}));
}

// Whatever came before, a frame start begins a new telegram: a frame cut
// short, stray 0x00 bytes, noise, a frame start without its frame, or one
// that grew beyond every frame's size is left behind, and the next frame
// and the line after it come through.
TEST_F(PeriphRig, GadgetFindsTheNextFrameWhateverCameBefore)
{
    const std::string truncated("\0\xA1\x02\x07\x07\x0A\x05\x08\x05", 9);
    std::string noise;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 500; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise += static_cast<char>(seed >> 16);
    }
    const std::string oversized = std::string("\0\xA1", 2) + std::string(UsbgadgetVDD::kMaxTelegramSize, 'x');
    const std::string frame("\0\xA1\x02\x02\x04\x01\x02\xA6\0", 9);
    const struct
    {
        const char* what;
        std::vector<std::string> before;
    } cases[] = {
        {"truncated frame", {truncated}},
        {"two 0x00", {std::string(2, '\0')}},
        {"truncated frame, two 0x00, a lone 0x00", {truncated, std::string(2, '\0'), std::string(1, '\0')}},
        {"noise", {noise}},
        {"noise in small pieces", {noise.substr(0, 7), noise.substr(7, 200), noise.substr(207)}},
        {"frame start", {std::string("\0\xA1", 2)}},
        {"text without its end", {"I3"}},
        {"oversized telegram", {oversized.substr(0, 5000), oversized.substr(5000)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UsbgadgetVDD gadget(nullptr);
        for (const std::string& piece : c.before)
            gadget.receive(piece);
        gadget.receive(frame + "I3\r\n");
        const std::vector<std::string> inputs = queued(gadget);
        ASSERT_GE(inputs.size(), 2u);
        EXPECT_EQ(inputs[inputs.size() - 2], "T:" + frame);
        EXPECT_EQ(inputs.back(), "L:I3");
    }
}

// An unfinished telegram ends after a quiet second: the lines after it are
// answered. Lines sent while it is still open belong to it.
TEST_F(PeriphRig, GadgetDropsAnUnfinishedTelegramAfterAQuietSecond)
{
    testsupport::ChannelLogCapture capture(core::log::log_channel_DEVICE(), "quiet");
    const auto start = UsbgadgetVDD::Clock::now();
    const std::string truncated("\0\xA1\x02\x07\x07\x0A\x05\x08\x05", 9);
    UsbgadgetVDD gadget(nullptr);
    gadget.receive(truncated, start);
    gadget.receive("CN\r\n", start + std::chrono::milliseconds(500));
    gadget.receive(std::string(), start + std::chrono::milliseconds(1400));
    EXPECT_TRUE(queued(gadget).empty());
    gadget.receive(std::string(), start + std::chrono::milliseconds(1500));
    gadget.receive("I3\r\n", start + std::chrono::milliseconds(1500));
    EXPECT_EQ(queued(gadget), std::vector<std::string>({"L:I3"}));
    EXPECT_EQ(testsupport::countOf(capture.text(), "unfinished 13-byte telegram dropped"), 1u)
        << capture.text();

    // The rest of an oversized one is dropped the same way.
    gadget.receive(std::string("\0\xA1", 2) + std::string(UsbgadgetVDD::kMaxTelegramSize + 10, 'x'),
                   start + std::chrono::seconds(3));
    gadget.receive("I3\r\n", start + std::chrono::milliseconds(3500));
    gadget.receive(std::string(), start + std::chrono::milliseconds(4500));
    gadget.receive("I7\r\n", start + std::chrono::milliseconds(4500));
    EXPECT_EQ(queued(gadget), std::vector<std::string>({"L:I7"}));

    // The rest of a telegram read late (the port was busy, its bytes waited
    // unread) completes it: only a read that finds nothing tells quiet.
    const std::string frame("\0\xA1\x02\x02\x04\x01\x02\xA6\0", 9);
    gadget.receive(frame.substr(0, 4), start + std::chrono::seconds(6));
    gadget.receive(frame.substr(4) + "I3\r\n", start + std::chrono::seconds(9));
    EXPECT_EQ(queued(gadget), std::vector<std::string>({"T:" + frame, "L:I3"}));
}

// At most 64 inputs wait; the rest stays unsplit until there is room. A line
// over 1 MiB is dropped through its own end, a telegram over 8 KiB up to its
// closing 0x00.
TEST_F(PeriphRig, GadgetQueueIsBoundedAndDropsOversizedUnits)
{
    testsupport::ChannelLogCapture capture(core::log::log_channel_DEVICE(), "queue");
    UsbgadgetVDD gadget(nullptr);
    std::string lines;
    for (int i = 0; i < 70; ++i)
        lines += "L" + std::to_string(i) + "\n";
    gadget.receive(lines);
    EXPECT_EQ(gadget.pendingInputs(), UsbgadgetVDD::kMaxPendingInputs);
    std::string bytes;
    for (int i = 0; i < 70; ++i) {
        ASSERT_EQ(gadget.takeInput(bytes), PcInputKind::Line) << i;
        EXPECT_EQ(bytes, "L" + std::to_string(i));
        gadget.receive(std::string()); // room again: what waits is split
    }

    const std::string big(UsbgadgetVDD::kMaxInputSize + 1, 'x');
    for (std::size_t at = 0; at < big.size(); at += 4096)
        gadget.receive(big.substr(at, 4096));
    gadget.receive("still the big one\nNEXT\n");
    const std::string bigFrame = std::string("\0\xA1", 2) + std::string(UsbgadgetVDD::kMaxTelegramSize, 'y');
    gadget.receive(bigFrame);
    gadget.receive("more\n");
    gadget.receive(std::string("\0", 1) + "AFTER\n");
    EXPECT_EQ(queued(gadget), std::vector<std::string>({"L:NEXT", "L:AFTER"}));
    const std::string log = capture.text();
    EXPECT_EQ(testsupport::countOf(log, "line over 1048576 bytes dropped"), 1u) << log;
    EXPECT_EQ(testsupport::countOf(log, "telegram over 8192 bytes dropped"), 1u) << log;

    // Units over the bound that arrive whole, their end included.
    const std::string small("\0\xA1small\0", 8);
    gadget.receive(big + "\nNEXT\n" + bigFrame + small);
    const std::vector<std::string> whole = queued(gadget);
    EXPECT_TRUE(whole == std::vector<std::string>({"L:NEXT", "T:" + small}))
        << whole.size() << " inputs, the first of " << (whole.empty() ? 0 : whole[0].size()) << " bytes";
}

TEST_F(PeriphRig, GadgetCarriesCommandsAndRepliesOverItsLine)
{
    devicetest::PtyDevice pc(roots.devRoot(), "ttyGadget");
    registerDrivers();
    StartedGadget port(*this);
    ASSERT_TRUE(port.started);
    DeviceLease<resource::UsbgadgetProxy_ExecuteSession> lease(serviceProxy.get(), "DeviceUsbGadget");
    ASSERT_TRUE(lease.isActive());
    auto proxy = lease.proxy();
    ASSERT_TRUE(eventually([&] {
        bool open = false;
        proxy->isOpen(open);
        return open;
    }));

    pc.send("GETSNR 7\r\n");
    PcInputKind kind = PcInputKind::None;
    ASSERT_TRUE(eventually([&] {
        proxy->nextInput(kind);
        return kind == PcInputKind::Line;
    }));
    PcCommand command;
    proxy->readPCCommand(command);
    EXPECT_EQ(command.m_id, 0);
    EXPECT_EQ(command.m_content, "7");
    errorhandling::ErrInfo err;
    std::string reply(1500, 'x');
    reply += "\r\n";
    proxy->sendString(reply, err);
    EXPECT_TRUE(err.isOK());
    EXPECT_EQ(reply, pc.receive(reply.size()));

    bool ok = true;
    std::uint32_t length = 4;
    proxy->write(nullptr, length, ok);
    EXPECT_FALSE(ok);
    proxy->read(nullptr, length, ok);
    EXPECT_FALSE(ok);
    bool flag = false;
    EXPECT_TRUE(proxy->reset().get(flag, 10000));
    EXPECT_TRUE(flag);

    ASSERT_TRUE(passed(port.life.systemShutdown()));
    DeviceLease<resource::UsbgadgetProxy_ExecuteSession> late(serviceProxy.get(), "DeviceUsbGadget");
    EXPECT_FALSE(late.isActive());
    // Without a line, a reply is reported lost.
    proxy->sendString(reply, err);
    EXPECT_TRUE(err.equals(errorhandling::errFinalInspectionConnection, 72));
}

TEST_F(PeriphRig, HidGadgetMovesWholeReports)
{
    devicetest::PtyDevice pc(roots.devRoot(), "hidg0");
    termios tio{};
    ::tcgetattr(pc.master(), &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(pc.master(), TCSANOW, &tio);
    device::UsbgadgetHidDriverLinux hid("hidg0");
    ASSERT_TRUE(hid.open());
    std::uint32_t written = 0;
    ASSERT_TRUE(hid.write("OK\r\n", 4, written));
    EXPECT_EQ(4u, written);
    EXPECT_EQ(std::string("OK\r\n") + std::string(60, '\0'), pc.receive(64));

    pc.send("GETSNR\n");
    char buffer[64];
    std::uint32_t got = 0;
    ASSERT_TRUE(hid.read(buffer, sizeof buffer, got, 5000));
    EXPECT_EQ("GETSNR\n", std::string(buffer, got));
    got = 1;
    EXPECT_TRUE(hid.read(buffer, sizeof buffer, got, 50)); // nothing more
    EXPECT_EQ(0u, got);
    EXPECT_TRUE(hid.close());
    EXPECT_FALSE(hid.write("x", 1, written));
}
