#include "setup/ProjectServiceHandler.h"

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

ProjectServiceHandler::ProjectServiceHandler(coreex::CServiceHandler* serviceHandler)
    : m_serviceHandler(serviceHandler)
{
    for (const SchedulerName& name : kSchedulers)
        m_schedulers.push_back(std::make_unique<core::mfcall_scheduler>(name.description));
}

ProjectServiceHandler::~ProjectServiceHandler() = default;

void ProjectServiceHandler::createSchedulers()
{
    for (std::size_t i = 0; i < m_schedulers.size(); ++i)
        m_serviceHandler->addScheduler(m_schedulers[i].get(), kSchedulers[i].shortName,
                                       kSchedulers[i].description);
}

void ProjectServiceHandler::registerProxies()
{
    // The life-cycle proxies join here in start order as their components
    // are built: the resource service proxy first, the HMI proxy last.
}

void ProjectServiceHandler::connectComponents() {}

void ProjectServiceHandler::disconnectComponents() {}

void ProjectServiceHandler::eventLoopFinished() {}
