#include "device/component/DriverManager.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"

#include "device/GpioDriverSimulation.h"
#include "support/testsupport.h"
#include "util/SharedConstants.h"

#include <gtest/gtest.h>

using device::component::DriverManager;
using device::component::DriverManagerDriverRegistryProxy;

namespace {

// Counts its instances, to see which drivers the manager still owns.
struct CountedDriver : device::GpioDriverSimulation
{
    static int alive;
    explicit CountedDriver(const std::string& name) : GpioDriverSimulation(name) { ++alive; }
    ~CountedDriver() override { --alive; }
};
int CountedDriver::alive = 0;

} // namespace

TEST(DriverManager, BothConfigurationsNameANodeForEveryDevice)
{
    namespace dn = util::devname;
    const char* const keys[] = {dn::kUsbGadget,       dn::kUsbGadgetHID,
                                dn::kUsbGadgetCDC,    dn::kSerialMeasureCell,
                                dn::kSerialBarcodeRd, dn::kPowerOffDetGpioChip,
                                dn::kLidDetGpioChip,  dn::kCuvettePosGpioChip,
                                dn::kSerialHesk3Port, dn::kE2prom,
                                dn::kBuzzerPwmChip,   "HandBCR",
                                "BuiltInBCR",         "BuiltInHIDBCR"};
    for (const char* file :
         {"resources/config/devices_target.xml", "resources/config/devices_simulator_linux.xml"}) {
        SCOPED_TRACE(file);
        DriverManager manager;
        ASSERT_TRUE(manager.loadConfiguration(testsupport::sourcePath(file)));
        DriverManagerDriverRegistryProxy registry(nullptr, &manager);
        for (const char* key : keys) {
            std::string node = "x";
            EXPECT_TRUE(registry.getModuleNodeName(key, node)) << key;
            EXPECT_FALSE(node.empty()) << key;
        }
        std::vector<std::string> names;
        EXPECT_TRUE(registry.getDeviceNames("PrinterPort", names));
        EXPECT_EQ(names, std::vector<std::string>{dn::kTtyUSB0});
        EXPECT_TRUE(registry.getDeviceNames(dn::kUSBChargerStatus, names));
        EXPECT_EQ(names, std::vector<std::string>{"usbcharger1"});
        EXPECT_TRUE(registry.getDeviceNames("USBMemoryStick", names));
        EXPECT_FALSE(names.empty());

        std::string node = "x";
        EXPECT_FALSE(registry.getModuleNodeName("NoSuchDevice", node));
        EXPECT_TRUE(node.empty());
        names = {"x"};
        EXPECT_FALSE(registry.getDeviceNames("NoSuchList", names));
        EXPECT_TRUE(names.empty());
    }
}

TEST(DriverManager, LoadsTheConfigurationOfThisBuildAtConstruction)
{
    DriverManager manager;
    std::string node;
    EXPECT_STREQ(DriverManager::configurationFile(), "resources/config/devices_simulator_linux.xml");
    ASSERT_TRUE(manager.getModuleNodeNameImpl(util::devname::kSerialMeasureCell, node));
    EXPECT_EQ(node, "ttyCell"); // the link name of the simulated measuring cell
    EXPECT_FALSE(manager.loadConfiguration("resources/config/no-such-file.xml"));
    EXPECT_FALSE(manager.getModuleNodeNameImpl(util::devname::kSerialMeasureCell, node));
}

TEST(DriverManager, RegistryOwnsDriversByName)
{
    {
        DriverManager manager;
        DriverManagerDriverRegistryProxy registry(nullptr, &manager);
        bool accepted = true;
        registry.registerDriver(accepted, nullptr);
        EXPECT_FALSE(accepted);
        registry.registerDriver(accepted, new CountedDriver(""));
        EXPECT_FALSE(accepted);
        EXPECT_EQ(CountedDriver::alive, 0); // refused drivers are destroyed

        auto* first = new CountedDriver("GPIO");
        registry.registerDriver(accepted, first);
        EXPECT_TRUE(accepted);
        std::shared_ptr<device::AbstractDriver> found;
        registry.getDriver("GPIO", found);
        EXPECT_EQ(found.get(), first);

        // A second driver under the same name replaces the first; a client
        // that still holds the first keeps it alive until it lets go.
        auto* second = new CountedDriver("GPIO");
        registry.registerDriver(accepted, second);
        EXPECT_TRUE(accepted);
        EXPECT_EQ(CountedDriver::alive, 2);
        found.reset();
        EXPECT_EQ(CountedDriver::alive, 1);
        registry.getDriver("GPIO", found);
        EXPECT_EQ(found.get(), second);

        registry.getDriver("", found);
        EXPECT_FALSE(found);
        found = std::make_shared<CountedDriver>("other");
        registry.getDriver("ttyNone", found);
        EXPECT_FALSE(found);
    }
    EXPECT_EQ(CountedDriver::alive, 0);
}
