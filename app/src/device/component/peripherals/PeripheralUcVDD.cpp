#include "device/component/peripherals/PeripheralUcVDD.h"

#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/PeripheralDrivers.h"

namespace device::component {

PeripheralUcVDD::PeripheralUcVDD(PeripheralUcVDDProxyProvider* provider)
    : coreex::CPassiveComponent(provider), m_provider(provider),
      m_worker("PeripheralUcVDD", [this] { return identifyStep(); })
{
}

PeripheralUcVDD::~PeripheralUcVDD()
{
    m_worker.stop();
    if (m_serial)
        m_serial->close();
}

bool PeripheralUcVDD::openLine()
{
    if (!m_serial->open() || !m_serial->setCommParameters(7, 1, 0, 0, 0) ||
        !m_serial->setCommTimeouts(500, 0, 500, 0)) {
        m_serial->close();
        return false;
    }
    return true;
}

void PeripheralUcVDD::systemStartInProgressImpl(bool& ok)
{
    ok = false;
    if (!m_provider)
        return;
    m_serial = findDeviceDriver<AbstractSerialDriver>(m_provider->getDriverRegistryProxy().get(),
                                                      kSerialPeripheralUc);
    if (!m_serial)
        return;
    if (!openLine()) {
        m_serial.reset();
        return;
    }
    m_worker.start();
    auto service = m_provider->getResourceServiceProxy();
    m_eeprom.setResourceService(service.get());
    auto proxy = std::make_shared<EEPROMProxy>();
    m_eeprom.initProxy(*proxy, kResourceName, m_provider->getScheduler());
    if (!service || !publishDeviceProxy<resource::EEPROMProxy_AddSession>(*service, kResourceName, proxy)) {
        CORE_LOG(DEVICE, core::log::kLevelAny,
                 "PeripheralUcVDD::systemStartInProgressImpl couldn't add eeprom proxy.");
        return;
    }
    ok = true;
}

void PeripheralUcVDD::systemShutdownInProgressImpl(bool& ok)
{
    m_worker.stop();
    if (auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr)
        withdrawDeviceProxy<resource::EEPROMProxy_DelSession>(*service, kResourceName);
    ok = true;
}

std::string PeripheralUcVDD::identification() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_identification;
}

WaitFor PeripheralUcVDD::identifyStep()
{
    WaitFor wait;
    if (!m_serial)
        return wait;
    if (m_line.lost()) {
        m_line.watchNode(wait, m_serial->getNodeName());
        if (!m_serial->present())
            return wait;
        if (!m_line.retryDue() || !openLine())
            return wait.within(m_line.untilRetryMs());
        m_line.reopened(m_serial->getNodeName());
    } else if (m_line.noticeLoss(m_serial->hungUp(), m_serial->getNodeName())) {
        m_serial->close();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_identification.clear();
        }
        m_line.watchNode(wait, m_serial->getNodeName());
        return wait.within(m_line.untilRetryMs());
    }
    // Identified: nothing to do until the line ends (a hang-up polls
    // whatever events are asked for).
    if (!identification().empty()) {
        const int line = m_serial->descriptor();
        if (line >= 0)
            return wait.on(line, 0);
        return wait.within(kAskAgainMs);
    }
    wait.within(kAskAgainMs);
    static const char kAsk[] = "ID?\r\n";
    std::uint32_t written = 0;
    m_serial->flushInputBuffer();
    if (!m_serial->write(kAsk, sizeof(kAsk) - 1, written))
        return wait;
    std::string line;
    char c = 0;
    std::uint32_t got = 0;
    while (m_serial->read(&c, 1, got) && got == 1 && c != '\n' && line.size() < 128) {
        if (c != '\r')
            line += c;
    }
    if (line.empty())
        return wait;
    CORE_LOG(DEVICE, core::log::kLevelAny, "PeripheralUcVDD::%s microcontroller '%s'", __func__,
             line.c_str());
    std::lock_guard<std::mutex> lock(m_mutex);
    m_identification = line;
    // Looked at once more at once, to wait for the line's end from then on.
    return WaitFor::after(0);
}

} // namespace device::component
