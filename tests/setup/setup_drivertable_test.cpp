// The setup plug-in's start registers the drivers with a real driver manager,
// on the host configuration and on configurations that lack a device key.

#include "device/SerialDriverHesk3.h"
#include "device/UsbgadgetDriverLinux.h"
#include "device/component/DriverManager.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "device/component/peripherals/UsbgadgetHidDriverLinux.h"
#include "remoteservice/component/RemoteServiceProxy.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "setup/component/SetupDelegatePlugin.h"
#include "setup/component/SetupDelegatePluginProxyProvider.h"
#include "support/logcapture.h"
#include "support/pclink_standin.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The host configuration with the element of one device key taken out.
std::string configurationWithout(const std::string& key)
{
    std::string text =
        testsupport::readFile(testsupport::sourcePath("resources/config/devices_simulator_linux.xml"));
    if (key.empty())
        return text;
    const auto begin = text.find("<" + key + ">");
    const auto end = text.find("</" + key + ">");
    if (begin == std::string::npos || end == std::string::npos)
        return std::string();
    return text.erase(begin, end + key.size() + 3 - begin);
}

} // namespace

TEST(SetupDriverTable, RegistersTheUsbDevicePortAndRemotePortDrivers)
{
    const struct
    {
        const char* missingKey;
        bool started;
        const char* errorLine; // null: no row reports an error
        std::vector<std::string> registered;
        std::vector<std::string> absent;
    } cases[] = {
        {"", true, nullptr, {"UsbGadget", "hidg0", "ttyGadget", "ttyCell", "ttyUSB0", "Hesk3"}, {}},
        // The HID gadget's row stops the start before the CDC line's.
        {"UsbGadgetHID",
         false,
         "SetupDelegatePlugin::registerDriverUsbgadgetHid() error.",
         {"UsbGadget"},
         {"ttyGadget", "ttyCell", "Hesk3"}},
        // The remote-protocol port's row fails quietly and the start goes on.
        {"SerialHesk3Port", true, nullptr, {"UsbGadget", "hidg0", "ttyUSB0"}, {"Hesk3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("without ") + c.missingKey);
        testsupport::HostRoots roots;
        std::filesystem::create_directories(roots.dataRoot() + "database");
        testsupport::TempDir folder;
        const std::string configuration = configurationWithout(c.missingKey);
        ASSERT_FALSE(configuration.empty());
        ASSERT_TRUE(testsupport::writeFile(folder.file("devices.xml"), configuration));

        device::component::DriverManager manager;
        ASSERT_TRUE(manager.loadConfiguration(folder.file("devices.xml")));
        testsupport::PcLinkStandIn pc;
        setup::component::SetupDelegatePluginProxyProvider provider(nullptr);
        provider.setDriverRegistryProxy(
            std::make_shared<device::component::DriverManagerDriverRegistryProxy>(nullptr, &manager));
        provider.setRemoteServiceProxy(std::make_shared<remoteservice::component::RemoteServiceProxy>(&pc));

        bool started = false;
        std::string log;
        {
            testsupport::ChannelLogCapture always(core::log::log_channel_ALWAYS(), "always");
            setup::component::SetupDelegatePlugin plugin(&provider);
            started = plugin.systemStarting();
            log = always.text();
        }
        objectstorage::objectstoragemanager::destroyInstance();
        EXPECT_EQ(c.started, started);
        const std::string expectedError = c.errorLine != nullptr ? c.errorLine : "";
        EXPECT_EQ(!expectedError.empty(), log.find("() error.") != std::string::npos) << log;
        EXPECT_NE(std::string::npos, log.find(expectedError)) << log;

        const auto driver = [&manager](const std::string& name) {
            std::shared_ptr<device::AbstractDriver> found;
            manager.getDriverImpl(name, found);
            return found;
        };
        for (const std::string& name : c.registered)
            EXPECT_TRUE(driver(name)) << name;
        for (const std::string& name : c.absent)
            EXPECT_FALSE(driver(name)) << name;
        EXPECT_TRUE(std::dynamic_pointer_cast<device::UsbgadgetDriverLinux>(driver("UsbGadget")));
        if (driver("hidg0")) {
            EXPECT_TRUE(std::dynamic_pointer_cast<device::UsbgadgetHidDriverLinux>(driver("hidg0")));
        }

        // The remote-protocol port speaks through the plug-in's provider.
        if (auto port = std::dynamic_pointer_cast<device::SerialDriverHesk3>(driver("Hesk3"))) {
            std::uint32_t written = 0;
            EXPECT_TRUE(port->write("\0ACK\0", 5, written));
            EXPECT_EQ(std::vector<std::string>{std::string("\0ACK\0", 5)}, pc.pieces());
        } else {
            EXPECT_TRUE(std::find(c.absent.begin(), c.absent.end(), "Hesk3") != c.absent.end());
        }
    }
}
