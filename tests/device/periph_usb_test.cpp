// The USB observer with the components that register with it: the USB stick
// as a folder, the charger status, the line printer on the simulated printer.

#include "support/periph_rig.h"
#include "support/pulled_stick.h"

#include "device/component/peripherals/LinePrinterVDD.h"
#include "device/component/peripherals/USBChargerStatusVDD.h"
#include "device/component/peripherals/USBMemoryStickVDD.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "device/component/peripherals/USBObserverVDD.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"

#include <fstream>
#include <mutex>

using namespace device::component;
using periphtest::eventually;
using periphtest::PeriphRig;
using periphtest::Simulator;
using periphtest::value;

namespace {

struct Recorder : IDeviceObserverPlugin
{
    std::mutex mutex;
    std::vector<DeviceStateEvent> events;
    void deviceStateChanged(const DeviceStateEvent& event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
    }
    std::vector<DeviceStateEvent> seen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
};

struct UsbRig : PeriphRig
{
    InjectedEventSource* injected = nullptr; // owned by the observer, when used
    std::unique_ptr<USBObserverVDDProxyProvider> observerProvider;
    std::unique_ptr<USBObserverVDD> observer;
    std::unique_ptr<USBObserverVDDLifeCycleProxy> observerLife;
    USBObserverPluginTfw plugin;
    Recorder recorder;
    std::unique_ptr<USBMemoryStickVDDProxyProvider> stickProvider;
    std::unique_ptr<USBMemoryStickVDD> stick;
    std::unique_ptr<USBMemoryStickVDDLifeCycleProxy> stickLife;

    std::string usbFolder() const { return roots.devRoot() + "usb/"; }

    void startObserver(bool inject)
    {
        registerDrivers();
        std::unique_ptr<IUsbEventSource> source;
        if (inject) {
            auto owned = std::make_unique<InjectedEventSource>();
            injected = owned.get();
            source = std::move(owned);
        }
        observerProvider = provider<USBObserverVDDProxyProvider>();
        observer = std::make_unique<USBObserverVDD>(observerProvider.get(), std::move(source));
        observer->attachPlugin(&plugin);
        observer->attachPlugin(&recorder);
        observerLife =
            std::make_unique<USBObserverVDDLifeCycleProxy>(scheduler("USBObserverScheduler"), observer.get());
        ASSERT_TRUE(passed(observerLife->systemStartInProgress()));
    }
    // The USB stick's component, registered with the observer.
    void startStick()
    {
        stickProvider = provider<USBMemoryStickVDDProxyProvider>();
        stick = std::make_unique<USBMemoryStickVDD>(stickProvider.get());
        stickLife = std::make_unique<USBMemoryStickVDDLifeCycleProxy>(stick.get());
        ASSERT_TRUE(passed(stickLife->systemStartInProgress()));
    }
    void eventsOn() { ASSERT_TRUE(passed(observerLife->systemStarted())); }
    void TearDown() override
    {
        if (stickLife)
            passed(stickLife->systemShutdown());
        if (observerLife)
            passed(observerLife->systemShutdown());
        PeriphRig::TearDown();
    }
    template <typename Session> bool leasable(const std::string& name)
    {
        DeviceLease<Session> lease(serviceProxy.get(), name);
        return lease.isActive();
    }
};

} // namespace

