#include "setup/ProjectServiceHandler.h"

#include "hmi/InteractionController.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

const ProjectServiceHandler::SchedulerName ProjectServiceHandler::kSchedulers[18] = {
    {"USBgadgetDriverManagerScheduler", "Scheduler for usbgadget driver manager"},
    {"DriverManagerScheduler", "Scheduler of driver manager"},
    {"ORVBCRDeviceScheduler", "ORVBCRDeviceScheduler"},
    {"KeyboardInteractionScheduler", "Scheduler of keyboard interaction service"},
    {"ORVDeviceScheduler", "ORVDeviceScheduler"},
    {"ORVPrinterDeviceScheduler", "ORVPrinterDeviceScheduler"},
    {"USBChargerStatusDriverManagerScheduler", "Scheduler for USB charger status"},
    {"JobServiceScheduler", "JobService_Scheduler"},
    {"USBObserverScheduler", "USBObserver_Scheduler"},
    {"InteractionServiceScheduler", "InteractionService_Scheduler"},
    {"ResultServiceScheduler", "ResultServiceScheduler"},
    {"PeripheralUcProxyScheduler", "PeripheralUcProxyScheduler"},
    {"SetupManagerScheduler", "SetupManagerScheduler"},
    {"TransferHelperScheduler", "TransferHelper_Scheduler"},
    {"ProtocolServiceScheduler", "ProtocolService_Scheduler"},
    {"DiscoveryServiceScheduler", "DiscoveryServiceScheduler"},
    {"ResourceMonitorScheduler", "Scheduler of Resource Monitor"},
    {"USBMemoryStickDriverManagerScheduler", "Scheduler for USB stick"},
};

namespace projectservicehandler_detail {

std::vector<std::unique_ptr<core::mfcall_scheduler>> makeSchedulers()
{
    std::vector<std::unique_ptr<core::mfcall_scheduler>> schedulers;
    for (const ProjectServiceHandler::SchedulerName& name : ProjectServiceHandler::kSchedulers)
        schedulers.push_back(std::make_unique<core::mfcall_scheduler>(name.description));
    return schedulers;
}

} // namespace projectservicehandler_detail

core::mfcall_scheduler* ProjectServiceHandler::scheduler(const char* registryName) const
{
    for (std::size_t i = 0; i < m_schedulers.size(); ++i)
        if (std::strcmp(kSchedulers[i].shortName, registryName) == 0)
            return m_schedulers[i].get();
    return nullptr;
}

