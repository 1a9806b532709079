#include "device/component/peripherals/USBObserverVDD.h"

#include "core/log.h"
#include "device/component/DeviceResource.h"

namespace device::component {

USBObserverVDDAdapter::USBObserverVDDAdapter(USBObserverVDD& component,
                                             std::unique_ptr<IUsbEventSource> source)
    : m_component(component), m_source(source ? std::move(source) : newUsbEventSource()),
      m_worker("USBObserver", [this] {
          // The news is taken before the look, so that what comes after it wakes the next one.
          WaitFor wait;
          m_source->prepareWait(wait);
          eventStep();
          return wait;
      })
{
}

USBObserverVDDAdapter::~USBObserverVDDAdapter()
{
    m_worker.stop();
}

bool USBObserverVDDAdapter::registerDevice(IDeviceConnect* device, const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_registrations.push_back({name, device, 0});
    return true;
}

bool USBObserverVDDAdapter::matches(const Registration& registration, const std::string& name)
{
    if (registration.name.rfind("sd", 0) == 0)
        return name.rfind("sd", 0) == 0;
    return registration.name == name;
}

bool USBObserverVDDAdapter::connect(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (Registration& registration : m_registrations) {
        if (registration.device == nullptr || registration.connections != 0 || !matches(registration, name))
            continue;
        std::string resourceName;
        if (!registration.device->connect(name, resourceName))
            continue;
        ++registration.connections;
        m_component.report(registration.device->getResourceType(), resourceName, true);
        return true;
    }
    return false;
}

bool USBObserverVDDAdapter::disconnect(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (Registration& registration : m_registrations) {
        if (registration.device == nullptr || !matches(registration, name))
            continue;
        const bool exact = registration.name == name;
        if (exact && registration.connections > 0)
            --registration.connections;
        std::string resourceName;
        if (!registration.device->disconnect(name, resourceName))
            continue;
        if (!exact && registration.connections > 0)
            --registration.connections;
        m_component.report(registration.device->getResourceType(), resourceName, false);
        return true;
    }
    return false;
}

void USBObserverVDDAdapter::startEvents()
{
    m_worker.start();
}

void USBObserverVDDAdapter::stopEvents()
{
    m_worker.stop();
}

void USBObserverVDDAdapter::eventStep()
{
    std::vector<UsbEvent> events;
    if (!m_started) {
        m_started = true;
        events = m_source->present();
    } else {
        events = m_source->poll();
    }
    for (const UsbEvent& event : events) {
        if (event.action == UsbEvent::added) {
            if (event.name.rfind("sd", 0) == 0 && !event.isUsbBlockDevice()) {
                CORE_LOG(DEVICE, core::log::kLevelAny,
                         "USBObserverVDDAdapter::%s '%s' is no USB block device", __func__,
                         event.name.c_str());
                continue;
            }
            connect(event.name);
        } else {
            disconnect(event.name);
        }
    }
    const bool udc = m_source->udcConfigured();
    if (udc != m_udc) {
        m_udc = udc;
        if (udc)
            connect(USBObserverVDD::kChargerName);
        else
            disconnect(USBObserverVDD::kChargerName);
    }
}

USBObserverVDD::USBObserverVDD(USBObserverVDDProxyProvider* provider, std::unique_ptr<IUsbEventSource> source)
    : coreex::CActiveComponent(provider), m_provider(provider), m_adapter(*this, std::move(source)),
      m_delegate(&m_adapter)
{
}

USBObserverVDD::~USBObserverVDD()
{
    m_adapter.stopEvents();
}

void USBObserverVDD::systemStartInProgressImpl(bool& ok)
{
    ok = false;
    auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr;
    if (!service)
        return;
    resource::USBObserverProxy_AddSession add(kResourceName);
    service->requestSession(add);
    if (!add.isActive()) {
        service->releaseSession(add);
        ok = true;
        return;
    }
    auto proxy = std::make_shared<USBObserverProxy>();
    m_delegate.initProxy(*proxy, kResourceName, m_provider->getScheduler());
    add.setProxy(proxy);
    ok = add.commit();
    service->releaseSession(add);
}

// The events start once every component has registered its device names.
void USBObserverVDD::systemStartedImpl(bool& ok)
{
    m_adapter.startEvents();
    ok = true;
}

void USBObserverVDD::systemShutdownInProgressImpl(bool& ok)
{
    m_adapter.stopEvents();
    ok = true;
}

void USBObserverVDD::systemShutdownImpl(bool& ok)
{
    m_adapter.stopEvents();
    if (auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr)
        withdrawDeviceProxy<resource::USBObserverProxy_DelSession>(*service, kResourceName);
    ok = true;
}

void USBObserverVDD::report(std::uint16_t resourceType, const std::string& resourceName, bool connected)
{
    const DeviceStateEvent event{resourceType, resourceName, connected};
    std::lock_guard<std::mutex> lock(m_pluginMutex);
    for (coreex::CComponentPlugin* plugin : plugins())
        if (auto* observer = dynamic_cast<IDeviceObserverPlugin*>(plugin))
            observer->deviceStateChanged(event);
}

} // namespace device::component