TEST_F(UsbRig, StickFolderIsMountedPublishedAndWithdrawn)
{
    ASSERT_NO_FATAL_FAILURE(startObserver(false));
    ASSERT_NO_FATAL_FAILURE(startStick());
    eventsOn();
    EXPECT_FALSE(leasable<resource::USBMemoryStickProxy_ExecuteSession>("USBMEMORYSTICK"));

    ASSERT_EQ(0, ::mkdir(usbFolder().c_str(), 0755));
    ASSERT_EQ(0, ::mkdir((usbFolder() + "sdb1").c_str(), 0755));
    // The observer reports to its plug-ins once the stick is published.
    ASSERT_TRUE(eventually([&] { return plugin.getUsbMemoryStickStatus(); }));
    EXPECT_TRUE(leasable<resource::USBMemoryStickProxy_ExecuteSession>("USBMEMORYSTICK"));
    EXPECT_EQ(usbFolder() + "sdb1", USBMemoryStickVDD::mountPoint());
    // The system information has the stick's paths and its disk information.
    setup::SystemInfo* info = setup::SystemInfo::instance();
    EXPECT_EQ(usbFolder() + "sdb1/Scan/", info->getScanExportPath());
    EXPECT_TRUE(info->isUsbDiskReady());
    {
        DeviceLease<resource::USBMemoryStickProxy_ExecuteSession> lease(serviceProxy.get(), "USBMEMORYSTICK");
        ASSERT_TRUE(lease.isActive());
        EXPECT_TRUE(value(lease.proxy()->resume()));
    }
    resource::ResourceMetaDataList list;
    service.getResources(list, resource::ResourceType(1, 19, 0));
    EXPECT_EQ(1u, list.size());

    ASSERT_EQ(0, ::rmdir((usbFolder() + "sdb1").c_str()));
    ASSERT_TRUE(eventually([&] { return !plugin.getUsbMemoryStickStatus(); }));
    EXPECT_FALSE(leasable<resource::USBMemoryStickProxy_ExecuteSession>("USBMEMORYSTICK"));
    EXPECT_TRUE(USBMemoryStickVDD::mountPoint().empty());
    EXPECT_EQ("/Scan/", info->getScanExportPath());
    EXPECT_FALSE(info->isUsbDiskReady());

    // While the remote service runs the paths follow the stick, the disk
    // readiness is left alone.
    g_ApplicationMode = 2;
    info->setUsbDiskReady(true);
    ASSERT_EQ(0, ::mkdir((usbFolder() + "sdc1").c_str(), 0755));
    ASSERT_TRUE(eventually([&] { return plugin.getUsbMemoryStickStatus(); }));
    EXPECT_EQ(usbFolder() + "sdc1/", info->getRootPath());
    ASSERT_EQ(0, ::rmdir((usbFolder() + "sdc1").c_str()));
    ASSERT_TRUE(eventually([&] { return !plugin.getUsbMemoryStickStatus(); }));
    EXPECT_EQ("/", info->getRootPath());
    EXPECT_TRUE(info->isUsbDiskReady());
    g_ApplicationMode = kApplicationModeStart;
}

// A link named like a stick in the folder of plugged devices leads to a
// folder elsewhere: it is no stick, nothing is mounted or written there, and
// the stick plugged beside it is the one the instrument uses.
// No component is connected or disconnected once the end has begun, when one
// may have taken its own shutdown step.
TEST_F(UsbRig, TheEventsEndAsTheShutdownBegins)
{
    ASSERT_NO_FATAL_FAILURE(startObserver(false));
    ASSERT_NO_FATAL_FAILURE(startStick());
    eventsOn();
    ASSERT_TRUE(observer->adapter().eventsRunning());
    ASSERT_TRUE(passed(observerLife->systemShutdownInProgress()));
    EXPECT_FALSE(observer->adapter().eventsRunning());
}

