// The adapter's lid and cuvette-position lines and their monitors.
#include "device/component/cell/MeasureCellVDDAdapter.h"

#include "core/log.h"
#include "device/component/cell/CuvetteMonitorCallback.h"
#include "device/component/cell/LidMonitorCallback.h"
#include "util/SharedConstants.h"

namespace device::component {

bool MeasureCellVDDAdapter::openGpioDriver(const char* key, const char* emptyText, const char* nullText,
                                           std::shared_ptr<device::AbstractGpioDriver>& gpio)
{
    std::string name;
    if (m_registry)
        m_registry->getModuleNodeName(key, name);
    if (name.empty()) {
        CORE_LOG(DEVICE, core::log::kLevelAny, "%s", emptyText);
        return false;
    }
    std::shared_ptr<device::AbstractDriver> driver;
    m_registry->getDriver(name, driver);
    gpio = std::dynamic_pointer_cast<device::AbstractGpioDriver>(driver);
    if (!gpio) {
        CORE_LOG(DEVICE, core::log::kLevelAny, "%s", nullText);
        return false;
    }
    gpio->close();
    if (!gpio->open()) {
        gpio.reset();
        return false;
    }
    return true;
}

bool MeasureCellVDDAdapter::openLidMonitor()
{
    if (!openGpioDriver(util::devname::kLidDetGpioChip, "Driver_LidDetName is empty!!\r\n",
                        "_lidGpioDriver: is nullPtr!!\r\n", m_lidGpioDriver))
        return false;
    m_lidMonitor = std::make_unique<LidMonitorCallback>(m_lidGpioDriver, m_protocol.get());
    return true;
}

bool MeasureCellVDDAdapter::openCuvetteMonitor()
{
    if (!openGpioDriver(util::devname::kCuvettePosGpioChip, "Driver_CuvettePosName is empty!!\r\n",
                        "_cuvetteGpioDriver: is nullPtr!!\r\n", m_cuvetteGpioDriver))
        return false;
    m_cuvetteMonitor = std::make_unique<CuvetteMonitorCallback>(m_cuvetteGpioDriver, m_protocol.get(), this);
    return true;
}

bool MeasureCellVDDAdapter::closeLidDriver()
{
    m_lidMonitor.reset();
    if (m_lidGpioDriver)
        m_lidGpioDriver->close();
    m_lidGpioDriver.reset();
    return true;
}

bool MeasureCellVDDAdapter::closeCuvetteDriver()
{
    m_cuvetteMonitor.reset();
    if (m_cuvetteGpioDriver)
        m_cuvetteGpioDriver->close();
    m_cuvetteGpioDriver.reset();
    return true;
}

bool MeasureCellVDDAdapter::enableLidMonitor(bool on)
{
    if (!m_lidMonitor)
        return false;
    if (on)
        m_lidMonitor->start();
    else
        m_lidMonitor->stop();
    return m_lidMonitor->getStatus();
}

uint8_t MeasureCellVDDAdapter::getLidStatus()
{
    return m_lidMonitor ? m_lidMonitor->getStatus() : 0;
}

bool MeasureCellVDDAdapter::enableCuvetteMonitor(bool on)
{
    if (!m_cuvetteMonitor)
        return false;
    if (on)
        m_cuvetteMonitor->start();
    else
        m_cuvetteMonitor->stop();
    return true;
}

bool MeasureCellVDDAdapter::setLidStatusFuture(const core::future<SgetlidStatus>& future)
{
    if (!m_lidMonitor)
        return false;
    m_lidMonitor->setFuture(future);
    return true;
}

bool MeasureCellVDDAdapter::setCuvettePosFuture(const core::future<ScuvettePosChanged>& future)
{
    if (!m_cuvetteMonitor)
        return false;
    m_cuvetteMonitor->setFuture(future);
    return true;
}

void MeasureCellVDDAdapter::setLidHold(bool hold)
{
    if (m_lidMonitor)
        m_lidMonitor->setHold(hold);
}

} // namespace device::component
