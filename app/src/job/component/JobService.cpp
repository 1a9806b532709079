#include "job/component/JobService.h"

#include "core/log.h"
#include "job/AbstractJob.h"
#include "job/IJobStateObserver.h"
#include "job/JobExecutionTarget.h"
#include "job/JobFactory.h"
#include "job/JobUserContext.h"
#include "job/component/IJobServicePlugin.h"
#include "job/component/JobListEntry.h"
#include "job/component/JobServiceProxyProvider.h"
#include "job/component/TJobList.h"

#include <algorithm>
#include <mutex>

namespace job::component {

namespace jobservice_detail {

using job::EJobSignal;
using job::EJobState;

long long idText(std::uint64_t id)
{
    return static_cast<long long>(id);
}

bool isListed(const std::vector<job::JobStateObserverPtr>& list, const job::IJobStateObserver* observer)
{
    return std::any_of(list.begin(), list.end(), [observer](const job::JobStateObserverPtr& listed) {
        return listed.get() == observer;
    });
}

std::mutex& terminatingHookMutex()
{
    static std::mutex mutex;
    return mutex;
}

JobService::TerminatingHook& terminatingHook() // under terminatingHookMutex()
{
    static JobService::TerminatingHook hook;
    return hook;
}

} // namespace jobservice_detail

using jobservice_detail::idText;

void JobService::setTerminatingHookForTesting(TerminatingHook hook)
{
    std::lock_guard<std::mutex> lock(jobservice_detail::terminatingHookMutex());
    jobservice_detail::terminatingHook() = std::move(hook);
}

JobService::JobService(JobServiceProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider), m_factory(std::make_shared<job::JobFactory>())
{
    for (std::uint16_t id = 0; id < kQueueCount; ++id)
        m_queues.push_back(std::make_unique<TJobList>(this, id));
}

JobService::~JobService()
{
    m_queues.clear(); // each queue waits for the job its thread runs, unless given up at shutdown
}

// Life cycle

void JobService::systemStartInProgressImpl(bool& ok)
{
    if (m_runState == eRunStateStopped) {
        m_runState = eRunStateChanging;
        m_shuttingDown = false;
    }
    ok = true;
}

void JobService::systemStartedImpl(bool& ok)
{
    if (m_runState == eRunStateChanging) {
        m_runState = eRunStateRunning;
        schedulingPass(false);
    }
    ok = true;
}

void JobService::systemShutdownInProgressImpl(bool& ok)
{
    ok = true;
    if (m_runState != eRunStateRunning)
        return;
    m_runState = eRunStateChanging;
    m_shuttingDown = true;
    for (const auto& queue : m_queues) {
        const TJobList::EntryList entries = queue->entries();
        for (const auto& entry : entries) {
            if (entry->getState() != job::eJobStateQueued)
                continue;
            CORE_LOG(APP, core::log::kLevelLifecycle,
                     "JobService::systemShutdownInProgressImpl(): %s: found queuing => DEQUEUING.",
                     entry->getJob()->getName().c_str());
            queue->remove(entry);
            // Nobody waits for ever on a job that will never run.
            for (auto& waiter : entry->stateWaiters())
                waiter.reached.set(job::eJobStateRemoved);
            entry->stateWaiters().clear();
        }
    }
    // The terminate first, then its line: a step the job begins after the
    // line is one whose look for a terminate came before it.
    for (const auto& queue : m_queues) {
        const TJobList::EntryList entries = queue->entries();
        for (const auto& entry : entries) {
            processJobSignal(entry, job::eJobSignalTerminate);
            CORE_LOG(APP, core::log::kLevelLifecycle,
                     "JobService::systemShutdownInProgressImpl(): %s: found running => TERMINATING.",
                     entry->getJob()->getName().c_str());
            TerminatingHook hook;
            {
                std::lock_guard<std::mutex> lock(jobservice_detail::terminatingHookMutex());
                hook = jobservice_detail::terminatingHook();
            }
            if (hook)
                hook(*entry->getJob(), entry->getState());
        }
    }
    m_shutdownDeadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kShutdownTries * kShutdownTryMs);
}

bool JobService::shutdownWaitOver() const
{
    return listedJobCount() == 0 || std::chrono::steady_clock::now() >= m_shutdownDeadline;
}

