#pragma once
// The one wait of a method step: it sleeps until a future the step watches is
// set (cell answers, lid status, cuvette position, scan codes), a job message
// arrives or a job signal comes in.
//
//   method::StepWait wait(ctx);
//   wait.watch(result);
//   for (;;) {
//       wait.wait();
//       job::JobMessage message;
//       if (wait.takeMessage(message)) { ... 8115: stop ... }
//       if (result.readyAndNotRead()) { ... }
//   }
//
// Job signals are served inside wait(): the context's processInterrupts runs
// the current step's onSuspend, onResume or onTerminate. A Terminate also puts
// the message 8115 (JobMessageMeasurementStop) into the job's own incoming
// messages, so the step ends as a stop from its screen would end it, by
// whatever road it takes its messages (its error handler included).
//
// The job's incoming queues move to this wait's waiter while it lives; the
// job's own waits take them back.

#include "core/future.h"
#include "core/future_waiter.h"
#include "job/JobMessage.h"

#include <cstdint>

namespace job {
class JobExecutionContext;
}

namespace method {

class StepWait
{
public:
    static constexpr std::uint32_t kNoLimit = 0xFFFFFFFFu;

    explicit StepWait(job::JobExecutionContext& ctx);
    ~StepWait();

    StepWait(const StepWait&) = delete;
    StepWait& operator=(const StepWait&) = delete;

    template <typename T> void watch(const core::future<T>& future) { m_waiter.attach(future); }
    template <typename T> void unwatch(const core::future<T>& future) { m_waiter.detach(future); }

    // Serves waiting job signals, then, unless a message already waits, sleeps
    // until something happens. True once woken (or when a signal was served),
    // false when the time was up.
    bool wait(std::uint32_t timeoutMs = kNoLimit);
    // The job's next incoming message, without waiting.
    bool takeMessage(job::JobMessage& message);
    // Puts a taken message back behind the job's waiting ones, for the steps
    // after this one. False when the queue has no room.
    bool passOn(const job::JobMessage& message);
    // A Terminate reached the job during this wait.
    bool terminated() const { return m_terminated; }

private:
    // Serves every waiting signal; true when one was served.
    bool serveSignals();
    bool messageWaiting() const;

    job::JobExecutionContext& m_ctx;
    core::future_waiter m_waiter;
    bool m_terminated = false;
    bool m_stopPending = false;
};

} // namespace method
