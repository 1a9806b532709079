#pragma once
// The composition root of the program: owns every call scheduler, proxy
// provider, component and plug-in, holds a reference on every proxy, and
// tells the service handler in which order the components start and stop.
//
// The constructor builds, in this order and on the main thread: the 18
// schedulers (threads not started), the 35 providers, the 28 components,
// the 33 proxies, the 7 plug-ins, and last hands the proxies to the
// providers, so no component sees a proxy before its first life-cycle step.
// Members are destroyed in reverse order.

#include "core/mfcall_scheduler.h"
#include "coreex/CServiceHandler.h"
#include "coreex/CServiceHandlerImpl.h"
#include "coreex/TimerService.h"
#include "coreex/TimerServiceProxy.h"
#include "coreex/TimerServiceProxyProvider.h"
#include "device/component/peripherals/BarcodeReaderPlugin.h"
#include "device/component/peripherals/BarcodeReaderVDD.h"
#include "device/component/peripherals/BuzzerVDD.h"
#include "device/component/peripherals/DetectPowerStatusVDD.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/DriverManager.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "device/component/DriverManagerLifeCycleProxy.h"
#include "device/component/DriverManagerProxyProvider.h"
#include "device/component/peripherals/E2promVDD.h"
#include "device/component/peripherals/LinePrinterVDD.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/cell/MeasureCellVDD.h"
#include "device/component/cell/MeasureCellVDDProxyProvider.h"
#include "device/component/peripherals/PeripheralUcVDD.h"
#include "device/component/peripherals/SerialBarcodeRdVDD.h"
#include "device/component/peripherals/USBChargerStatusVDD.h"
#include "device/component/peripherals/USBMemoryStickVDD.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "device/component/peripherals/USBObserverVDD.h"
#include "device/component/peripherals/UsbgadgetVDD.h"
#include "hmi/HmiComponent.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/ProjectHmiPlugin.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "importexport/component/ImportExportDelegate.h"
#include "importexport/component/ImportExportProxy.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "job/component/JobService.h"
#include "job/component/JobServicePlugin.h"
#include "job/component/JobServicePluginProxyProvider.h"
#include "job/component/JobServiceProxy.h"
#include "job/component/JobServiceProxyProvider.h"
#include "job/interaction/InteractionService.h"
#include "job/interaction/InteractionServiceProxy.h"
#include "job/interaction/InteractionServiceProxyProvider.h"
#include "remoteservice/component/RemoteServiceDelegate.h"
#include "remoteservice/component/RemoteServiceProxy.h"
#include "remoteservice/component/RemoteServiceProxyProvider.h"
#include "remoteservice/hesk3/HeskServiceDelegate.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "remoteservice/hesk3/HeskServicePluginProxyProvider.h"
#include "remoteservice/hesk3/HeskServiceProxy.h"
#include "remoteservice/hesk3/HeskServiceProxyProvider.h"
#include "remoteservice/transferhelper/TransferHelperDelegate.h"
#include "remoteservice/transferhelper/TransferHelperProxy.h"
#include "remoteservice/transferhelper/TransferHelperProxyProvider.h"
#include "resource/component/ResourceMonitor.h"
#include "resource/component/ResourceMonitorProxy.h"
#include "resource/component/ResourceMonitorProxyProvider.h"
#include "resource/component/ResourceService.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/component/ResourceServiceProxyProvider.h"
#include "result/component/ResultService.h"
#include "result/component/ResultServiceInternalProxy.h"
#include "result/component/ResultServiceProxy.h"
#include "result/component/ResultServiceProxyProvider.h"
#include "protocolservice/ProtocolService.h"
#include "protocolservice/ProtocolServiceProxy.h"
#include "protocolservice/ProtocolServiceProxyProvider.h"
#include "setup/component/InstrumentInfoService.h"
#include "setup/component/SetupDelegate.h"
#include "setup/component/SetupDelegatePlugin.h"
#include "setup/component/SetupDelegatePluginProxyProvider.h"
#include "setup/component/SetupDelegateProxyProvider.h"
#include "setup/component/SetupManagerComponent.h"
#include "setup/component/SetupManagerProxy.h"
#include "setup/component/SetupManagerProxyProvider.h"
#include "setup/component/SetupProxy.h"
#include "setup/instrument/InstrumentInfoServicePluginProxyProvider.h"
#include "setup/instrument/InstrumentInfoServiceProxy.h"
#include "setup/instrument/InstrumentInfoServiceProxyProvider.h"

#include <memory>
#include <vector>

class ProjectServiceHandler : public coreex::CServiceHandlerImpl
{
public:
    explicit ProjectServiceHandler(coreex::CServiceHandler* serviceHandler);
    ~ProjectServiceHandler() override;

    ProjectServiceHandler(const ProjectServiceHandler&) = delete;
    ProjectServiceHandler& operator=(const ProjectServiceHandler&) = delete;

