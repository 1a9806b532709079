#include "job/JobSamsara.h"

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