ProjectServiceHandler::ProjectServiceHandler(coreex::CServiceHandler* serviceHandler)
    : m_serviceHandler(serviceHandler), m_schedulers(projectservicehandler_detail::makeSchedulers()),
      // Providers 1 to 35.
      m_resourceServiceProvider(serviceHandler), m_resourceMonitorProvider(serviceHandler),
      m_instrumentInfoServiceProvider(serviceHandler), m_instrumentInfoServicePluginProvider(serviceHandler),
      m_setupDelegateProvider(serviceHandler), m_setupManagerProvider(serviceHandler),
      m_setupDelegatePluginProvider(serviceHandler), m_driverManagerProvider(serviceHandler, 8),
      m_linePrinterProvider(serviceHandler), m_buzzerProvider(serviceHandler),
      m_usbObserverProvider(serviceHandler), m_barcodeReaderProvider(serviceHandler),
      m_e2promProvider(serviceHandler), m_usbChargerStatusProvider(serviceHandler),
      m_usbMemoryStickProvider(serviceHandler), m_peripheralUcProvider(serviceHandler),
      m_serialBarcodeRdProvider(serviceHandler), m_measureCellProvider(serviceHandler),
      m_detectPowerStatusProvider(serviceHandler), m_usbgadgetProvider(serviceHandler),
      m_barcodeReaderPluginProvider(serviceHandler), m_usbObserverPluginProvider(serviceHandler),
      m_interactionServiceProvider(serviceHandler), m_jobServiceProvider(serviceHandler),
      m_jobServicePluginProvider(serviceHandler), m_resultServiceProvider(serviceHandler),
      m_timerServiceProvider(serviceHandler, 27), m_hmiProvider(serviceHandler),
      m_projectHmiPluginProvider(serviceHandler), m_heskServiceProvider(serviceHandler),
      m_heskServicePluginProvider(serviceHandler), m_transferHelperProvider(serviceHandler),
      m_protocolServiceProvider(serviceHandler), m_importExportProvider(serviceHandler),
      m_remoteServiceProvider(serviceHandler),
      // The 28 components; the driver manager loads the device configuration.
      m_measureCell(&m_measureCellProvider), m_serialBarcodeRd(&m_serialBarcodeRdProvider),
      m_detectPowerStatus(&m_detectPowerStatusProvider), m_peripheralUc(&m_peripheralUcProvider),
      m_usbgadget(&m_usbgadgetProvider), m_usbObserver(&m_usbObserverProvider),
      m_usbMemoryStick(&m_usbMemoryStickProvider), m_usbChargerStatus(&m_usbChargerStatusProvider),
      m_linePrinter(&m_linePrinterProvider), m_buzzer(&m_buzzerProvider),
      m_barcodeReader(&m_barcodeReaderProvider), m_resourceService(&m_resourceServiceProvider),
      m_resourceMonitor(&m_resourceMonitorProvider), m_resultService(&m_resultServiceProvider),
      m_timerService(&m_timerServiceProvider), m_driverManager(&m_driverManagerProvider),
      m_setupDelegate(&m_setupDelegateProvider), m_jobService(&m_jobServiceProvider),
      m_interactionService(&m_interactionServiceProvider), m_importExport(&m_importExportProvider),
      m_instrumentInfoService(&m_instrumentInfoServiceProvider), m_transferHelper(&m_transferHelperProvider),
      m_setupManager(&m_setupManagerProvider), m_protocolService(&m_protocolServiceProvider),
      m_e2prom(&m_e2promProvider), m_remoteService(&m_remoteServiceProvider),
      m_heskService(&m_heskServiceProvider), m_hmi(&m_hmiProvider),
      // The 33 proxies; an active one posts to the scheduler named.
      m_resourceServiceProxy(std::make_shared<resource::component::ResourceServiceProxy>(&m_resourceService)),
      m_resourceMonitorProxy(std::make_shared<resource::component::ResourceMonitorProxy>(
          scheduler("ResourceMonitorScheduler"), &m_resourceMonitor)),
      m_instrumentInfoServiceProxy(
          std::make_shared<instrument::component::InstrumentInfoServiceProxy>(&m_instrumentInfoService)),
      m_setupProxy(std::make_shared<setup::component::SetupProxy>(&m_setupDelegate)),
      m_setupManagerProxy(std::make_shared<setup::component::SetupManagerProxy>(
          scheduler("SetupManagerScheduler"), &m_setupManager)),
      m_driverManagerLifeCycleProxy(std::make_shared<device::component::DriverManagerLifeCycleProxy>(
          scheduler("DriverManagerScheduler"), &m_driverManager)),
      m_driverRegistryProxy(std::make_shared<device::component::DriverManagerDriverRegistryProxy>(
          scheduler("DriverManagerScheduler"), &m_driverManager)),
      m_linePrinterLifeCycleProxy(std::make_shared<device::component::LinePrinterVDDLifeCycleProxy>(
          scheduler("ORVPrinterDeviceScheduler"), &m_linePrinter)),
      m_buzzerLifeCycleProxy(std::make_shared<device::component::BuzzerVDDLifeCycleProxy>(
          scheduler("DriverManagerScheduler"), &m_buzzer)),
      m_usbObserverLifeCycleProxy(std::make_shared<device::component::USBObserverVDDLifeCycleProxy>(
          scheduler("USBObserverScheduler"), &m_usbObserver)),
      m_barcodeReaderLifeCycleProxy(std::make_shared<device::component::BarcodeReaderVDDLifeCycleProxy>(
          scheduler("ORVBCRDeviceScheduler"), &m_barcodeReader)),
      m_e2promLifeCycleProxy(std::make_shared<device::component::E2promVDDLifeCycleProxy>(
          scheduler("DriverManagerScheduler"), &m_e2prom)),
      m_usbChargerStatusLifeCycleProxy(
          std::make_shared<device::component::USBChargerStatusVDDLifeCycleProxy>(&m_usbChargerStatus)),
      m_usbMemoryStickLifeCycleProxy(
          std::make_shared<device::component::USBMemoryStickVDDLifeCycleProxy>(&m_usbMemoryStick)),
      m_peripheralUcLifeCycleProxy(
          std::make_shared<device::component::PeripheralUcVDDLifeCycleProxy>(&m_peripheralUc)),
      m_serialBarcodeRdLifeCycleProxy(std::make_shared<device::component::SerialBarcodeRdVDDLifeCycleProxy>(
          scheduler("DriverManagerScheduler"), &m_serialBarcodeRd)),
      m_measureCellLifeCycleProxy(std::make_shared<device::component::MeasureCellVDDLifeCycleProxy>(
          scheduler("DriverManagerScheduler"), &m_measureCell)),
      m_detectPowerStatusLifeCycleProxy(
          std::make_shared<device::component::DetectPowerStatusVDDLifeCycleProxy>(
              scheduler("DriverManagerScheduler"), &m_detectPowerStatus)),
      m_usbgadgetLifeCycleProxy(std::make_shared<device::component::UsbgadgetVDDLifeCycleProxy>(
          scheduler("DriverManagerScheduler"), &m_usbgadget)),
      m_interactionServiceProxy(std::make_shared<interaction::component::InteractionServiceProxy>(
          scheduler("InteractionServiceScheduler"), &m_interactionService)),
      m_interactionServiceInternalProxy(
          std::make_shared<interaction::component::InteractionServiceInternalProxy>(
              scheduler("InteractionServiceScheduler"), &m_interactionService)),
      m_jobServiceLifeCycleProxy(std::make_shared<job::component::JobServiceLifeCycleProxy>(
          scheduler("JobServiceScheduler"), &m_jobService)),
      m_jobServiceProxy(
          std::make_shared<job::component::JobServiceProxy>(scheduler("JobServiceScheduler"), &m_jobService)),
      m_jobServiceInternalProxy(std::make_shared<job::component::JobServiceInternalProxy>(
          scheduler("JobServiceScheduler"), &m_jobService)),
      m_resultServiceProxy(std::make_shared<result::component::ResultServiceProxy>(
          scheduler("ResultServiceScheduler"), &m_resultService)),
      m_resultServiceInternalProxy(std::make_shared<result::component::ResultServiceInternalProxy>(
          scheduler("ResultServiceScheduler"), &m_resultService)),
      m_timerServiceProxy(std::make_shared<timer::component::TimerServiceProxy>(&m_timerService)),
      m_hmiProxy(std::make_shared<hmi::component::HmiProxy>(&m_hmi)),
      m_heskServiceProxy(std::make_shared<hesk3::component::HeskServiceProxy>(&m_heskService)),
      m_transferHelperProxy(std::make_shared<transferhelper::component::TransferHelperProxy>(
          scheduler("TransferHelperScheduler"), &m_transferHelper)),
      m_protocolServiceProxy(std::make_shared<protocolservice::component::ProtocolServiceProxy>(
          scheduler("ProtocolServiceScheduler"), &m_protocolService)),
      m_importExportProxy(std::make_shared<importexport::component::ImportExportProxy>(&m_importExport)),
      m_remoteServiceProxy(std::make_shared<remoteservice::component::RemoteServiceProxy>(&m_remoteService)),
      // The 7 plug-ins.
      m_setupDelegatePlugin(&m_setupDelegatePluginProvider), m_jobServicePlugin(&m_jobServicePluginProvider),
      m_projectHmiPlugin(&m_projectHmiPluginProvider),
      m_instrumentInfoServicePlugin(&m_instrumentInfoServicePluginProvider),
      m_usbObserverPlugin(&m_usbObserverPluginProvider),
      m_barcodeReaderPlugin(&m_barcodeReaderPluginProvider), m_heskServicePlugin(&m_heskServicePluginProvider)
{
    handOverProxies();
}