void JobService::logJobsOutlastingTheWait() const
{
    for (const auto& queue : m_queues)
        for (const auto& entry : queue->entries())
            CORE_LOG_ERROR(APP, core::log::kLevelError,
                           "JobService::systemShutdownInProgressImpl(): %s: the wait for the jobs ran out.",
                           entry->getJob()->getName().c_str());
}

void JobService::systemShutdownImpl(bool& ok)
{
    ok = true;
    if (m_runState != eRunStateChanging)
        return;
    for (const auto& queue : m_queues) {
        for (const auto& entry : queue->entries()) {
            CORE_LOG_ERROR(APP, core::log::kLevelError,
                           "JobService::systemShutdownImpl(): %s: not terminated!",
                           entry->getJob()->getName().c_str());
            queue->giveUp(*entry);
        }
    }
    m_runState = eRunStateStopped;
}

// Look-ups

TJobList* JobService::findQueue(std::uint16_t queueId) const
{
    for (const auto& queue : m_queues)
        if (queue->getId() == queueId)
            return queue.get();
    return nullptr;
}

std::shared_ptr<JobListEntry> JobService::findEntry(std::uint64_t jobId) const
{
    for (const auto& queue : m_queues)
        if (auto entry = queue->find(jobId))
            return entry;
    return nullptr;
}

std::shared_ptr<JobListEntry> JobService::resolveJobListEntry(std::uint64_t jobId) const
{
    auto entry = findEntry(jobId);
    if (!entry)
        CORE_LOG(APP, core::log::kLevelWarning, "JobService::resolveJobListEntry(): No entry for JobID %lld!",
                 idText(jobId));
    return entry;
}

std::size_t JobService::listedJobCount() const
{
    std::size_t count = 0;
    for (const auto& queue : m_queues)
        count += queue->entries().size();
    return count;
}

bool JobService::requireRunning(EJobServiceStatus& status) const
{
    if (m_runState == eRunStateRunning)
        return true;
    status = eJobServiceStatusNotRunning;
    return false;
}

TJobList* JobService::requireQueue(std::uint16_t queueId, EJobServiceStatus& status,
                                   EJobServiceStatus missing) const
{
    TJobList* queue = findQueue(queueId);
    if (queue == nullptr)
        status = missing;
    return queue;
}

TJobList* JobService::requireRunningQueue(std::uint16_t queueId, EJobServiceStatus& status,
                                          EJobServiceStatus missing) const
{
    return requireRunning(status) ? requireQueue(queueId, status, missing) : nullptr;
}

std::shared_ptr<JobListEntry> JobService::requireRunningEntry(std::uint64_t jobId,
                                                              EJobServiceStatus& status) const
{
    return requireRunning(status) ? requireEntry(jobId, status) : nullptr;
}

std::shared_ptr<JobListEntry> JobService::requireEntry(std::uint64_t jobId, EJobServiceStatus& status) const
{
    auto entry = resolveJobListEntry(jobId);
    if (!entry)
        status = eJobServiceStatusNotFound;
    return entry;
}

// Signals and states

bool JobService::processJobSignal(const std::shared_ptr<JobListEntry>& entry, job::EJobSignal signal)
{
    job::EJobState oldState = job::eJobStateUnknown;
    job::EJobState newState = job::eJobStateUnknown;
    const bool accepted = entry->processSignal(signal, oldState, newState);
    const std::string& name = entry->getJob()->getName();
    if (!accepted)
        CORE_LOG_ERROR(APP, core::log::kLevelError,
                       "JobService::processJobSignal(): %s: ERROR FROM STATE MACHINE! %s: %s => %s -> %s.",
                       name.c_str(), name.c_str(), job::jobSignalName(signal), job::jobStateName(oldState),
                       job::jobStateName(newState));
    if (job::isSignalForJob(signal) && !entry->signalsIn().set(signal))
        CORE_LOG_ERROR(APP, core::log::kLevelError,
                       "JobService::processJobSignal(): %s: %s refused, the job's signal queue is full!",
                       name.c_str(), job::jobSignalName(signal));
    if (newState != oldState)
        stateChanged(entry, oldState, newState);
    return accepted;
}

