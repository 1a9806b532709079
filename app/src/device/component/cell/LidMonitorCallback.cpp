#include "device/component/cell/LidMonitorCallback.h"

#include "core/log.h"
#include "device/MeasureCellProtocol.h"

namespace device::component {

LidMonitorCallback::LidMonitorCallback(std::shared_ptr<device::AbstractGpioDriver> driver,
                                       device::MeasureCellProtocol* protocol)
    : m_protocol(protocol), m_driver(std::move(driver)), m_timer(&m_scheduler, this)
{
    // The first future counts as delivered until a caller arms a new one.
    SgetlidStatus initial;
    m_future.set(initial);
    m_future.get(initial, 0);
    m_scheduler.start();
}

LidMonitorCallback::~LidMonitorCallback()
{
    m_scheduler.stop();
    m_timer.stop();
}

uint8_t LidMonitorCallback::readLine(uint8_t fallback)
{
    uint8_t level = fallback;
    if (!m_driver || !m_driver->getLevel(kLine, level))
        return fallback;
    return level;
}

void LidMonitorCallback::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_level = readLine(m_level);
    if (!m_timer.isRunning())
        m_timer.start(kPeriodMs);
    m_stopped = 0;
}

void LidMonitorCallback::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_timer.isRunning())
        m_timer.stop();
    m_stopped = 1;
}

uint8_t LidMonitorCallback::getStatus()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopped)
        m_level = readLine(m_level);
    return m_level;
}

void LidMonitorCallback::setFuture(const core::future<SgetlidStatus>& future)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_future = future;
}

void LidMonitorCallback::setHold(bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hold = hold ? 1 : 0;
}

void LidMonitorCallback::setProtocol(device::MeasureCellProtocol* protocol)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_protocol = protocol;
}

void LidMonitorCallback::expired()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timer.stop();
    const uint8_t level = readLine(m_level);
    if (level != m_level) {
        if (level != 0 || !m_hold) {
            SgetlidStatus status;
            status._isclosed = level;
            if (m_future.set(status)) {
                m_level = level;
                if (level != 0 && m_protocol)
                    m_protocol->stopDataMonitor();
                CORE_LOG(ALWAYS, core::log::kLevelAny, "Succeed LidMonitor open status: %d", level);
            } else {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "Missed LidMonitor open status: %d prev:%d", level,
                         m_level);
            }
        } else {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "Delay LidMonitor open status: %d prev:%d", level,
                     m_level);
        }
    }
    if (!m_stopped)
        m_timer.start(kPeriodMs);
}

} // namespace device::component
