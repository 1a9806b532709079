#pragma once
// The worker thread of one job queue, "jobThread": runs the jobs handed to it
// one after the other. Handing over never waits: a job handed over while the
// previous one still returns from run() waits its turn. After each run the
// runner reports Terminated for a job that did not, so that no queue stays
// blocked.
//
// A job that the service gave up on at shutdown (it ignored Terminate for the
// service's wait) does not hold up the end of the runner: giving up cuts the
// job off from the service, and release() leaves its thread detached and
// keeps the runner and the job for the rest of the process, so that neither
// is freed under the running job. When such a job returns, it is not
// reported. Calls into other services that the job had begun before are not
// covered: those services must outlive them, as at any time. Until such a
// job returns it counts as left running (core/left_running.h), and what
// jobs use stays.

#include "core/runnable.h"
#include "core/thread.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

namespace job {
class AbstractJob;
}

namespace job::component {

class JobThreadRunner : public core::runnable, public core::thread
{
public:
    // Starts the thread at once.
    JobThreadRunner();
    // Stops and joins the thread; a job that is still running is waited for,
    // jobs not yet started are dropped.
    ~JobThreadRunner() override;

    void assign(const std::shared_ptr<job::AbstractJob>& job);
    // The service waits no longer for this job: cuts it off from the service.
    void giveUp(const std::shared_ptr<job::AbstractJob>& job);
    // Destroys the runner, unless it still runs a job given up on: then the
    // runner is stopped, its thread detached and the runner kept for good.
    static void release(std::unique_ptr<JobThreadRunner> runner);
    // 0 (false) when the thread already has that priority; otherwise the
    // result of the change.
    bool setPriority(std::int32_t priority);

    int32_t run() override;

private:
    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    bool m_stop = false;
    bool m_leftBehind = false;     // released while running a job given up on
    bool m_runningGivenUp = false; // the running job was given up on: left running
    std::deque<std::shared_ptr<job::AbstractJob>> m_jobs;
    std::shared_ptr<job::AbstractJob> m_running;
    std::weak_ptr<job::AbstractJob> m_givenUp;
};

} // namespace job::component