ProjectServiceHandler::~ProjectServiceHandler() = default;

void ProjectServiceHandler::handOverProxies()
{
    const auto& resources = m_resourceServiceProxy;
    const auto& registry = m_driverRegistryProxy;

    m_resourceServiceProvider.setResourceServiceProxy(resources); // 1
    m_resourceMonitorProvider.setResourceServiceProxy(resources); // 2
    m_resourceMonitorProvider.setResourceMonitorProxy(m_resourceMonitorProxy);
    m_instrumentInfoServicePluginProvider.setResourceServiceProxy(resources); // 4
    m_setupDelegateProvider.setResourceServiceProxy(resources);               // 5
    m_setupManagerProvider.setResourceServiceProxy(resources);                // 6
    m_setupManagerProvider.setJobServiceProxy(m_jobServiceProxy);
    m_setupDelegatePluginProvider.setResourceServiceProxy(resources); // 7
    m_setupDelegatePluginProvider.setDriverRegistryProxy(registry);
    m_setupDelegatePluginProvider.setJobServiceProxy(m_jobServiceProxy);
    m_setupDelegatePluginProvider.setImportExportProxy(m_importExportProxy);
    m_setupDelegatePluginProvider.setRemoteServiceProxy(m_remoteServiceProxy);
    m_setupDelegatePluginProvider.setSetupManagerProxy(m_setupManagerProxy);
    m_setupDelegatePluginProvider.setHmiProxy(m_hmiProxy);
    // 9, 10, 12 to 15, 17, 19, 20: the device providers with the registry.
    using DeviceProviders = std::initializer_list<device::component::DeviceVDDProxyProvider*>;
    for (auto* provider :
         DeviceProviders{&m_linePrinterProvider, &m_buzzerProvider, &m_barcodeReaderProvider,
                         &m_e2promProvider, &m_usbChargerStatusProvider, &m_usbMemoryStickProvider}) {
        provider->setResourceServiceProxy(resources);
        provider->setDriverRegistryProxy(registry);
    }
    m_usbObserverProvider.setResourceServiceProxy(resources);  // 11
    m_peripheralUcProvider.setResourceServiceProxy(resources); // 16
    // The microcontroller finds its serial line through the registry.
    m_peripheralUcProvider.setDriverRegistryProxy(registry);
    for (auto* provider :
         DeviceProviders{&m_serialBarcodeRdProvider, &m_detectPowerStatusProvider, &m_usbgadgetProvider}) {
        provider->setResourceServiceProxy(resources);
        provider->setDriverRegistryProxy(registry);
    }
    m_measureCellProvider.setResourceServiceProxy(resources); // 18
    m_measureCellProvider.setDriverRegistryProxy(registry);
    m_measureCellProvider.setHmiProxy(m_hmiProxy);
    m_barcodeReaderPluginProvider.setResourceServiceProxy(resources); // 21
    m_barcodeReaderPluginProvider.setJobServiceProxy(m_jobServiceProxy);
    m_barcodeReaderPluginProvider.setHmiProxy(m_hmiProxy);
    m_barcodeReaderPluginProvider.setImportExportProxy(m_importExportProxy);
    m_barcodeReaderPluginProvider.setProtocolServiceProxy(m_protocolServiceProxy);
    m_usbObserverPluginProvider.setResourceServiceProxy(resources); // 22
    m_jobServiceProvider.setJobServiceProxy(m_jobServiceProxy);     // 24
    m_jobServiceProvider.setJobServiceInternalProxy(m_jobServiceInternalProxy);
    m_jobServiceProvider.setResourceServiceProxy(resources);
    m_jobServiceProvider.setResultServiceProxy(m_resultServiceProxy);
    m_jobServicePluginProvider.setResourceServiceProxy(resources); // 25
    m_jobServicePluginProvider.setInteractionServiceProxy(m_interactionServiceProxy);
    m_jobServicePluginProvider.setResultServiceProxy(m_resultServiceProxy);
    m_jobServicePluginProvider.setJobServiceProxy(m_jobServiceProxy);
    m_jobServicePluginProvider.setTimerServiceProxy(m_timerServiceProxy);
    m_jobServicePluginProvider.setHmiProxy(m_hmiProxy);
    m_jobServicePluginProvider.setTransferHelperProxy(m_transferHelperProxy);
    m_jobServicePluginProvider.setProtocolServiceProxy(m_protocolServiceProxy);
    m_resultServiceProvider.setResultServiceInternalProxy(m_resultServiceInternalProxy); // 26
    m_resultServiceProvider.setResourceServiceProxy(resources);
    m_hmiProvider.setHmiProxy(m_hmiProxy);                         // 28
    m_projectHmiPluginProvider.setResourceServiceProxy(resources); // 29
    m_projectHmiPluginProvider.setJobServiceProxy(m_jobServiceProxy);
    m_projectHmiPluginProvider.setHmiProxy(m_hmiProxy);
    m_projectHmiPluginProvider.setImportExportProxy(m_importExportProxy);
    m_projectHmiPluginProvider.setProtocolServiceProxy(m_protocolServiceProxy);
    m_projectHmiPluginProvider.setRemoteServiceProxy(m_remoteServiceProxy);
    m_projectHmiPluginProvider.setHeskServiceProxy(m_heskServiceProxy);
    m_projectHmiPluginProvider.setDriverRegistryProxy(registry);
    m_heskServiceProvider.setInstrumentInfoServiceProxy(m_instrumentInfoServiceProxy); // 30
    m_heskServiceProvider.setHeskServiceProxy(m_heskServiceProxy);
    m_heskServiceProvider.setResourceServiceProxy(resources);
    m_heskServiceProvider.setDriverRegistryProxy(registry);
    m_heskServiceProvider.setJobServiceProxy(m_jobServiceProxy);
    m_heskServicePluginProvider.setResourceServiceProxy(resources); // 31
    m_heskServicePluginProvider.setJobServiceProxy(m_jobServiceProxy);
    m_heskServicePluginProvider.setHmiProxy(m_hmiProxy);
    m_heskServicePluginProvider.setImportExportProxy(m_importExportProxy);
    m_transferHelperProvider.setResourceServiceProxy(resources); // 32
    m_transferHelperProvider.setResultServiceProxy(m_resultServiceProxy);
    m_protocolServiceProvider.setResourceServiceProxy(resources); // 33
    m_protocolServiceProvider.setResultServiceProxy(m_resultServiceProxy);
    m_protocolServiceProvider.setInteractionServiceProxy(m_interactionServiceProxy);
    m_importExportProvider.setResourceServiceProxy(resources);  // 34
    m_remoteServiceProvider.setResourceServiceProxy(resources); // 35
    m_remoteServiceProvider.setDriverRegistryProxy(registry);
    m_remoteServiceProvider.setHmiProxy(m_hmiProxy);
    m_remoteServiceProvider.setHeskServiceProxy(m_heskServiceProxy);
    m_remoteServiceProvider.setJobServiceProxy(m_jobServiceProxy);
}

