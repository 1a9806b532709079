// The USB device port: text commands and remote-protocol telegrams split from
// the link's input, replies sent back, over a pseudo-terminal standing in for
// the CDC gadget.

#include "periph_rig.h"

#include "PtyFixture.h"
#include "device/component/UsbgadgetVDD.h"

#include <termios.h>

using namespace device::component;
using periphtest::eventually;
using periphtest::PeriphRig;

namespace {

struct Splitting
{
    std::vector<std::string> pieces;
    std::string line;
    std::string telegram;
    int lines;
    int telegrams;
};

} // namespace

TEST_F(PeriphRig, GadgetInputSplitsIntoCommandLinesAndTelegrams)
{
    const std::string telegram("\0\x04"
                               "ABC\x02"
                               "D\0",
                               8);
    const Splitting cases[] = {
        {{"GETSNR 1\r\n"}, "GETSNR 1", "", 1, 0},
        {{"GET", "SNR\r", "\n"}, "GETSNR", "", 1, 0},
        {{std::string("\0\0@ABCD<5>\n", 11)}, "@ABCD<5>", "", 1, 0},
        {{"ONE\nTWO\n"}, "TWO", "", 2, 0},
        {{"NOEND"}, "", "", 0, 0},
        {{telegram}, "", telegram, 0, 1},
        {{telegram.substr(0, 3), telegram.substr(3)}, "", telegram, 0, 1},
        {{telegram + "PING\n"}, "PING", telegram, 1, 1},
        {{std::string("\0\0\0", 3)}, "", "", 0, 0}, // too short for a telegram yet
    };
    for (const Splitting& c : cases) {
        SCOPED_TRACE(c.line + "|" + std::to_string(c.pieces.size()));
        UsbgadgetVDD gadget(nullptr);
        int lines = 0;
        int telegrams = 0;
        QObject::connect(&gadget, &UsbgadgetVDD::DataFrameCompletedReceived, [&] { ++lines; });
        QObject::connect(&gadget, &UsbgadgetVDD::HeskDataFrameCompletedReceived, [&] { ++telegrams; });
        for (const std::string& piece : c.pieces)
            gadget.receive(piece);
        EXPECT_EQ(c.line, gadget.lastCommandLine());
        EXPECT_EQ(c.telegram, gadget.lastTelegram());
        EXPECT_EQ(c.lines, lines);
        EXPECT_EQ(c.telegrams, telegrams);
    }

    // In direct PC mode a telegram-like input is text.
    UsbgadgetVDD::setTelegramsAsText(true);
    UsbgadgetVDD gadget(nullptr);
    gadget.receive(std::string("\0\0\0\0\0\0GETX\n", 11));
    UsbgadgetVDD::setTelegramsAsText(false);
    EXPECT_EQ("GETX", gadget.lastCommandLine());
    EXPECT_EQ("", gadget.lastTelegram());

    std::string command;
    std::string content;
    UsbgadgetDelegate::splitCommand("@ABCD<12>", command, content);
    EXPECT_EQ("@ABCD", command);
    EXPECT_EQ("<12>", content);
    UsbgadgetDelegate::splitCommand("SETSNR 1234567890", command, content);
    EXPECT_EQ("SETSNR", command);
    EXPECT_EQ("1234567890", content);
}

TEST_F(PeriphRig, GadgetCarriesCommandsAndRepliesOverItsLine)
{
    devicetest::PtyDevice pc(roots.devRoot(), "ttyGadget");
    registerDrivers();
    auto gadgetProvider = provider<UsbgadgetVDDProxyProvider>();
    UsbgadgetVDD gadget(gadgetProvider.get());
    UsbgadgetVDDLifeCycleProxy life(scheduler("USBgadgetDriverManagerScheduler"), &gadget);
    ASSERT_TRUE(passed(life.systemStartInProgress()));
    ASSERT_TRUE(passed(life.systemStarted()));
    DeviceLease<resource::UsbgadgetProxy_ExecuteSession> lease(serviceProxy.get(), "DeviceUsbGadget");
    ASSERT_TRUE(lease.isActive());
    auto proxy = lease.proxy();
    ASSERT_TRUE(eventually([&] {
        bool open = false;
        proxy->isOpen(open);
        return open;
    }));

    pc.send("GETSNR 7\r\n");
    std::string line;
    ASSERT_TRUE(eventually([&] {
        proxy->getUSBCommandStr(line);
        return line == "GETSNR 7";
    }));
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

    ASSERT_TRUE(passed(life.systemShutdown()));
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