void JobService::stateChanged(const std::shared_ptr<JobListEntry>& entry, job::EJobState oldState,
                              job::EJobState newState)
{
    TJobList& queue = *entry->getQueue();
    const std::shared_ptr<job::AbstractJob> job = entry->getJob();
    if (oldState == job::eJobStateCreated && newState == job::eJobStateQueued)
        queue.pushBack(entry);
    else if (oldState == job::eJobStateQueued && newState == job::eJobStateStartPending)
        queue.runEntry(*entry);

    JobStatusEvent event;
    event._job_id = job->getJobId();
    event._job_type = job->getJobType();
    event._queue_id = queue.getId();
    event._job_name = job->getName();
    if (const job::JobUserContext* user = job->getUserContext())
        event._meta_data = user->getMetaData();
    event._old_state = oldState;
    event._new_state = newState;
    event._queue_state = queue.getState();
    for (IJobServicePlugin* plugin : pluginsOf<IJobServicePlugin>())
        plugin->onJobStatusChanged(event);

    // Shares of the observers: one deregistered meanwhile, whose owner let it
    // go, lives until it has been told.
    const std::vector<job::JobStateObserverPtr> observers = entry->observers();
    if (m_notifyHook)
        m_notifyHook(job->getJobId(), newState);
    for (const job::JobStateObserverPtr& observer : observers)
        observer->onJobStateChanged(newState);

    auto& waiters = entry->stateWaiters();
    auto reached = [newState](const JobListEntry::StateWaiter& w) {
        return w.awaited == newState || newState == job::eJobStateTerminated;
    };
    for (auto& waiter : waiters)
        if (reached(waiter))
            waiter.reached.set(newState);
    waiters.erase(std::remove_if(waiters.begin(), waiters.end(), reached), waiters.end());

    const bool front = queue.frontJobId() == job->getJobId();
    switch (newState) {
    case job::eJobStateRemoved:
        queue.remove(entry);
        if (front && m_runState == eRunStateRunning)
            schedulingPass(true);
        if (m_shutdownListener.scheduler != nullptr && shutdownWaitOver()) {
            core::mfcall_reactivation_request::post(m_shutdownListener.scheduler, m_shutdownListener.key);
            m_shutdownListener = core::future_listener();
        }
        break;
    case job::eJobStateTerminated:
        if (!(queue.isEditing() && front))
            processJobSignal(entry, job::eJobSignalRemove);
        break;
    case job::eJobStateInterrupted:
        if (front && m_runState == eRunStateRunning)
            schedulingPass(true);
        break;
    default:
        break;
    }
}

void JobService::onQueueStateChanged(TJobList& queue, job::EJobQueueState oldState,
                                     job::EJobQueueState newState)
{
    JobQueueStatusEvent event;
    event._queue_id = queue.getId();
    event._old_state = oldState;
    event._new_state = newState;
    event._job_id = queue.frontJobId();
    for (IJobServicePlugin* plugin : pluginsOf<IJobServicePlugin>())
        plugin->onJobQueueStatusChanged(event);
    std::vector<job::JobStateObserverPtr> observers;
    for (const auto& q : m_queues)
        for (const auto& entry : q->entries())
            for (const job::JobStateObserverPtr& observer : entry->observers())
                if (!jobservice_detail::isListed(observers, observer.get()))
                    observers.push_back(observer);
    for (const job::JobStateObserverPtr& observer : observers)
        observer->onQueueStateChanged(queue.getId(), oldState, newState, event._job_id);
}

void JobService::schedulingPass(bool advance)
{
    for (const auto& queue : m_queues)
        queue->schedule(advance);
}

// Operations

void JobService::registerJobFactoryImpl(const std::shared_ptr<job::JobFactory>& factory,
                                        EJobServiceStatus& status)
{
    if (!factory) {
        status = eJobServiceStatusNotDone;
        return;
    }
    m_factory = factory;
    status = eJobServiceStatusOk;
}

