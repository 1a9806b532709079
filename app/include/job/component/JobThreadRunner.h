#pragma once
// The worker thread of one job queue, "jobThread": runs the jobs handed to it
// one after the other. Handing over never waits: a job handed over while the
// previous one still returns from run() waits its turn. After each run the
// runner reports Terminated for a job that did not, so that no queue stays
// blocked.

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
    // 0 (false) when the thread already has that priority; otherwise the
    // result of the change.
    bool setPriority(std::int32_t priority);

    int32_t run() override;

private:
    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    bool m_stop = false;
    std::deque<std::shared_ptr<job::AbstractJob>> m_jobs;
};

} // namespace job::component
