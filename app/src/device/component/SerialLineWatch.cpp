#include "device/component/SerialLineWatch.h"

#include "core/log.h"

namespace device::component {

SerialLineWatch::SerialLineWatch(std::string owner, std::uint32_t retryMs)
    : m_owner(std::move(owner)), m_retry(retryMs)
{
}

bool SerialLineWatch::noticeLoss(bool hungUp, const std::string& node)
{
    if (m_lost || !hungUp)
        return false;
    CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "%s: serial line %s lost", m_owner, node);
    markLost();
    return true;
}

void SerialLineWatch::markLost()
{
    m_lost = true;
    // The first try waits a whole period: the device has only just gone.
    m_lastTry = std::chrono::steady_clock::now();
}

bool SerialLineWatch::retryDue()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastTry < m_retry)
        return false;
    m_lastTry = now;
    return true;
}

void SerialLineWatch::reopened(const std::string& node)
{
    if (!m_lost)
        return;
    m_lost = false;
    CORE_LOG(DEVICE, core::log::kLevelAny, "%s: serial line %s open again", m_owner, node);
}

} // namespace device::component
