#include "job/JobSamsara.h"

#include "core/log.h"

JobSamsara& JobSamsara::instance()
{
    // Heap object that is never deleted: still usable by threads that run
    // while static objects are destroyed at exit.
    static JobSamsara* const kInstance = new JobSamsara();
    return *kInstance;
}

namespace jobsamsara_detail {
// Builds the instance during static initialisation.
[[maybe_unused]] JobSamsara& g_builtBeforeMain = JobSamsara::instance();
} // namespace jobsamsara_detail

bool JobSamsara::isIdle() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state == kIdle;
}

bool JobSamsara::isJumping() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state == kStopping;
}

std::int32_t JobSamsara::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

std::uint32_t JobSamsara::waitingMask() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiting;
}

namespace jobsamsara_detail {
// Measuring routines: 17, 19, 21, 23 (17 with any of the bits 0x2 and 0x4).
bool isMeasuringSite(std::int32_t site)
{
    return (site & ~0x6) == 17;
}
} // namespace jobsamsara_detail

bool JobSamsara::Adventure(std::int32_t site)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "JobSamsara::Adventure (waiting:state:site) 0x%x:%d:0x%x",
             m_waiting.load(), m_state.load(), static_cast<unsigned>(site));
    std::lock_guard<std::mutex> lock(m_mutex);
    if (site <= 16) {
        if (m_state == kStopping) {
            m_waiting = m_waiting.load() & ~static_cast<std::uint32_t>(site);
            if (m_waiting == 0)
                m_state = kStopped;
        }
        return true;
    }
    if (m_state == kStopping)
        return false;
    if (jobsamsara_detail::isMeasuringSite(site)) {
        if (m_state == kMeasuring)
            return false;
        m_state = kMeasuring;
        return true;
    }
    m_state = kJobRunning;
    return true;
}

bool JobSamsara::IsActive()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "JobSamsara::IsActive (waiting:state) 0x%x:%d", m_waiting.load(),
             m_state.load());
    return m_state != kIdle;
}

void JobSamsara::LidJobStart(bool lidOpen)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "JobSamsara::LidJobStart (waiting:state:openHW) 0x%x:%d:%d",
             m_waiting.load(), m_state.load(), lidOpen ? 1 : 0);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = kJobRunning;
}

void JobSamsara::LidJobIgnore()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "JobSamsara::LidJobIgnore (waiting:state) 0x%x:%d",
             m_waiting.load(), m_state.load());
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = kIdle;
    m_waiting = 0;
}

bool JobSamsara::LidHWJumpingPermitted(bool lidOpen)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "JobSamsara::LidHWJumpingPermitted (waiting:state:isOpen) 0x%x:%d:%d", m_waiting.load(),
             m_state.load(), lidOpen ? 1 : 0);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state == kStopping)
        return false;
    if (lidOpen && (m_state == kMeasuring || m_state == kStopped)) {
        m_state = kStopping;
        m_waiting = 3;
    }
    return true;
}

void JobSamsara::resetForTesting()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = kIdle;
    m_waiting = 0;
}

bool jobSamsaraAdventure(std::int32_t site)
{
    JobSamsara& arbitration = JobSamsara::instance();
    const bool result = arbitration.Adventure(site);
    arbitration.IsActive();
    return result;
}
