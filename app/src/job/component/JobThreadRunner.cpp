#include "job/component/JobThreadRunner.h"

#include "core/left_running.h"
#include "core/log.h"
#include "job/AbstractJob.h"

#include <exception>
#include <string>
#include <vector>

namespace job::component {

namespace jobthreadrunner_detail {

// Never destroyed: a runner kept here may run its job until the process ends.
void keepForGood(std::unique_ptr<JobThreadRunner> runner)
{
    static std::mutex mutex;
    static auto* const kept = new std::vector<std::unique_ptr<JobThreadRunner>>();
    std::lock_guard<std::mutex> lock(mutex);
    kept->push_back(std::move(runner));
}

} // namespace jobthreadrunner_detail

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

void JobThreadRunner::giveUp(const std::shared_ptr<job::AbstractJob>& job)
{
    job->detachFromService();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_givenUp = job;
    if (m_running == job && !m_runningGivenUp) {
        m_runningGivenUp = true;
        core::left_running::begin();
    }
}

void JobThreadRunner::release(std::unique_ptr<JobThreadRunner> runner)
{
    if (!runner)
        return;
    std::string name;
    {
        std::lock_guard<std::mutex> lock(runner->m_mutex);
        if (!runner->m_running || runner->m_running != runner->m_givenUp.lock())
            return; // the destructor waits for a job that still returns
        runner->m_leftBehind = true;
        runner->m_stop = true;
        runner->m_jobs.clear();
        runner->m_wakeUp.notify_all();
        name = runner->m_running->getName();
    }
    CORE_LOG_ERROR(APP, core::log::kLevelError, "JobThreadRunner::release(): %s: left running.",
                   name.c_str());
    runner->detach();
    jobthreadrunner_detail::keepForGood(std::move(runner));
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
        m_running = job;
        lock.unlock();
        try {
            job->run();
        } catch (const std::exception& e) {
            CORE_LOG_ERROR(APP, core::log::kLevelError, "JobThreadRunner::run(): %s: %s",
                           job->getName().c_str(), e.what());
        }
        lock.lock();
        if (m_runningGivenUp) {
            m_runningGivenUp = false;
            core::left_running::end();
        }
        if (m_leftBehind)
            return 0; // the service is gone; m_running keeps the job
        m_running.reset();
        lock.unlock();
        job->reportTerminatedIfMissing();
        job.reset();
        lock.lock();
    }
}

} // namespace job::component