void JobService::createJobImpl(const std::uint16_t& jobType,
                               const std::shared_ptr<job::IJobExecutionTarget>& target,
                               const std::shared_ptr<job::JobUserContext>& userContext,
                               JobServiceProxy::ScreateJob& result)
{
    result.jobId = 0;
    // A job made once the shutdown has begun would never start.
    if (m_runState == eRunStateStopped || m_shuttingDown) {
        result.status = eJobServiceStatusNotDone;
        return;
    }
    TJobList* queue = userContext ? findQueue(userContext->getQueueId()) : nullptr;
    if (!target || queue == nullptr) {
        result.status = eJobServiceStatusNotFound;
        return;
    }
    if (!userContext->claim()) { // the starter gave up waiting
        CORE_LOG(APP, core::log::kLevelWarning, "JobService::createJobImpl(): user context withdrawn.");
        result.status = eJobServiceStatusNotDone;
        return;
    }
    if (target->getFlag() && m_maxJobs != 0 && listedJobCount() >= m_maxJobs) {
        result.status = eJobServiceStatusJobLimitReached;
        return;
    }
    std::int64_t id = static_cast<std::int64_t>(static_cast<std::uint64_t>(m_lastJobId) + 1u);
    if (id < 1)
        id = 1;
    m_lastJobId = id;
    const std::shared_ptr<job::AbstractJob> job = m_factory->create(jobType, static_cast<std::uint64_t>(id));
    if (!job) {
        CORE_LOG_ERROR(APP, core::log::kLevelError, "JobService: job creation failed (job type %d).",
                       int(jobType));
        result.status = eJobServiceStatusFailed;
        return;
    }
    job->setup(target, userContext, m_provider);
    const auto entry = std::make_shared<JobListEntry>(job, queue);
    for (IJobServicePlugin* plugin : pluginsOf<IJobServicePlugin>()) {
        if (!plugin->prepareJob(*job)) {
            result.status = eJobServiceStatusRejected;
            return;
        }
    }
    // The starter's observer follows the job from its first state on.
    if (const job::JobStateObserverPtr observer = userContext->getStateObserver()) {
        entry->observers().push_back(observer);
        observer->onJobStateChanged(entry->getState());
    }
    processJobSignal(entry, job::eJobSignalQueue);
    result.status = eJobServiceStatusOk;
    result.jobId = static_cast<std::uint64_t>(id);
    if (m_runState == eRunStateRunning)
        schedulingPass(false);
}

void JobService::signalJob(std::uint64_t jobId, job::EJobSignal signal, EJobServiceStatus& status)
{
    if (const auto entry = requireRunningEntry(jobId, status))
        status = processJobSignal(entry, signal) ? eJobServiceStatusOk : eJobServiceStatusNotDone;
}

void JobService::suspendJobImpl(const std::uint64_t& jobId, EJobServiceStatus& status)
{
    signalJob(jobId, job::eJobSignalSuspend, status);
}

void JobService::resumeJobImpl(const std::uint64_t& jobId, EJobServiceStatus& status)
{
    signalJob(jobId, job::eJobSignalResume, status);
}

void JobService::terminateJobImpl(const std::uint64_t& jobId, EJobServiceStatus& status)
{
    signalJob(jobId, job::eJobSignalTerminate, status);
}

void JobService::continueBlockedJobImpl(const std::uint64_t& jobId, EJobServiceStatus& status)
{
    signalJob(jobId, job::eJobSignalContinueBlocked, status);
}

bool JobService::signalAllQueues(job::EJobSignal signal)
{
    for (const auto& queue : m_queues)
        if (!queue->signalAll(signal))
            return false;
    return true;
}

void JobService::suspendJobsImpl(EJobServiceStatus& status)
{
    if (requireRunning(status))
        status = signalAllQueues(job::eJobSignalSuspend) ? eJobServiceStatusOk : eJobServiceStatusFailed;
}

void JobService::resumeJobsImpl(EJobServiceStatus& status)
{
    if (requireRunning(status))
        status = signalAllQueues(job::eJobSignalResume) ? eJobServiceStatusOk : eJobServiceStatusFailed;
}

void JobService::terminateJobsImpl(EJobServiceStatus& status)
{
    if (!requireRunning(status))
        return;
    signalAllQueues(job::eJobSignalTerminate);
    status = eJobServiceStatusOk; // a refused Terminate is no failure of the bulk request
}

void JobService::terminateJobsByQueueIdImpl(const std::uint16_t& queueId, EJobServiceStatus& status)
{
    if (TJobList* queue = requireQueue(queueId, status, eJobServiceStatusNotFound)) {
        queue->signalAll(job::eJobSignalTerminate);
        status = eJobServiceStatusOk;
    }
}

void JobService::registerJobStateObserverImpl(const job::JobStateObserverPtr& observer,
                                              const std::uint64_t& jobId, EJobServiceStatus& status)
{
    const auto entry = requireRunningEntry(jobId, status);
    if (!entry)
        return;
    status = eJobServiceStatusOk;
    if (!observer || jobservice_detail::isListed(entry->observers(), observer.get()))
        return;
    entry->observers().push_back(observer);
    observer->onJobStateChanged(entry->getState());
}