    // Registers the 18 schedulers in their fixed order.
    void createSchedulers() override;
    // The 27 life-cycle proxies: numbers 1 to 27 to start; to stop, the job
    // service (3) first, so that every job has ended before anything it uses
    // goes, then 27 to 1 without it. Each keeps its start number.
    void registerProxies() override;
    // Attaches the 7 plug-ins to their components (and detaches them, in the
    // same order).
    void connectComponents() override;
    void disconnectComponents() override;
    void eventLoopFinished() override;

    // Registry name and scheduler name of each scheduler, in registration
    // order.
    struct SchedulerName
    {
        const char* shortName;
        const char* description;
    };
    static const SchedulerName kSchedulers[18];
    static constexpr std::size_t kLifeCycleProxies = 27;

    // The life-cycle proxies in start order (index 0 = number 1).
    std::vector<coreex::CProxyComp*> startOrder() const;
    // The setup delegate plug-in (what it found in the stores).
    const setup::component::SetupDelegatePlugin& setupDelegatePlugin() const { return m_setupDelegatePlugin; }

private:
    // The scheduler registered under the registry name (built, maybe not
    // started).
    core::mfcall_scheduler* scheduler(const char* registryName) const;
    void handOverProxies();

    coreex::CServiceHandler* m_serviceHandler; // not owned

    std::vector<std::unique_ptr<core::mfcall_scheduler>> m_schedulers;

    // Providers 1 to 35.
    resource::component::ResourceServiceProxyProvider m_resourceServiceProvider;
    resource::component::ResourceMonitorProxyProvider m_resourceMonitorProvider;
    instrument::component::InstrumentInfoServiceProxyProvider m_instrumentInfoServiceProvider;
    instrument::component::InstrumentInfoServicePluginProxyProvider m_instrumentInfoServicePluginProvider;
    setup::component::SetupDelegateProxyProvider m_setupDelegateProvider;
    setup::component::SetupManagerProxyProvider m_setupManagerProvider;
    setup::component::SetupDelegatePluginProxyProvider m_setupDelegatePluginProvider;
    device::component::DriverManagerProxyProvider m_driverManagerProvider;
    device::component::LinePrinterVDDProxyProvider m_linePrinterProvider;
    device::component::BuzzerVDDProxyProvider m_buzzerProvider;
    device::component::USBObserverVDDProxyProvider m_usbObserverProvider;
    device::component::BarcodeReaderVDDProxyProvider m_barcodeReaderProvider;
    device::component::E2promVDDProxyProvider m_e2promProvider;
    device::component::USBChargerStatusVDDProxyProvider m_usbChargerStatusProvider;
    device::component::USBMemoryStickVDDProxyProvider m_usbMemoryStickProvider;
    device::component::PeripheralUcVDDProxyProvider m_peripheralUcProvider;
    device::component::SerialBarcodeRdVDDProxyProvider m_serialBarcodeRdProvider;
    device::component::MeasureCellVDDProxyProvider m_measureCellProvider;
    device::component::DetectPowerStatusVDDProxyProvider m_detectPowerStatusProvider;
    device::component::UsbgadgetVDDProxyProvider m_usbgadgetProvider;
    device::component::BarcodeReaderPluginProxyProvider m_barcodeReaderPluginProvider;
    device::component::USBObserverPluginTfwProxyProvider m_usbObserverPluginProvider;
    interaction::component::InteractionServiceProxyProvider m_interactionServiceProvider;
    job::component::JobServiceProxyProvider m_jobServiceProvider;
    job::component::JobServicePluginProxyProvider m_jobServicePluginProvider;
    result::component::ResultServiceProxyProvider m_resultServiceProvider;
    timer::component::TimerServiceProxyProvider m_timerServiceProvider;
    hmi::component::HmiProxyProvider m_hmiProvider;
    hmi::component::ProjectHmiPluginProxyProvider m_projectHmiPluginProvider;
    hesk3::component::HeskServiceProxyProvider m_heskServiceProvider;
    hesk3::component::HeskServicePluginProxyProvider m_heskServicePluginProvider;
    transferhelper::component::TransferHelperProxyProvider m_transferHelperProvider;
    protocolservice::component::ProtocolServiceProxyProvider m_protocolServiceProvider;
    importexport::component::ImportExportProxyProxyProvider m_importExportProvider;
    remoteservice::component::RemoteServiceProxyProvider m_remoteServiceProvider;

    // The 28 components, in construction order.
    device::component::MeasureCellVDD m_measureCell;
    device::component::SerialBarcodeRdVDD m_serialBarcodeRd;
    device::component::DetectPowerStatusVDD m_detectPowerStatus;
    device::component::PeripheralUcVDD m_peripheralUc;
    device::component::UsbgadgetVDD m_usbgadget;
    device::component::USBObserverVDD m_usbObserver;
    device::component::USBMemoryStickVDD m_usbMemoryStick;
    device::component::USBChargerStatusVDD m_usbChargerStatus;
    device::component::LinePrinterVDD m_linePrinter;
    device::component::BuzzerVDD m_buzzer;
    device::component::BarcodeReaderVDD m_barcodeReader;
    resource::component::ResourceService m_resourceService;
    resource::component::ResourceMonitor m_resourceMonitor;
    result::component::ResultService m_resultService;
    timer::component::TimerService m_timerService;
    device::component::DriverManager m_driverManager;
    setup::component::SetupDelegate m_setupDelegate;
    job::component::JobService m_jobService;
    interaction::component::InteractionService m_interactionService;
    importexport::component::ImportExportDelegate m_importExport;
    instrument::component::InstrumentInfoService m_instrumentInfoService;
    transferhelper::component::TransferHelperDelegate m_transferHelper;
    setup::component::SetupManagerComponent m_setupManager;
    protocolservice::component::ProtocolService m_protocolService;
    device::component::E2promVDD m_e2prom;
    remoteservice::component::RemoteServiceDelegate m_remoteService;
    hesk3::component::HeskServiceDelegate m_heskService;
    hmi::component::HmiComponent m_hmi;

