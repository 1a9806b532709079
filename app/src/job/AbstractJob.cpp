#include "job/AbstractJob.h"

#include "core/log.h"
#include "job/JobExecutionTarget.h"
#include "job/JobUserContext.h"
#include "job/component/JobServiceProxy.h"
#include "job/component/JobServiceProxyProvider.h"

#include <chrono>
#include <cstdio>

namespace job {

namespace abstractjob_detail {

std::string jobName(std::uint64_t jobId)
{
    char name[32];
    std::snprintf(name, sizeof name, "job%lld", static_cast<long long>(jobId));
    return name;
}

template <typename T> core::future<T> makeQueue()
{
    return core::make_reset_future<T>(AbstractJob::kQueueCapacity, core::overflow_policy::refuse);
}

template <typename T> core::reset_future_rep<T>* queueRep(const core::future<T>& queue)
{
    return static_cast<core::reset_future_rep<T>*>(queue.rep());
}

// The provider of a job without a service: it holds no proxy. Never
// destroyed, since a job that its service left behind may use it until the
// process ends.
component::JobServiceProxyProvider* noService()
{
    static auto* const none = new component::JobServiceProxyProvider(nullptr);
    return none;
}

} // namespace abstractjob_detail

using abstractjob_detail::queueRep;

AbstractJob::AbstractJob(std::uint64_t jobId, std::uint16_t jobType)
    : core::runnable(abstractjob_detail::jobName(jobId)),
      m_signalsIn(abstractjob_detail::makeQueue<EJobSignal>()),
      m_signalsOut(abstractjob_detail::makeQueue<EJobSignal>()),
      m_messagesIn(abstractjob_detail::makeQueue<JobMessage>()),
      m_messagesOut(abstractjob_detail::makeQueue<JobMessage>()), m_jobId(jobId), m_jobType(jobType),
      m_provider(abstractjob_detail::noService())
{
    m_waiter.attach(m_signalsIn);
    m_waiter.attach(m_messagesIn);
}

AbstractJob::~AbstractJob() = default;

void AbstractJob::setup(const std::shared_ptr<IJobExecutionTarget>& target,
                        const std::shared_ptr<JobUserContext>& userContext,
                        component::JobServiceProxyProvider* provider)
{
    m_target = target;
    m_userContext = userContext;
    std::lock_guard<std::mutex> lock(m_providerMutex);
    m_provider = provider != nullptr ? provider : abstractjob_detail::noService();
}

void AbstractJob::detachFromService()
{
    std::lock_guard<std::mutex> lock(m_providerMutex);
    m_provider = abstractjob_detail::noService();
}

core::reset_future_rep<EJobSignal>* AbstractJob::signalsInRep() const
{
    return queueRep(m_signalsIn);
}

core::reset_future_rep<JobMessage>* AbstractJob::messagesInRep() const
{
    return queueRep(m_messagesIn);
}

void AbstractJob::signalJobService(EJobSignal signal, bool wait)
{
    if (signal == eJobSignalTerminated)
        m_terminatedReported = true;
    if (!queueRep(m_signalsOut)->put(signal, kRoomWaitMs)) {
        CORE_LOG_ERROR(APP, core::log::kLevelError, "AbstractJob::signalJobService(): %s: %s not queued!",
                       getName().c_str(), jobSignalName(signal));
    } else if (signal == eJobSignalTerminate) {
        ++m_ownTerminates; // it comes back through the incoming queue
    }
    core::future<long> done;
    {
        std::lock_guard<std::mutex> lock(m_providerMutex);
        const auto internal = m_provider.load()->getJobServiceInternalProxy();
        if (!internal)
            return;
        done = internal->processPendingJobSignal(m_jobId);
    }
    if (wait) {
        long ignored = 0;
        done.get(ignored, kNoLimit);
    }
}

void AbstractJob::sendJobMessage(std::uint64_t receiver, std::uint16_t messageId,
                                 const std::shared_ptr<IJobMessagePayload>& payload)
{
    if (!queueRep(m_messagesOut)->put(JobMessage(m_jobId, receiver, messageId, payload), kRoomWaitMs))
        CORE_LOG_ERROR(APP, core::log::kLevelError,
                       "AbstractJob::sendJobMessage(): %s: message %u to %llu not queued!", getName().c_str(),
                       unsigned(messageId), static_cast<unsigned long long>(receiver));
    std::lock_guard<std::mutex> lock(m_providerMutex);
    if (const auto internal = m_provider.load()->getJobServiceInternalProxy())
        internal->dispatchPendingJobMessages(m_jobId);
}

void AbstractJob::replyJobMessage(const JobMessage& request, std::uint16_t messageId,
                                  const std::shared_ptr<IJobMessagePayload>& payload)
{
    sendJobMessage(request.getSender(), messageId, payload);
}

bool AbstractJob::receiveJobMessage(JobMessage& message, bool wait, std::uint32_t timeoutMs)
{
    if (!wait)
        return m_messagesIn.get(message, 0);
    return waitFor([&] { return m_messagesIn.get(message, 0); }, timeoutMs);
}

bool AbstractJob::peekJobMessage(JobMessage& message) const
{
    return messagesInRep()->peek(message);
}

bool AbstractJob::setPriority(std::uint16_t priority)
{
    std::lock_guard<std::mutex> lock(m_providerMutex);
    if (const auto jobs = m_provider.load()->getJobServiceProxy())
        jobs->setPriority(m_jobId, priority);
    return true;
}

JobFutures AbstractJob::getJobFutures()
{
    return JobFutures{&m_signalsIn, &m_signalsOut, &m_messagesIn, &m_messagesOut};
}

bool AbstractJob::isTerminatePending() const
{
    return signalsInRep()->countIf([](EJobSignal s) { return s == eJobSignalTerminate; }) != 0;
}

bool AbstractJob::isForeignTerminatePending() const
{
    return signalsInRep()->countIf([](EJobSignal s) { return s == eJobSignalTerminate; }) >
           m_ownTerminates.load();
}

bool AbstractJob::takeOwnTerminate()
{
    std::uint32_t own = m_ownTerminates.load();
    while (own != 0) {
        if (m_ownTerminates.compare_exchange_weak(own, own - 1))
            return true;
    }
    return false;
}

bool AbstractJob::waitFor(const std::function<bool()>& done, std::uint32_t timeoutMs,
                          core::future_rep_base* extra)
{
    // A step may have moved the incoming queues to a waiter of its own.
    m_waiter.attach(m_signalsIn);
    m_waiter.attach(m_messagesIn);
    if (extra != nullptr)
        m_waiter.attach(extra);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool result = false;
    for (;;) {
        if (isTerminatePending())
            break;
        if (done()) {
            result = true;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        m_waiter.wait(static_cast<std::uint32_t>(std::min<long long>(left.count(), kNoLimit - 1)));
    }
    if (extra != nullptr)
        m_waiter.detach(extra);
    return result;
}

void AbstractJob::reportTerminatedIfMissing()
{
    if (!m_terminatedReported.load())
        signalJobService(eJobSignalTerminated, false);
}

} // namespace job