void ProjectServiceHandler::createSchedulers()
{
    for (std::size_t i = 0; i < m_schedulers.size(); ++i)
        m_serviceHandler->addScheduler(m_schedulers[i].get(), kSchedulers[i].shortName,
                                       kSchedulers[i].description);
}

std::vector<coreex::CProxyComp*> ProjectServiceHandler::startOrder() const
{
    return {
        // The resource service first: every component opens sessions through it.
        m_resourceServiceProxy.get(),
        // Twice (2 and 5): the result service acts on the first of each step.
        m_resultServiceProxy.get(),
        m_jobServiceProxy.get(),
        m_timerServiceProxy.get(),
        m_resultServiceInternalProxy.get(),
        m_instrumentInfoServiceProxy.get(),
        // The driver manager before every device component, after the services above.
        m_driverManagerLifeCycleProxy.get(),
        // The USB observer before the hot-plugged devices that register with it.
        m_usbObserverLifeCycleProxy.get(),
        m_usbMemoryStickLifeCycleProxy.get(),
        m_usbChargerStatusLifeCycleProxy.get(),
        m_usbgadgetLifeCycleProxy.get(),
        m_linePrinterLifeCycleProxy.get(),
        m_buzzerLifeCycleProxy.get(),
        m_barcodeReaderLifeCycleProxy.get(),
        // Remote protocol before the remote service that opens it.
        m_heskServiceProxy.get(),
        m_remoteServiceProxy.get(),
        // The setup delegate registers the drivers and opens the stores before the cell and the EEPROM use
        // them.
        m_setupProxy.get(),
        m_peripheralUcLifeCycleProxy.get(),
        m_transferHelperProxy.get(),
        m_protocolServiceProxy.get(),
        // Import/export before its database set-up runs in the setup delegate's started step.
        m_importExportProxy.get(),
        m_setupManagerProxy.get(),
        // The cell, the serial barcode reader, power detection and EEPROM need the drivers the setup delegate
        // registered.
        m_measureCellLifeCycleProxy.get(),
        m_serialBarcodeRdLifeCycleProxy.get(),
        m_detectPowerStatusLifeCycleProxy.get(),
        m_e2promLifeCycleProxy.get(),
        // The user interface last, when every service it calls is up.
        m_hmiProxy.get(),
    };
}

