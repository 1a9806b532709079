#pragma once
// Base of every job: a runnable that the job service creates, queues and
// hands to its queue's "jobThread", which calls run() once.
//
// A job and the job service meet only in four bounded queues that belong to
// the job (signals and messages, each in and out) and in requests posted to
// the service's thread through the internal proxy:
//
//   job thread                           job service thread
//   signalJobService(s) ──out queue──▶   processPendingJobSignal: state machine
//   processInterrupts() ◀──in queue───   suspend, resume, terminate, ...
//   sendJobMessage()    ──out queue──▶   dispatchPendingJobMessages
//   receiveJobMessage() ◀──in queue───   sendJobMessage (clients, other jobs)
//
// A queue holds at most ten values and never drops one: a full incoming queue
// refuses the new value (the service logs it), the job's own puts wait for
// room. A Terminate waiting in the incoming signal queue ends every wait of
// the job (message waits, the start wait); it stays there for
// JobExecutionContext::processInterrupts.

#include "core/future.h"
#include "core/future_waiter.h"
#include "core/runnable.h"
#include "job/JobMessage.h"
#include "job/JobState.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace job::component {
class JobServiceProxyProvider;
}

namespace job {

class IJobExecutionTarget;
class JobExecutionContext;
class JobUserContext;

// The four queues of a job, as the execution context hands them to steps.
struct JobFutures
{
    core::future<EJobSignal>* signalsIn = nullptr;
    core::future<EJobSignal>* signalsOut = nullptr;
    core::future<JobMessage>* messagesIn = nullptr;
    core::future<JobMessage>* messagesOut = nullptr;
};

class AbstractJob : public core::runnable
{
public:
    static constexpr std::uint16_t kQueueCapacity = 10;
    // How long the job's own puts wait for room in a full queue.
    static constexpr std::uint32_t kRoomWaitMs = 10000;
    static constexpr std::uint32_t kNoLimit = 0xFFFFFFFFu;

    AbstractJob(std::uint64_t jobId, std::uint16_t jobType);
    ~AbstractJob() override;

    int32_t run() override = 0;
    virtual void setup(const std::shared_ptr<IJobExecutionTarget>& target,
                       const std::shared_ptr<JobUserContext>& userContext,
                       component::JobServiceProxyProvider* provider);
    // Null unless the job runs methods (job::Job).
    virtual JobExecutionContext* getExecutionContext() { return nullptr; }

    std::uint64_t getJobId() const { return m_jobId; }
    std::uint16_t getJobType() const { return m_jobType; }
    // The job keeps ownership; null before setup().
    JobUserContext* getUserContext() const { return m_userContext.get(); }
    const std::shared_ptr<JobUserContext>& getUserContextShared() const { return m_userContext; }
    IJobExecutionTarget* getExecutionTarget() const { return m_target.get(); }

    // Puts the signal into the outgoing queue and asks the service to apply
    // it; with wait, returns once the service has.
    void signalJobService(EJobSignal signal, bool wait);
    void signalStarted() { signalJobService(eJobSignalStarted, false); }
    void signalInterrupted() { signalJobService(eJobSignalInterrupted, false); }
    void signalSuspended() { signalJobService(eJobSignalSuspended, false); }
    void signalResumed() { signalJobService(eJobSignalResumed, false); }
    void signalTerminated() { signalJobService(eJobSignalTerminated, false); }
    void signalHoldBetweenSequences() { signalJobService(eJobSignalHoldBetweenSequences, false); }
    void signalWaitForFinishedConfirmation()
    {
        signalJobService(eJobSignalWaitForFinishedConfirmation, false);
    }

    void sendJobMessage(std::uint64_t receiver, std::uint16_t messageId,
                        const std::shared_ptr<IJobMessagePayload>& payload);
    // To the request's sender; a client's message (sender 0) comes back as id 3.
    void replyJobMessage(const JobMessage& request, std::uint16_t messageId,
                         const std::shared_ptr<IJobMessagePayload>& payload);
    // Without wait false at once when none is queued; with wait up to
    // timeoutMs (0xFFFFFFFF: without practical limit), ended early by a
    // pending Terminate.
    bool receiveJobMessage(JobMessage& message, bool wait, std::uint32_t timeoutMs);
    // The oldest incoming message without taking it.
    bool peekJobMessage(JobMessage& message) const;
    // Asks the service to set the priority of the job's queue thread; no wait.
    bool setPriority(std::uint16_t priority);

    JobFutures getJobFutures();

    // A Terminate waits in the incoming signal queue.
    bool isTerminatePending() const;
    // A pending Terminate that the job did not send itself.
    bool isForeignTerminatePending() const;
    // For a Terminate taken from the incoming queue: true when it is the
    // return of one the job sent itself (counted once).
    bool takeOwnTerminate();
    // Waits until done() holds (true), a Terminate is pending or the time is
    // up (false). Wakes on every incoming signal or message and on a set of
    // the extra rep, if given.
    bool waitFor(const std::function<bool()>& done, std::uint32_t timeoutMs,
                 core::future_rep_base* extra = nullptr);

    // Reports Terminated unless the job did; the queue thread calls it after
    // run() so that no queue stays blocked.
    void reportTerminatedIfMissing();

    // Cuts the job off from a job service that gave up on it (the service may
    // be destroyed while the job still runs): waits for a request that the job
    // is posting, then the job's reports, messages and priority requests reach
    // no service, and getProxyProvider() hands out no proxy.
    void detachFromService();

protected:
    component::JobServiceProxyProvider* getProxyProvider() const { return m_provider.load(); }
    const std::shared_ptr<IJobExecutionTarget>& getTarget() const { return m_target; }

private:
    core::reset_future_rep<EJobSignal>* signalsInRep() const;
    core::reset_future_rep<JobMessage>* messagesInRep() const;

    core::future<EJobSignal> m_signalsIn;
    core::future<EJobSignal> m_signalsOut;
    core::future<JobMessage> m_messagesIn;
    core::future<JobMessage> m_messagesOut;
    std::uint64_t m_jobId;
    std::uint16_t m_jobType;
    std::shared_ptr<IJobExecutionTarget> m_target;
    std::shared_ptr<JobUserContext> m_userContext;
    // Not owned; a provider without proxies until setup() and after detachFromService().
    std::atomic<component::JobServiceProxyProvider*> m_provider;
    std::mutex m_providerMutex; // held while a request is posted through m_provider
    core::future_waiter m_waiter;
    std::atomic<bool> m_terminatedReported{false};
    std::atomic<std::uint32_t> m_ownTerminates{0};
};

} // namespace job
