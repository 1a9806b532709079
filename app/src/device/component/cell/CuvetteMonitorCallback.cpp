#include "device/component/cell/CuvetteMonitorCallback.h"

#include "core/log.h"
#include "device/MeasureCellProtocol.h"
#include "device/component/cell/MeasureCellVDDAdapter.h"

namespace device::component {

CuvetteMonitorCallback::CuvetteMonitorCallback(std::shared_ptr<device::AbstractGpioDriver> driver,
                                               device::MeasureCellProtocol* protocol,
                                               MeasureCellVDDAdapter* adapter)
    : m_protocol(protocol), m_adapter(adapter), m_driver(std::move(driver)), m_timer(&m_scheduler, this)
{
    m_scheduler.start();
}

CuvetteMonitorCallback::~CuvetteMonitorCallback()
{
    m_scheduler.stop();
    m_timer.stop();
}

void CuvetteMonitorCallback::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    uint8_t level = m_level;
    if (m_driver && m_driver->getLevel(kLine, level))
        m_level = level;
    if (!m_timer.isRunning())
        m_timer.start(kFirstMs);
    m_stopped = 0;
}

void CuvetteMonitorCallback::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_timer.isRunning())
        m_timer.stop();
    m_stopped = 1;
}

void CuvetteMonitorCallback::setFuture(const core::future<ScuvettePosChanged>& future)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_future = future;
}

void CuvetteMonitorCallback::setProtocol(device::MeasureCellProtocol* protocol)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_protocol = protocol;
}

bool CuvetteMonitorCallback::deliverPosition(const char* prefix)
{
    ScuvettePosChanged changed;
    uint8_t position = 0;
    bool lineBusy = false;
    if (m_adapter && m_adapter->getcuvettepos(position, lineBusy))
        changed._pos = position;
    if (lineBusy) {
        // A stream owns the line: nothing was asked; ask on a later tick.
        CORE_LOG(DEVICE, core::log::kLevelAny, "%s-cuvette position deferred, line busy", prefix);
        return false;
    }
    CORE_LOG(DEVICE, core::log::kLevelAny, "%s-cuvette current pos: %d", prefix, changed._pos);
    const bool set = m_future.set(changed);
    CORE_LOG(DEVICE, core::log::kLevelAny, "%s-m_cuvettePosChangedFuture set status: %d", prefix,
             set ? 1 : 0);
    return set;
}

void CuvetteMonitorCallback::expired()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timer.stop();
    uint8_t level = m_level;
    if (m_driver)
        m_driver->getLevel(kLine, level);
    if (level != m_level) {
        m_level = level;
        m_pending = deliverPosition("1") ? 0 : 1;
    } else if (m_pending) {
        m_pending = deliverPosition("2") ? 0 : 1;
    }
    if (!m_stopped)
        m_timer.start(kPeriodMs);
}

} // namespace device::component
