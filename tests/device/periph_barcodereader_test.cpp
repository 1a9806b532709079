// The three barcode readers: published when the observer connects their
// nodes, the HID readers' keyboard reports turned into codes, the serial
// reader's window commands.

#include "support/periph_rig.h"

#include "device/component/peripherals/BarcodeReaderPlugin.h"
#include "device/component/peripherals/BarcodeReaderVDD.h"
#include "device/component/peripherals/USBObserverVDD.h"
#include "support/PtyFixture.h"

#include <termios.h>

using namespace device::component;
using periphtest::eventually;
using periphtest::PeriphRig;
using periphtest::value;

namespace {

void makeRaw(const devicetest::PtyDevice& pty)
{
    termios tio{};
    ::tcgetattr(pty.master(), &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(pty.master(), TCSANOW, &tio);
}

// Press and release reports for a text and Enter.
std::string keyReports(const std::string& text)
{
    std::string out;
    const auto report = [&](std::uint8_t modifier, std::uint8_t usage) {
        out += std::string{static_cast<char>(modifier), 0, static_cast<char>(usage), 0, 0, 0, 0, 0};
        out += std::string(8, '\0');
    };
    for (char c : text) {
        if (c >= 'a' && c <= 'z')
            report(0, static_cast<std::uint8_t>(0x04 + c - 'a'));
        else if (c >= 'A' && c <= 'Z')
            report(0x02, static_cast<std::uint8_t>(0x04 + c - 'A'));
        else if (c >= '1' && c <= '9')
            report(0, static_cast<std::uint8_t>(0x1E + c - '1'));
        else if (c == '0')
            report(0, 0x27);
    }
    report(0, 0x28);
    return out;
}

} // namespace

TEST_F(PeriphRig, BarcodeReadersArePublishedPerNodeAndDeliverTheirCodes)
{
    devicetest::PtyDevice hand(roots.devRoot(), "ttyHandBCR");
    devicetest::PtyDevice builtIn(roots.devRoot(), "ttyBuiltInBCR");
    devicetest::PtyDevice builtInHid(roots.devRoot(), "hidraw0");
    makeRaw(hand);
    makeRaw(builtInHid);
    registerDrivers();

    auto observerProvider = provider<USBObserverVDDProxyProvider>();
    USBObserverVDD observer(observerProvider.get(), std::make_unique<InjectedEventSource>());
    USBObserverVDDLifeCycleProxy observerLife(scheduler("USBObserverScheduler"), &observer);
    ASSERT_TRUE(passed(observerLife.systemStartInProgress()));
    auto readerProvider = provider<BarcodeReaderVDDProxyProvider>();
    BarcodeReaderVDD readers(readerProvider.get());
    BarcodeReaderPlugin plugin;
    std::mutex scannedMutex;
    std::vector<std::pair<QString, QString>> scanned;
    QObject::connect(&plugin, &BarcodeReaderPlugin::singalReceiveBarcode,
                     [&](const QString& code, const QString& node) {
                         std::lock_guard<std::mutex> lock(scannedMutex);
                         scanned.emplace_back(code, node);
                     });
    readers.attachPlugin(&plugin);
    BarcodeReaderVDDLifeCycleProxy life(scheduler("ORVBCRDeviceScheduler"), &readers);
    ASSERT_TRUE(passed(life.systemStartInProgress()));

    DeviceLease<resource::USBObserverProxy_ExecuteSession> observerLease(serviceProxy.get(), "USBObserver");
    ASSERT_TRUE(observerLease.isActive());
    for (const char* node : {"ttyHandBCR", "ttyBuiltInBCR", "hidraw0"})
        EXPECT_TRUE(value(observerLease.proxy()->forceConnect(node))) << node;
    EXPECT_FALSE(value(observerLease.proxy()->forceConnect("ttyOther")));
    resource::ResourceMetaDataList list;
    service.getResources(list, resource::ResourceType(1, 15, 0));
    EXPECT_EQ(3u, list.size());

    {
        DeviceLease<resource::BarcodeReaderProxy_ExecuteSession> lease(serviceProxy.get(), "Hand_BCR");
        ASSERT_TRUE(lease.isActive());
        auto proxy = lease.proxy();
        EXPECT_FALSE(value(proxy->setCenter(10, 90, 20, 80)));
        EXPECT_FALSE(value(proxy->setTimeout(100)));
        EXPECT_TRUE(value(proxy->reset()));
        EXPECT_FALSE(value(proxy->readBarcode()).success);
        hand.send(keyReports("Ab10"));
        ASSERT_TRUE(eventually([&] { return value(proxy->readBarcode()).success; }));
        EXPECT_EQ("Ab10", value(proxy->readBarcode()).barcode);
        // The reader keeps the code before it hands it to the plugin.
        ASSERT_TRUE(eventually([&] {
            std::lock_guard<std::mutex> lock(scannedMutex);
            return !scanned.empty();
        }));
        {
            std::lock_guard<std::mutex> lock(scannedMutex);
            ASSERT_EQ(1u, scanned.size());
            EXPECT_EQ(QString("Ab10"), scanned[0].first);
            EXPECT_EQ(QString("ttyHandBCR"), scanned[0].second);
        }
        EXPECT_TRUE(value(proxy->flushBuffers()));
        EXPECT_FALSE(value(proxy->readBarcode()).success);
    }
    {
        DeviceLease<resource::BarcodeReaderProxy_ExecuteSession> lease(serviceProxy.get(), "BuiltIn_BCR");
        ASSERT_TRUE(lease.isActive());
        auto proxy = lease.proxy();
        EXPECT_TRUE(value(proxy->setCenter(10, 90, 20, 80)));
        EXPECT_EQ("DECTOP10,BOT90,LFT20,RGT80!", builtIn.receive(27));
        EXPECT_TRUE(value(proxy->enableCentering(true)));
        EXPECT_EQ("DECWIN1!", builtIn.receive(8));
        EXPECT_TRUE(value(proxy->setTimeout(5000)));
        auto read = proxy->readBarcode();
        builtIn.send("4011200296908\r\n");
        EXPECT_EQ("4011200296908", value(read).barcode);
        read = proxy->readBarcode();
        builtIn.send("NR\r\n");
        EXPECT_FALSE(value(read).success);
    }

    EXPECT_TRUE(value(observerLease.proxy()->forceDisconnect("hidraw0")));
    DeviceLease<resource::BarcodeReaderProxy_ExecuteSession> gone(serviceProxy.get(), "BuiltInHID_BCR");
    EXPECT_FALSE(gone.isActive());
    ASSERT_TRUE(passed(life.systemShutdown()));
    ASSERT_TRUE(passed(observerLife.systemShutdown()));
}

// Keyboard reports of a HID reader: letters with shift, digits, Enter ends
// a code; a key still held in the next report does not repeat; a code longer
// than any barcode is dropped at its Enter and the next one reads again.
TEST(HidKeyboardDecoder, ReportsMakeCodesAndAnOverlongCodeIsDropped)
{
    using device::component::HidKeyboardDecoder;
    HidKeyboardDecoder decoder;
    std::string code;
    auto press = [&](std::uint8_t modifier, std::uint8_t usage) {
        const std::uint8_t down[8] = {modifier, 0, usage, 0, 0, 0, 0, 0};
        const std::uint8_t up[8] = {};
        const bool ended = decoder.addReport(down, code);
        decoder.addReport(up, code);
        return ended;
    };
    EXPECT_FALSE(press(0x02, 0x04)); // 'A'
    const std::uint8_t held[8] = {0, 0, 0x05, 0, 0, 0, 0, 0};
    EXPECT_FALSE(decoder.addReport(held, code));
    EXPECT_FALSE(decoder.addReport(held, code)); // still held: one 'b'
    EXPECT_FALSE(press(0, 0x1E));                // '1'
    EXPECT_TRUE(press(0, 0x28));
    EXPECT_EQ(code, "Ab1");

    for (std::size_t i = 0; i <= HidKeyboardDecoder::kMaxCodeLength; ++i)
        press(0, 0x04);
    EXPECT_TRUE(press(0, 0x28));
    EXPECT_EQ(code, "");
    press(0, 0x1F);
    EXPECT_TRUE(press(0, 0x28));
    EXPECT_EQ(code, "2");
}