void JobService::deregisterJobStateObserverImpl(const job::JobStateObserverPtr& observer,
                                                const std::uint64_t& jobId, EJobServiceStatus& status)
{
    if (const auto entry = requireRunningEntry(jobId, status)) {
        auto& observers = entry->observers();
        const auto it = std::find(observers.begin(), observers.end(), observer);
        if (it != observers.end())
            observers.erase(it);
        status = eJobServiceStatusOk;
    }
}

void JobService::sendJobMessageImpl(const std::uint64_t& jobId, const std::uint16_t& messageId,
                                    const std::shared_ptr<job::IJobMessagePayload>& payload,
                                    EJobServiceStatus& status)
{
    const auto entry = requireRunningEntry(jobId, status);
    if (!entry)
        return;
    status = eJobServiceStatusOk;
    if (!entry->messagesIn().set(job::JobMessage(0, jobId, messageId, payload))) {
        CORE_LOG_ERROR(
            APP, core::log::kLevelError,
            "JobService::sendJobMessageImpl(): %s: message %d refused, the job's message queue is full!",
            entry->getJob()->getName().c_str(), int(messageId));
        status = eJobServiceStatusFailed;
    }
}

void JobService::suspendQueueImpl(const std::uint16_t& queueId, EJobServiceStatus& status)
{
    if (TJobList* queue = requireQueue(queueId, status, eJobServiceStatusFailed)) {
        queue->requestSuspend();
        status = eJobServiceStatusOk;
    }
}

void JobService::resumeQueueImpl(const std::uint16_t& queueId, EJobServiceStatus& status)
{
    TJobList* queue = requireQueue(queueId, status, eJobServiceStatusFailed);
    if (queue == nullptr)
        return;
    queue->requestResume();
    status = eJobServiceStatusOk;
    if (m_runState == eRunStateRunning)
        schedulingPass(true);
}

void JobService::interruptJobQueueImpl(const std::uint16_t& queueId, EJobServiceStatus& status)
{
    TJobList* queue = requireRunningQueue(queueId, status, eJobServiceStatusNotFound);
    if (queue == nullptr)
        return;
    if (queue->entries().empty()) {
        status = eJobServiceStatusNotFound;
        return;
    }
    queue->setInterrupted();
    queue->requestSuspend();
    status = processJobSignal(queue->front(), job::eJobSignalInterrupt) ? eJobServiceStatusOk
                                                                        : eJobServiceStatusNotDone;
}

void JobService::interruptAllJobQueuesImpl(EJobServiceStatus& status)
{
    if (!requireRunning(status))
        return;
    bool refused = false;
    std::uint32_t count = 0;
    for (const auto& queue : m_queues) {
        if (queue->entries().empty())
            continue;
        ++count;
        queue->setInterrupted();
        queue->requestSuspend();
        if (!refused)
            refused = !processJobSignal(queue->front(), job::eJobSignalInterruptImmediately);
    }
    status = refused ? eJobServiceStatusFailed : eJobServiceStatusOk;
    for (IJobServicePlugin* plugin : pluginsOf<IJobServicePlugin>())
        plugin->onJobQueuesInterrupted(count);
}

void JobService::resumeInterruptedJobQueueImpl(const std::uint16_t& queueId, EJobServiceStatus& status)
{
    TJobList* queue = requireRunningQueue(queueId, status, eJobServiceStatusNotFound);
    if (queue == nullptr)
        return;
    queue->requestResume();
    schedulingPass(true);
    status = eJobServiceStatusOk;
    if (!queue->entries().empty() && !processJobSignal(queue->front(), job::eJobSignalResumeInterrupted))
        status = eJobServiceStatusNotDone;
}

std::uint64_t JobService::moveEntry(TJobList& queue, const std::shared_ptr<JobListEntry>& entry,
                                    const std::shared_ptr<JobListEntry>& before)
{
    auto& entries = queue.entries();
    entries.remove(entry);
    if (!before) {
        entries.push_back(entry);
        return 0;
    }
    entries.insert(std::find(entries.begin(), entries.end(), before), entry);
    return before->getJobId();
}

void JobService::notifyMoved(std::uint16_t queueId, std::uint64_t jobId, std::uint64_t successorId)
{
    for (IJobServicePlugin* plugin : pluginsOf<IJobServicePlugin>())
        plugin->onJobMovedInQueue(queueId, jobId, successorId);
}