TEST_F(UsbRig, ALinkNamedLikeAStickIsNoStick)
{
    ASSERT_NO_FATAL_FAILURE(startObserver(false));
    ASSERT_NO_FATAL_FAILURE(startStick());
    eventsOn();

    testsupport::TempDir elsewhere;
    ASSERT_TRUE(testsupport::writeFile(elsewhere.file("mine.txt"), "mine"));
    ASSERT_EQ(0, ::mkdir(usbFolder().c_str(), 0755));
    ASSERT_EQ(0, ::symlink(elsewhere.path().c_str(), (usbFolder() + "sdb1").c_str()));
    ASSERT_EQ(0, ::mkdir((usbFolder() + "sdc1").c_str(), 0755));
    ASSERT_TRUE(eventually([&] { return plugin.getUsbMemoryStickStatus(); }));
    EXPECT_EQ(usbFolder() + "sdc1", USBMemoryStickVDD::mountPoint());
    EXPECT_EQ(usbFolder() + "sdc1/", setup::SystemInfo::instance()->getRootPath());

    // The stick's mount point as a link is no stick to the system either.
    setup::SystemInfo* info = setup::SystemInfo::instance();
    info->setRootPath(usbFolder() + "sdb1");
    std::string root;
    EXPECT_FALSE(info->stickRoot(root));
    core::io::pinned_dir held;
    EXPECT_EQ(info->openStick(held), core::io::pinned_dir::result::link);
    std::uint32_t type = 0;
    std::uint64_t total = 0;
    std::uint64_t available = 0;
    EXPECT_FALSE(info->getDiskInformation(usbFolder() + "sdb1", type, total, available));
    EXPECT_EQ(testsupport::treeOf(elsewhere.path()),
              (std::map<std::string, std::string>{{"mine.txt", "mine"}}));
}

TEST_F(UsbRig, OnlyUsbBlockDevicesAreSticksAndTheChargerFollowsTheController)
{
    ASSERT_NO_FATAL_FAILURE(startObserver(true));
    ASSERT_NO_FATAL_FAILURE(startStick());
    auto chargerProvider = provider<USBChargerStatusVDDProxyProvider>();
    USBChargerStatusVDD charger(chargerProvider.get());
    USBChargerStatusVDDLifeCycleProxy chargerLife(&charger);
    ASSERT_TRUE(passed(chargerLife.systemStartInProgress()));
    eventsOn();

    // A system disk and a serial line named like one are no sticks.
    injected->inject({UsbEvent::added, "sda1", "block", false});
    injected->inject({UsbEvent::added, "sdx", "tty", true});
    injected->setUdcConfigured(true);
    ASSERT_TRUE(eventually([&] { return plugin.getChargerStatus(); }));
    EXPECT_FALSE(plugin.getUsbMemoryStickStatus());
    EXPECT_FALSE(leasable<resource::USBMemoryStickProxy_ExecuteSession>("USBMEMORYSTICK"));

    // The charger status reports type 21 without a resource.
    const auto events = recorder.seen();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(21, events[0].resourceType);
    EXPECT_EQ("usbcharger1", events[0].resourceName);
    resource::ResourceMetaDataList list;
    service.getResources(list, resource::ResourceType(1, 21, 0));
    EXPECT_EQ(0u, list.size());

    // Any name beginning with "sd" reaches the stick registered as "sda1".
    injected->inject({UsbEvent::added, "sdc1", "block", true});
    ASSERT_TRUE(eventually([&] { return plugin.getUsbMemoryStickStatus(); }));
    injected->inject({UsbEvent::removed, "sdc1", "block", true});
    injected->setUdcConfigured(false);
    ASSERT_TRUE(eventually([&] { return !plugin.getUsbMemoryStickStatus() && !plugin.getChargerStatus(); }));
    passed(chargerLife.systemShutdown());
}

// The USB device port's controller in sysfs: "configured" while the PC
// cable is plugged; the plug-in tells the screens of each change.
TEST_F(UsbRig, ThePcCableFollowsTheDevicePortsControllerNode)
{
    std::mutex mutex;
    std::vector<bool> cable;
    QObject::connect(
        &plugin, &USBObserverPluginTfw::usbGadgetStatusChanged, &plugin,
        [&](bool status) {
            std::lock_guard<std::mutex> lock(mutex);
            cable.push_back(status);
        },
        Qt::DirectConnection);
    const auto seen = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return cable;
    };
    const std::string node = roots.sysfsRoot() + "class/udc/ci_hdrc.0/state";
    ASSERT_NO_FATAL_FAILURE(startObserver(false));
    auto chargerProvider = provider<USBChargerStatusVDDProxyProvider>();
    USBChargerStatusVDD charger(chargerProvider.get());
    USBChargerStatusVDDLifeCycleProxy chargerLife(&charger);
    ASSERT_TRUE(passed(chargerLife.systemStartInProgress()));
    eventsOn();

    ASSERT_TRUE(testsupport::writeFile(node, "configured\n"));
    ASSERT_TRUE(eventually([&] { return seen() == std::vector<bool>{true}; }));
    ASSERT_TRUE(testsupport::writeFile(node, "not attached\n"));
    ASSERT_TRUE(eventually([&] { return seen() == (std::vector<bool>{true, false}); }));
    EXPECT_FALSE(plugin.getChargerStatus());
    passed(chargerLife.systemShutdown());
}

