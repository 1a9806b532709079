// The project's composition root: schedulers, the life-cycle walk order and
// the providers it fills, without starting any thread.
#include "coreex/CServiceHandler.h"
#include "setup/ProjectServiceHandler.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The life-cycle proxies by number 1 to 27.
const std::vector<std::string> kStartOrder = {
    "resource::component::ResourceServiceProxy",
    "result::component::ResultServiceProxy",
    "job::component::JobServiceProxy",
    "timer::component::TimerServiceProxy",
    "result::component::ResultServiceInternalProxy",
    "instrument::component::InstrumentInfoServiceProxy",
    "device::component::DriverManagerLifeCycleProxy",
    "device::component::USBObserverVDDLifeCycleProxy",
    "device::component::USBMemoryStickVDDLifeCycleProxy",
    "device::component::USBChargerStatusVDDLifeCycleProxy",
    "device::component::UsbgadgetVDDLifeCycleProxy",
    "device::component::LinePrinterVDDLifeCycleProxy",
    "device::component::BuzzerVDDLifeCycleProxy",
    "device::component::BarcodeReaderVDDLifeCycleProxy",
    "hesk3::component::HeskServiceProxy",
    "remoteservice::component::RemoteServiceProxy",
    "setup::component::SetupProxy",
    "device::component::PeripheralUcVDDLifeCycleProxy",
    "transferhelper::component::TransferHelperProxy",
    "protocolservice::component::ProtocolServiceProxy",
    "importexport::component::ImportExportProxy",
    "setup::component::SetupManagerProxy",
    "device::component::MeasureCellVDDLifeCycleProxy",
    "device::component::SerialBarcodeRdVDDLifeCycleProxy",
    "device::component::DetectPowerStatusVDDLifeCycleProxy",
    "device::component::E2promVDDLifeCycleProxy",
    "hmi::component::HmiProxy",
};

// "N8resource9component20ResourceServiceProxyE" -> "resource::component::ResourceServiceProxy"
std::string readableName(const coreex::CProxyComp* proxy)
{
    std::string mangled = typeid(*proxy).name();
    std::string out;
    std::size_t i = mangled.front() == 'N' ? 1 : 0;
    while (i < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[i]))) {
        std::size_t length = 0;
        while (std::isdigit(static_cast<unsigned char>(mangled[i])))
            length = length * 10 + static_cast<std::size_t>(mangled[i++] - '0');
        if (!out.empty())
            out += "::";
        out += mangled.substr(i, length);
        i += length;
    }
    return out;
}

class WiringHandler : public ::testing::Test
{
protected:
    testsupport::HostRoots roots;
    coreex::CServiceHandler serviceHandler;
    ProjectServiceHandler project{&serviceHandler};
};

} // namespace

TEST_F(WiringHandler, WalksTheProxiesOneToTwentySevenThenTheJobServiceAndBack)
{
    project.createSchedulers();
    project.registerProxies();
    const auto& start = serviceHandler.startList();
    const auto& shutdown = serviceHandler.shutdownList();
    ASSERT_EQ(start.size(), kStartOrder.size());
    ASSERT_EQ(shutdown.size(), kStartOrder.size());
    for (std::size_t i = 0; i < start.size(); ++i) {
        EXPECT_EQ(start[i].position, i + 1);
        EXPECT_EQ(readableName(start[i].proxy), kStartOrder[i]) << "start number " << i + 1;
    }
    // The jobs end first, so that nothing they use goes before them; then the
    // start list reversed. Each proxy keeps its start number.
    constexpr std::size_t kJobService = 2;
    EXPECT_EQ(shutdown[0].proxy, start[kJobService].proxy);
    EXPECT_EQ(shutdown[0].position, kJobService + 1);
    std::size_t next = 1;
    for (std::size_t i = start.size(); i-- > 0;) {
        if (i == kJobService)
            continue;
        EXPECT_EQ(shutdown[next].proxy, start[i].proxy) << "shutdown step " << next + 1;
        EXPECT_EQ(shutdown[next].position, i + 1);
        ++next;
    }
    // The result service is walked twice, under two proxies.
    EXPECT_EQ(start[1].proxy->component(), start[4].proxy->component());
}

TEST_F(WiringHandler, RegistersEighteenSchedulersUnderCaseSensitiveNames)
{
    project.createSchedulers();
    for (const ProjectServiceHandler::SchedulerName& name : ProjectServiceHandler::kSchedulers)
        EXPECT_NE(serviceHandler.getScheduler(name.shortName), nullptr) << name.shortName;
    EXPECT_EQ(serviceHandler.getScheduler("UsbgadgetDriverManagerScheduler"), nullptr);
    // Device components find their scheduler through their provider.
    project.registerProxies();
    const auto* cell = serviceHandler.startList()[22].proxy;
    const auto* buzzer = serviceHandler.startList()[12].proxy;
    EXPECT_EQ(dynamic_cast<const coreex::CActiveProxy*>(cell)->scheduler(),
              serviceHandler.getScheduler("DriverManagerScheduler"));
    EXPECT_EQ(dynamic_cast<const coreex::CActiveProxy*>(buzzer)->scheduler(),
              serviceHandler.getScheduler("DriverManagerScheduler"));
}

TEST_F(WiringHandler, EveryComponentHasTheProviderOfItsNumber)
{
    // Provider number of each component, by start number 1 to 27.
    const std::vector<std::int32_t> kProviderNumbers = {
        1, 26, 24, 27, 26, 3, 8, 11, 15, 14, 20, 9, 10, 12, 30, 35, 5, 16, 32, 33, 34, 6, 18, 17, 19, 13, 28};
    const std::vector<coreex::CProxyComp*> order = project.startOrder();
    ASSERT_EQ(order.size(), kProviderNumbers.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const coreex::CProxyProvider* provider = order[i]->component()->proxyProvider();
        ASSERT_NE(provider, nullptr) << kStartOrder[i];
        EXPECT_EQ(provider->number(), kProviderNumbers[i]) << kStartOrder[i];
        EXPECT_EQ(provider->serviceHandler(), &serviceHandler) << kStartOrder[i];
    }
}