void ProjectServiceHandler::registerProxies()
{
    const std::vector<coreex::CProxyComp*> order = startOrder();
    for (std::size_t i = 0; i < order.size(); ++i)
        m_serviceHandler->registerStartProxy(order[i], static_cast<std::uint32_t>(i + 1));
    // The jobs end first: nothing they use goes before them.
    const std::size_t jobs = static_cast<std::size_t>(
        std::find(order.begin(), order.end(), m_jobServiceProxy.get()) - order.begin());
    m_serviceHandler->registerShutdownProxy(order[jobs], static_cast<std::uint32_t>(jobs + 1));
    for (std::size_t i = order.size(); i > 0; --i)
        if (i - 1 != jobs)
            m_serviceHandler->registerShutdownProxy(order[i - 1], static_cast<std::uint32_t>(i));
}

void ProjectServiceHandler::connectComponents()
{
    m_setupDelegate.addPlugin(&m_setupDelegatePlugin);
    m_jobService.addPlugin(&m_jobServicePlugin);
    m_hmi.addPlugin(&m_projectHmiPlugin);
    m_instrumentInfoService.addPlugin(&m_instrumentInfoServicePlugin);
    m_usbObserver.addPlugin(static_cast<device::component::IDeviceObserverPlugin*>(&m_usbObserverPlugin));
    m_barcodeReader.addPlugin(static_cast<device::component::IBarcodeReaderPlugin*>(&m_barcodeReaderPlugin));
    m_heskService.addPlugin(static_cast<hesk3::IHeskServicePlugin*>(&m_heskServicePlugin));
}

void ProjectServiceHandler::disconnectComponents()
{
    m_setupDelegate.removePlugin(&m_setupDelegatePlugin);
    m_jobService.removePlugin(&m_jobServicePlugin);
    m_hmi.removePlugin(&m_projectHmiPlugin);
    m_instrumentInfoService.removePlugin(&m_instrumentInfoServicePlugin);
    m_usbObserver.removePlugin(static_cast<device::component::IDeviceObserverPlugin*>(&m_usbObserverPlugin));
    m_barcodeReader.removePlugin(
        static_cast<device::component::IBarcodeReaderPlugin*>(&m_barcodeReaderPlugin));
    m_heskService.removePlugin(static_cast<hesk3::IHeskServicePlugin*>(&m_heskServicePlugin));
}

void ProjectServiceHandler::eventLoopFinished() {}