TEST_F(UsbRig, PrinterIsPublishedWhenConnectedPrintsAndIsWithdrawn)
{
    Simulator printer(roots, "sim-lineprinter", "ttyUSB0", {"--model", "L-43"});
    ASSERT_TRUE(printer.linked());
    ASSERT_NO_FATAL_FAILURE(startObserver(false));
    auto printerProvider = provider<LinePrinterVDDProxyProvider>();
    LinePrinterVDD component(printerProvider.get());
    LinePrinterVDDLifeCycleProxy life(scheduler("ORVPrinterDeviceScheduler"), &component);
    ASSERT_TRUE(passed(life.systemStartInProgress()));
    eventsOn();
    EXPECT_FALSE(leasable<resource::LinePrinterProxy_ExecuteSession>("Line_Printer"));

    // Plugged in: a device entry appears in the observer's folder.
    ASSERT_EQ(0, ::mkdir(usbFolder().c_str(), 0755));
    std::ofstream(usbFolder() + "ttyUSB0").put('\n');
    ASSERT_TRUE(eventually([&] { return plugin.getLinePrinterStatus(); }, 30000));
    {
        DeviceLease<resource::LinePrinterProxy_ExecuteSession> lease(serviceProxy.get(), "Line_Printer");
        ASSERT_TRUE(lease.isActive());
        auto proxy = lease.proxy();
        EXPECT_TRUE(value(proxy->open()));
        EXPECT_EQ(eLinePrinterTypeL43, value(proxy->getPrinterType()));
        EXPECT_TRUE(value(proxy->printText("Hello printer")));
        auto image = std::make_unique<LinePrinterFrameBuffer>(8);
        auto printed = proxy->printFramebuffer(*image);
        image.reset(); // the request keeps its own copy
        EXPECT_TRUE(value(printed));
        EXPECT_TRUE(value(proxy->close()));
        EXPECT_TRUE(value(proxy->reset()));
    }
    EXPECT_TRUE(eventually([&] {
        return testsupport::readFile(roots.devRoot() + "ttyUSB0.record").find("Hello printer") !=
               std::string::npos;
    }));

    // Connected already: a forced connection finds no free registration.
    DeviceLease<resource::USBObserverProxy_ExecuteSession> observerLease(serviceProxy.get(), "USBObserver");
    ASSERT_TRUE(observerLease.isActive());
    EXPECT_FALSE(value(observerLease.proxy()->forceConnect("ttyUSB0")));
    EXPECT_FALSE(value(observerLease.proxy()->forceConnect("ttyUnknown")));
    EXPECT_TRUE(value(observerLease.proxy()->forceDisconnect("ttyUSB0")));
    EXPECT_FALSE(plugin.getLinePrinterStatus());
    EXPECT_FALSE(leasable<resource::LinePrinterProxy_ExecuteSession>("Line_Printer"));
    EXPECT_TRUE(value(observerLease.proxy()->forceConnect("ttyUSB0")));
    EXPECT_TRUE(leasable<resource::LinePrinterProxy_ExecuteSession>("Line_Printer"));

    // Pulled out.
    ASSERT_EQ(0, ::unlink((usbFolder() + "ttyUSB0").c_str()));
    ASSERT_TRUE(eventually([&] { return !plugin.getLinePrinterStatus(); }));
    EXPECT_FALSE(leasable<resource::LinePrinterProxy_ExecuteSession>("Line_Printer"));
    passed(life.systemShutdown());
}