void JobService::moveJobInQueueRelatedToJobImpl(const std::uint16_t& queueId, const std::uint64_t& jobId,
                                                const std::uint64_t& relatedJobId, EJobServiceStatus& status)
{
    TJobList* queue = requireRunningQueue(queueId, status, eJobServiceStatusNotDone);
    if (queue == nullptr)
        return;
    std::shared_ptr<JobListEntry> entry, related;
    std::uint64_t successor = 0;
    auto& entries = queue->entries();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if ((*it)->getJobId() == jobId) {
            entry = *it;
            const auto next = std::next(it);
            successor = next != entries.end() ? (*next)->getJobId() : 0;
        }
        if ((*it)->getJobId() == relatedJobId)
            related = *it;
    }
    if (entry && entry->getState() == job::eJobStateQueued && related != entry) {
        if (!related)
            successor = moveEntry(*queue, entry, nullptr);
        else if (related->getState() == job::eJobStateQueued)
            successor = moveEntry(*queue, entry, related);
    }
    status = eJobServiceStatusOk;
    notifyMoved(queueId, jobId, successor);
}

void JobService::moveJobInQueueImpl(const std::uint16_t& queueId, const std::uint64_t& jobId,
                                    const std::uint32_t& position, EJobServiceStatus& status)
{
    TJobList* queue = requireRunningQueue(queueId, status, eJobServiceStatusNotDone);
    if (queue == nullptr)
        return;
    if (position == 0) {
        status = eJobServiceStatusNotDone;
        return;
    }
    std::shared_ptr<JobListEntry> entry, atPosition;
    std::uint32_t index = 0;
    for (const auto& e : queue->entries()) {
        if (e->getJobId() == jobId)
            entry = e;
        if (index++ == position)
            atPosition = e;
    }
    std::uint64_t successor = 0;
    if (entry && entry->getState() == job::eJobStateQueued && atPosition != entry)
        successor = moveEntry(*queue, entry, atPosition);
    status = eJobServiceStatusOk;
    notifyMoved(queueId, jobId, successor);
}

void JobService::moveJobImpl(const std::uint64_t& jobId, const std::int16_t& position,
                             EJobServiceStatus& status)
{
    const auto entry = resolveJobListEntry(jobId);
    if (!entry) {
        status = eJobServiceStatusNotDone;
        return;
    }
    // A negative position widens to beyond the end.
    const auto widened = static_cast<std::uint32_t>(static_cast<std::int32_t>(position));
    moveJobInQueueImpl(entry->getQueueId(), jobId, widened, status);
}

void JobService::beginEditJobQueueEntryImpl(const std::uint16_t& queueId, const std::uint64_t& jobId,
                                            EJobServiceStatus& status)
{
    TJobList* queue = requireRunningQueue(queueId, status, eJobServiceStatusNotFound);
    if (queue == nullptr)
        return;
    queue->setEditing(true);
    const auto entry = queue->find(jobId);
    std::shared_ptr<job::AbstractJob> job = entry ? entry->getJob() : nullptr;
    const job::EJobState state = entry ? entry->getState() : job::eJobStateUnknown;
    status = eJobServiceStatusOk;
    for (IJobServicePlugin* plugin : pluginsOf<IJobServicePlugin>())
        plugin->onBeginEditJobQueueEntry(queueId, jobId, state, job);
}

void JobService::endEditJobQueueEntryImpl(const std::uint16_t& queueId, const std::uint64_t& /*jobId*/,
                                          EJobServiceStatus& status)
{
    TJobList* queue = requireRunningQueue(queueId, status, eJobServiceStatusNotFound);
    if (queue == nullptr)
        return;
    queue->setEditing(false);
    const auto first = queue->front();
    if (first && first->getState() == job::eJobStateTerminated)
        processJobSignal(first, job::eJobSignalRemove);
    status = eJobServiceStatusOk;
}

void JobService::setMaxJobsImpl(const std::uint32_t& limit, EJobServiceStatus& status)
{
    m_maxJobs = limit;
    status = eJobServiceStatusOk;
}

