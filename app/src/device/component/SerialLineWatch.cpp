#include "device/component/SerialLineWatch.h"

#include "core/log.h"
#include "core/platform.h"

#include <algorithm>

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

int SerialLineWatch::untilRetryMs() const
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        m_lastTry + m_retry - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

void SerialLineWatch::watchNode(WaitFor& wait, const std::string& node)
{
    m_nodeWatch.setPaths({core::platform::devPath(node)});
    m_nodeWatch.rearm();
    m_nodeWatch.addTo(wait);
}

void SerialLineWatch::reopened(const std::string& node)
{
    if (!m_lost)
        return;
    m_lost = false;
    CORE_LOG(DEVICE, core::log::kLevelAny, "%s: serial line %s open again", m_owner, node);
}

} // namespace device::component
