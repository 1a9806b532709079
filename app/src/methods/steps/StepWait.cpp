#include "methods/steps/StepWait.h"

#include "core/log.h"
#include "job/AbstractJob.h"
#include "job/JobExecutionContext.h"
#include "methods/JobMessagePayloads.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace method {

namespace stepwait_detail {

// The stop a Terminate turns into, sent by the job to itself.
job::JobMessage stopMessage(job::JobExecutionContext& ctx)
{
    const std::uint64_t self = ctx.getJob() != nullptr ? ctx.getJob()->getJobId() : 0;
    return job::JobMessage(self, self, JobMessageMeasurementStop::kMessageId,
                           std::make_shared<JobMessageMeasurementStop>());
}

} // namespace stepwait_detail

StepWait::StepWait(job::JobExecutionContext& ctx) : m_ctx(ctx)
{
    job::JobFutures futures;
    m_ctx.getJobFutures(futures);
    if (futures.signalsIn != nullptr)
        m_waiter.attach(*futures.signalsIn);
    if (futures.messagesIn != nullptr)
        m_waiter.attach(*futures.messagesIn);
}

StepWait::~StepWait() = default;

bool StepWait::serveSignals()
{
    job::JobFutures futures;
    m_ctx.getJobFutures(futures);
    if (futures.signalsIn == nullptr)
        return false;
    bool served = false;
    while (futures.signalsIn->isReady()) {
        const job::EJobSignal signal = m_ctx.processInterrupts(false);
        if (signal == job::eJobSignalUnknown)
            break;
        served = true;
        if (signal != job::eJobSignalTerminate || m_terminated)
            continue;
        m_terminated = true;
        CORE_LOG(ALWAYS, core::log::kLevelEvent, "StepWait: terminate, the step stops\n");
        // The step's message road sees the stop; when the queue is full the
        // stop waits here for takeMessage.
        m_stopPending =
            futures.messagesIn == nullptr || !futures.messagesIn->set(stepwait_detail::stopMessage(m_ctx));
    }
    return served;
}

bool StepWait::wait(std::uint32_t timeoutMs)
{
    if (serveSignals() || m_stopPending || messageWaiting())
        return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::uint32_t slice = timeoutMs;
        if (timeoutMs != kNoLimit) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            slice = static_cast<std::uint32_t>(std::min<long long>(left.count(), kNoLimit - 1));
        }
        if (m_waiter.wait(slice)) {
            serveSignals();
            return true;
        }
    }
}

bool StepWait::messageWaiting() const
{
    job::JobFutures futures;
    m_ctx.getJobFutures(futures);
    return futures.messagesIn != nullptr && futures.messagesIn->isReady();
}

bool StepWait::takeMessage(job::JobMessage& message)
{
    if (m_ctx.receiveJobMessage(message, false, 0))
        return true;
    if (!m_stopPending)
        return false;
    m_stopPending = false;
    message = stepwait_detail::stopMessage(m_ctx);
    return true;
}

bool StepWait::passOn(const job::JobMessage& message)
{
    job::JobFutures futures;
    m_ctx.getJobFutures(futures);
    return futures.messagesIn != nullptr && futures.messagesIn->set(message);
}

} // namespace method