void JobService::syncWithJobStateImpl(const std::uint64_t& jobId, const job::EJobState& state,
                                      JobServiceProxy::SsyncWithJobState& result)
{
    const auto entry = requireRunningEntry(jobId, result.status);
    if (!entry)
        return;
    if (entry->getState() == state)
        result.jobStateReached.set(state);
    else
        entry->stateWaiters().push_back(JobListEntry::StateWaiter{state, result.jobStateReached});
    result.status = eJobServiceStatusOk;
}

void JobService::syncWithQueueStateImpl(const std::uint16_t& queueId, const job::EJobQueueState& state,
                                        JobServiceProxy::SsyncWithQueueState& result)
{
    TJobList* queue = requireQueue(queueId, result.status, eJobServiceStatusFailed);
    if (queue == nullptr)
        return;
    if (queue->getState() == state)
        result.queueStateReached.set(state);
    else
        queue->addStateWaiter(state, result.queueStateReached);
    result.status = eJobServiceStatusOk;
}

void JobService::getJobsImpl(const std::uint16_t& queueId, JobServiceProxy::SgetJobs& result)
{
    if (const TJobList* queue = requireQueue(queueId, result.status, eJobServiceStatusNotDone)) {
        queue->getJobIds(result.jobIds);
        result.status = eJobServiceStatusOk;
    }
}

void JobService::getJobStateImpl(const std::uint64_t& jobId, JobServiceProxy::SgetJobState& result)
{
    const auto entry = resolveJobListEntry(jobId);
    result.status = entry ? eJobServiceStatusOk : eJobServiceStatusNotDone;
    if (entry)
        result.jobState = entry->getState();
}

void JobService::getJobQueueStateImpl(const std::uint16_t& queueId,
                                      JobServiceProxy::SgetJobQueueState& result)
{
    if (const TJobList* queue = requireQueue(queueId, result.status, eJobServiceStatusNotDone)) {
        result.queueState = queue->getState();
        result.status = eJobServiceStatusOk;
    }
}

void JobService::setPriorityImpl(const std::uint64_t& jobId, const std::uint16_t& priority, bool& result)
{
    const auto entry = resolveJobListEntry(jobId);
    result = entry && entry->getQueue()->setPriority(priority);
}

// Requests of the jobs

void JobService::processPendingJobSignalImpl(const std::uint64_t& jobId, long& /*unused*/)
{
    const auto entry = resolveJobListEntry(jobId);
    if (!entry)
        return;
    job::EJobSignal signal = job::eJobSignalUnknown;
    if (!entry->signalsOut().get(signal, 0)) {
        CORE_LOG(APP, core::log::kLevelWarning,
                 "JobService::processPendingJobSignalImpl(): %s: No signals in queue!",
                 entry->getJob()->getName().c_str());
        return;
    }
    processJobSignal(entry, signal);
    if (entry->signalsOut().isReady())
        CORE_LOG_ERROR(APP, core::log::kLevelError,
                       "JobService::processPendingJobSignalImpl(): %s: Still signals in queue!",
                       entry->getJob()->getName().c_str());
}

bool JobService::deliver(const job::JobMessage& message)
{
    if (message.getReceiver() < 1)
        return false;
    const auto entry = findEntry(message.getReceiver());
    if (!entry)
        return false;
    if (entry->messagesIn().set(message))
        return true;
    CORE_LOG_ERROR(APP, core::log::kLevelError, "JobService::deliver(): %s: the job's message queue is full!",
                   entry->getJob()->getName().c_str());
    return false;
}

void JobService::dispatchPendingJobMessagesImpl(const std::uint64_t& jobId, long& /*unused*/)
{
    const auto entry = findEntry(jobId);
    if (!entry) {
        CORE_LOG_ERROR(APP, core::log::kLevelError,
                       "JobService::dispatchPendingJobMessagesImpl(): JobID %lld not available!",
                       idText(jobId));
        return;
    }
    job::JobMessage message;
    while (entry->messagesOut().get(message, 0)) {
        if (deliver(message))
            continue;
        CORE_LOG_ERROR(APP, core::log::kLevelError,
                       "JobService::dispatchPendingJobMessagesImpl(): Unable to dispatch message from %lld!",
                       idText(message.getSender()));
        if (!deliver(job::JobMessage(message.getReceiver(), jobId, job::JobMessage::kErrorReply)))
            CORE_LOG_ERROR(
                APP, core::log::kLevelError,
                "JobService::dispatchPendingJobMessagesImpl(): Unable to send error reply to %lld!",
                idText(jobId));
    }
}

} // namespace job::component
