#include "device/component/peripherals/LinePrinterVDD.h"

#include "core/log.h"
#include "device/component/DeviceNames.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/PrinterL17.h"
#include "device/component/peripherals/PrinterL43.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace device::component {

LinePrinterVDDAdapter::~LinePrinterVDDAdapter()
{
    m_driver.close();
}

std::shared_ptr<ILinePrinterFunctions>
LinePrinterVDDAdapter::createPrinterModel(ELinePrinterType type, LinePrinterProtocol* protocol)
{
    switch (type) {
    case eLinePrinterTypeUSBL17:
        return std::make_shared<PrinterL17>(protocol);
    case eLinePrinterTypeL41:
    case eLinePrinterTypeL43:
    case eLinePrinterTypeL47:
        return std::make_shared<PrinterL43>(protocol);
    default:
        return nullptr;
    }
}

bool LinePrinterVDDAdapter::checkConnection(const std::string& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_device.empty() || !m_provider || !m_provider->getDriverRegistryProxy())
        return false;
    if (!m_driver.open(*m_provider->getDriverRegistryProxy(), device))
        return false;
    ELinePrinterType type = eLinePrinterTypeNone;
    for (int attempt = 0; attempt < 3 && type == eLinePrinterTypeNone; ++attempt)
        type = m_driver.identifyPrinter();
    if (type != eLinePrinterTypeNone)
        m_device = device;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    m_driver.close();
    return type != eLinePrinterTypeNone;
}

void LinePrinterVDDAdapter::forgetConnection()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_driver.close();
    m_model.reset();
    m_device.clear();
}

bool LinePrinterVDDAdapter::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_device.empty() || !m_provider || !m_provider->getDriverRegistryProxy() ||
        !m_driver.open(*m_provider->getDriverRegistryProxy(), m_device))
        return m_model != nullptr;
    m_model = createPrinterModel(m_driver.identifyPrinter(), &m_driver);
    if (!m_model)
        m_driver.close();
    return m_model != nullptr;
}

bool LinePrinterVDDAdapter::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_driver.close();
    m_model.reset();
    return true;
}

bool LinePrinterVDDAdapter::printText(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model && m_model->printText(text);
}

bool LinePrinterVDDAdapter::printFramebuffer(const core::FrameBuffer& image)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model && m_model->printFramebuffer(image);
}

EStatus LinePrinterVDDAdapter::getStatus()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model ? m_model->getStatus() : EStatus{};
}

bool LinePrinterVDDAdapter::getSerialNumber(std::string& serialNumber)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model && m_model->getSerialNumber(serialNumber);
}

bool LinePrinterVDDAdapter::getFirmwareVersion(std::string& version)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model && m_model->getFirmwareVersion(version);
}

ELinePrinterType LinePrinterVDDAdapter::getPrinterType()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model ? m_model->getPrinterType() : eLinePrinterTypeNone;
}

bool LinePrinterVDDAdapter::setCodePage(std::uint32_t selector)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model && m_model->setCodePage(selector);
}

LinePrinterVDD::LinePrinterVDD(LinePrinterVDDProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider), m_adapter(provider), m_delegate(&m_adapter)
{
}

LinePrinterVDD::~LinePrinterVDD() = default;

void LinePrinterVDD::systemStartInProgressImpl(bool& ok)
{
    ok = false;
    auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr;
    if (!service)
        return;
    const auto names = configuredDeviceNames(m_provider->getDriverRegistryProxy().get(), "PrinterPort");
    if (names.empty())
        CORE_LOG(DEVICE, core::log::kLevelAny,
                 "LinePrinterVDD::systemStartInProgressImpl(): Printer port not defined in devices.xml");
    {
        std::lock_guard<std::mutex> lock(m_registrationMutex);
        m_names = names;
    }
    ok = registerWithUsbObserver(*service, this, names);
}

void LinePrinterVDD::systemShutdownImpl(bool& ok)
{
    std::lock_guard<std::mutex> lock(m_registrationMutex);
    if (m_published)
        if (auto service = m_provider->getResourceServiceProxy())
            withdrawDeviceProxy<resource::LinePrinterProxy_DelSession>(*service, kResourceName);
    m_published = false;
    m_connected = false;
    m_adapter.forgetConnection();
    ok = true;
}

bool LinePrinterVDD::connect(const std::string& device, std::string& resourceName)
{
    std::lock_guard<std::mutex> lock(m_registrationMutex);
    if (std::find(m_names.begin(), m_names.end(), device) == m_names.end())
        return false;
    if (!m_adapter.checkConnection(device))
        return false;
    // A resource left from a printer unplugged while it was leased is bound
    // to this component's delegate already: it serves the printer again.
    if (!m_published) {
        auto service = m_provider->getResourceServiceProxy();
        auto proxy = std::make_shared<LinePrinterProxy>();
        m_delegate.initProxy(*proxy, kResourceName, m_provider->getScheduler());
        if (!service ||
            !publishDeviceProxy<resource::LinePrinterProxy_AddSession>(*service, kResourceName, proxy)) {
            m_adapter.forgetConnection();
            return false;
        }
        m_published = true;
    }
    m_connected = true;
    resourceName = kResourceName;
    return true;
}

bool LinePrinterVDD::disconnect(const std::string& device, std::string& resourceName)
{
    std::lock_guard<std::mutex> lock(m_registrationMutex);
    if (!m_connected || std::find(m_names.begin(), m_names.end(), device) == m_names.end())
        return false;
    // A leased resource cannot be withdrawn: it stays, without a printer
    // behind it (it does not open), until the printer is back or the end.
    if (auto service = m_provider->getResourceServiceProxy())
        if (withdrawDeviceProxy<resource::LinePrinterProxy_DelSession>(*service, kResourceName))
            m_published = false;
    m_connected = false;
    m_adapter.forgetConnection();
    resourceName = kResourceName;
    return true;
}

} // namespace device::component
