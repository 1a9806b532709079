#include "job/component/JobThreadRunner.h"

#include "core/log.h"
#include "job/AbstractJob.h"

#include <exception>

namespace job::component {

JobThreadRunner::JobThreadRunner() : core::runnable("jobThread")
{
    core::thread::start(this);
}

JobThreadRunner::~JobThreadRunner()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_jobs.clear();
        m_wakeUp.notify_all();
    }
    join(-1);
}

void JobThreadRunner::assign(const std::shared_ptr<job::AbstractJob>& job)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.push_back(job);
    m_wakeUp.notify_all();
}

bool JobThreadRunner::setPriority(std::int32_t priority)
{
    if (getPriority() == priority)
        return false;
    return core::thread::setPriority(priority);
}

int32_t JobThreadRunner::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wakeUp.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_stop)
            return 0;
        std::shared_ptr<job::AbstractJob> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        try {
            job->run();
        } catch (const std::exception& e) {
            CORE_LOG_ERROR(APP, core::log::kLevelError, "JobThreadRunner::run(): %s: %s",
                           job->getName().c_str(), e.what());
        }
        job->reportTerminatedIfMissing();
        job.reset();
        lock.lock();
    }
}

} // namespace job::component