    // The 33 proxies, in creation order.
    std::shared_ptr<resource::component::ResourceServiceProxy> m_resourceServiceProxy;
    std::shared_ptr<resource::component::ResourceMonitorProxy> m_resourceMonitorProxy;
    std::shared_ptr<instrument::component::InstrumentInfoServiceProxy> m_instrumentInfoServiceProxy;
    std::shared_ptr<setup::component::SetupProxy> m_setupProxy;
    std::shared_ptr<setup::component::SetupManagerProxy> m_setupManagerProxy;
    std::shared_ptr<device::component::DriverManagerLifeCycleProxy> m_driverManagerLifeCycleProxy;
    std::shared_ptr<device::component::DriverManagerDriverRegistryProxy> m_driverRegistryProxy;
    std::shared_ptr<device::component::LinePrinterVDDLifeCycleProxy> m_linePrinterLifeCycleProxy;
    std::shared_ptr<device::component::BuzzerVDDLifeCycleProxy> m_buzzerLifeCycleProxy;
    std::shared_ptr<device::component::USBObserverVDDLifeCycleProxy> m_usbObserverLifeCycleProxy;
    std::shared_ptr<device::component::BarcodeReaderVDDLifeCycleProxy> m_barcodeReaderLifeCycleProxy;
    std::shared_ptr<device::component::E2promVDDLifeCycleProxy> m_e2promLifeCycleProxy;
    std::shared_ptr<device::component::USBChargerStatusVDDLifeCycleProxy> m_usbChargerStatusLifeCycleProxy;
    std::shared_ptr<device::component::USBMemoryStickVDDLifeCycleProxy> m_usbMemoryStickLifeCycleProxy;
    std::shared_ptr<device::component::PeripheralUcVDDLifeCycleProxy> m_peripheralUcLifeCycleProxy;
    std::shared_ptr<device::component::SerialBarcodeRdVDDLifeCycleProxy> m_serialBarcodeRdLifeCycleProxy;
    std::shared_ptr<device::component::MeasureCellVDDLifeCycleProxy> m_measureCellLifeCycleProxy;
    std::shared_ptr<device::component::DetectPowerStatusVDDLifeCycleProxy> m_detectPowerStatusLifeCycleProxy;
    std::shared_ptr<device::component::UsbgadgetVDDLifeCycleProxy> m_usbgadgetLifeCycleProxy;
    std::shared_ptr<interaction::component::InteractionServiceProxy> m_interactionServiceProxy;
    std::shared_ptr<interaction::component::InteractionServiceInternalProxy>
        m_interactionServiceInternalProxy;
    std::shared_ptr<job::component::JobServiceLifeCycleProxy> m_jobServiceLifeCycleProxy;
    std::shared_ptr<job::component::JobServiceProxy> m_jobServiceProxy;
    std::shared_ptr<job::component::JobServiceInternalProxy> m_jobServiceInternalProxy;
    std::shared_ptr<result::component::ResultServiceProxy> m_resultServiceProxy;
    std::shared_ptr<result::component::ResultServiceInternalProxy> m_resultServiceInternalProxy;
    std::shared_ptr<timer::component::TimerServiceProxy> m_timerServiceProxy;
    std::shared_ptr<hmi::component::HmiProxy> m_hmiProxy;
    std::shared_ptr<hesk3::component::HeskServiceProxy> m_heskServiceProxy;
    std::shared_ptr<transferhelper::component::TransferHelperProxy> m_transferHelperProxy;
    std::shared_ptr<protocolservice::component::ProtocolServiceProxy> m_protocolServiceProxy;
    std::shared_ptr<importexport::component::ImportExportProxy> m_importExportProxy;
    std::shared_ptr<remoteservice::component::RemoteServiceProxy> m_remoteServiceProxy;

    // The 7 plug-ins, in construction order.
    setup::component::SetupDelegatePlugin m_setupDelegatePlugin;
    job::component::JobServicePlugin m_jobServicePlugin;
    hmi::component::ProjectHmiPlugin m_projectHmiPlugin;
    instrument::component::InstrumentInfoServicePlugin m_instrumentInfoServicePlugin;
    device::component::USBObserverPluginTfw m_usbObserverPlugin;
    device::component::BarcodeReaderPlugin m_barcodeReaderPlugin;
    hesk3::component::HeskServicePlugin m_heskServicePlugin;
};
