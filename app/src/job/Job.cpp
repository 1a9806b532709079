#include "job/Job.h"

#include "core/datetime.h"
#include "core/log.h"
#include "coreex/MetaData.h"
#include "errorhandling/ErrorHandler.h"
#include "errorhandling/ErrorReactions.h"
#include "job/JobExecutionTarget.h"
#include "job/JobUserContext.h"
#include "job/component/JobServiceProxyProvider.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "resource/SessionContainer.h"
#include "resource/component/ResourceServiceProxy.h"
#include "result/LocalTimeStamps.h"
#include "result/ResultRack.h"
#include "result/component/ResultServiceProxy.h"

#include <cstdio>

namespace job {

namespace job_detail {

// The method keys copied into the job's rack when the method provides them.
const char* const kMethodKeys[] = {"method.id", "method.type", "method.date", "method.resStatus",
                                   "multiHistoryStatus"};

constexpr std::uint32_t kLockedRetryMs = 5000;

core::datetime now()
{
    return core::datetime(result::localTimeStamps());
}

JobExecutionTarget* methodTarget(IJobExecutionTarget* target)
{
    return target != nullptr && target->getType() == 1 ? dynamic_cast<JobExecutionTarget*>(target) : nullptr;
}

} // namespace job_detail

Job::Job(std::uint64_t jobId, std::uint16_t jobType) : AbstractJob(jobId, jobType), m_context(this) {}

Job::~Job() = default;

std::string Job::makeQueueName(int queueId)
{
    char name[32];
    std::snprintf(name, sizeof name, "queue%d", queueId);
    return name;
}

int32_t Job::run()
{
    const char* refusal = nullptr;
    if (getUserContext() == nullptr)
        refusal = "Job::run - %s: No user context!";
    else if (getExecutionTarget() == nullptr)
        refusal = "Job::run - %s: No execution target!";
    if (refusal != nullptr) {
        CORE_LOG_ERROR(APP, core::log::kLevelError, refusal, getName().c_str());
        signalTerminated();
        return 1;
    }
    if (job_detail::methodTarget(getExecutionTarget()) == nullptr) {
        CORE_LOG_ERROR(APP, core::log::kLevelError, "Job::run - %s: Wrong execution target type %d.",
                       getName().c_str(), int(getExecutionTarget()->getType()));
        signalTerminated();
        return 1;
    }
    bool ok = false;
    if (runMethod(ok)) {
        signalTerminated();
        return ok ? 0 : 1;
    }
    // Aborted: the state machine may already hold Aborted, where Started is refused.
    signalStarted();
    CORE_LOG_ERROR(APP, core::log::kLevelError, "Job::run - %s: ABORTED!", getName().c_str());
    releaseMethodSession();
    if (result::ResultRack* rack = m_context.removeResultRack(std::string())) {
        if (const auto results = getProxyProvider()->getResultServiceProxy())
            results->discardResultRack(rack);
    }
    signalTerminated();
    return 1;
}

bool Job::fail(EJobSignal report, const char* what)
{
    if (report != eJobSignalUnknown)
        signalJobService(report, true);
    CORE_LOG_ERROR(APP, core::log::kLevelError, what, getName().c_str());
    return false;
}

Job::Blocked Job::waitWhileBlocked()
{
    core::future<EJobSignal>& signals = *getJobFutures().signalsIn;
    for (;;) {
        EJobSignal signal = eJobSignalUnknown;
        signals.get(signal, kNoLimit);
        switch (signal) {
        case eJobSignalTerminate:
            return Blocked::abort;
        case eJobSignalInterrupt:
        case eJobSignalInterruptImmediately:
            return Blocked::interrupted;
        case eJobSignalContinueBlocked:
            return Blocked::retry;
        default:
            break;
        }
    }
}

bool Job::waitWhileInterrupted()
{
    signalJobService(eJobSignalInterrupted, true);
    core::future<EJobSignal>& signals = *getJobFutures().signalsIn;
    for (;;) {
        EJobSignal signal = eJobSignalUnknown;
        signals.get(signal, kNoLimit);
        if (signal == eJobSignalTerminate)
            return false;
        if (signal == eJobSignalResumeInterrupted)
            return true;
    }
}

bool Job::runMethod(bool& ok)
{
    component::JobServiceProxyProvider* provider = getProxyProvider();
    const auto resources = provider != nullptr ? provider->getResourceServiceProxy() : nullptr;
    if (!resources)
        return fail(eJobSignalUnknown, "Job::run - %s: No resource service!");
    const std::string owner = makeQueueName(getUserContext()->getQueueId());

    method::Method* method = loadMethod();
    if (method == nullptr)
        return false;
    const std::uint32_t rackMode = getUserContext()->getRackMode();
    if (rackMode != JobUserContext::kRackModeNone && !createResultRack(*method))
        return fail(eJobSignalUnknown, "Job::run - %s: Couldn't create a ResultRack!");
    if (result::ResultRack* rack = m_context.getResultRack(std::string())) {
        coreex::MetaData methodData;
        method->fillMetaDataTree(methodData);
        std::string value;
        for (const char* key : job_detail::kMethodKeys)
            if (methodData.getValue(key, value))
                rack->getMetaData().setValue(key, value);
    }
    ok = false;
    m_context.setSamples(&job_detail::methodTarget(getExecutionTarget())->getSamples());

    // The initial lease only proves that every resource exists and can be leased.
    resource::SessionContainer initial;
    initial.setOwner(owner);
    if (!method->resolveResources(m_context, initial))
        return fail(eJobSignalMissingResources, "Job::run - %s: initial resource resolve failed!");
    resources->requestSessions(initial);
    if (!initial.allActive()) {
        fail(eJobSignalMissingResources, "Job::run - %s: initial resource request failed!");
        resources->releaseSessions(initial);
        return false;
    }
    if (!method->initTree()) {
        fail(eJobSignalUnknown, "Job::run - %s: exec target init failed!");
        resources->releaseSessions(initial);
        return false;
    }
    resources->releaseSessions(initial);
    method->callInit(m_context);

    resource::SessionContainer runtime;
    for (;;) {
        if (!method->checkRunGuard(m_context, nullptr))
            return fail(eJobSignalMissingResources, "Job::run - %s: external validation failed!");
        runtime.clear();
        runtime.setOwner(owner);
        if (!method->resolveRuntimeResources(m_context, runtime))
            return fail(eJobSignalUnknown, "Job::run - %s: resolveRuntimeResources failed!");
        if (!method->validateExternal(m_context, runtime)) {
            signalJobService(eJobSignalBlockedDueToNotConnectedResources, true);
            const Blocked outcome = waitWhileBlocked();
            if (outcome == Blocked::abort || (outcome == Blocked::interrupted && !waitWhileInterrupted()))
                return false;
            continue;
        }
        resources->requestSessions(runtime);
        if (!runtime.allActive()) {
            resources->releaseSessions(runtime);
            if (!method->isWaitForResources())
                return fail(eJobSignalMissingResources, "Job::run - %s: runtime resource request failed!");
            signalJobService(eJobSignalWaitingForLockedResources, true);
            EJobSignal signal = eJobSignalUnknown;
            getJobFutures().signalsIn->get(signal, job_detail::kLockedRetryMs);
            if (signal == eJobSignalTerminate)
                return false;
            if ((signal == eJobSignalInterrupt || signal == eJobSignalInterruptImmediately) &&
                !waitWhileInterrupted())
                return false;
            continue;
        }
        if (!method->checkRunGuard(m_context, &runtime)) {
            resources->releaseSessions(runtime);
            return fail(eJobSignalMissingResources, "Job::run - %s: external validation failed!");
        }
        break;
    }

    signalJobService(eJobSignalStarted, true);
    if (result::ResultRack* rack = m_context.getResultRack(std::string()))
        rack->getMetaData().setDateTimeValue("job.started_at", job_detail::now());
    if (method->hasStartFlag()) {
        const core::future<bool>& start = method->getStartFuture();
        waitFor([&start] { return start.isReady(); }, method::Method::kStartWaitMs, start.rep());
    }

    // Terminated while it waited for the start: the steps do not begin.
    ok = !isTerminatePending() && method->beforeMethodExecuteTree(m_context);
    if (ok)
        ok = method->execute(m_context) && method->afterMethodExecuteTree(m_context);

    resources->releaseSessions(runtime);
    method->finishTree();
    releaseMethodSession();

    // An error the method's error handler took counts as a failed step; a
    // user stop it took, as a Terminate from outside.
    const errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*method);
    const bool userStopped = errors != nullptr && !errors->hasError() &&
                             (errors->getStatus() & errorhandling::ErrorHandler::kStatusUserAbort) != 0;
    if (isForeignTerminatePending() || (!ok && userStopped))
        m_context.setJobStatus(JobExecutionContext::kJobStatusTerminated);
    else if ((!ok || (errors != nullptr && errors->hasError())) &&
             m_context.getJobStatus() == JobExecutionContext::kJobStatusOk)
        m_context.setJobStatus(JobExecutionContext::kJobStatusFailed);
    bool noRoom = false;
    if (rackMode != JobUserContext::kRackModeNone && !finishResultRack(true, &noRoom)) {
        CORE_LOG_ERROR(APP, core::log::kLevelError, "Job::run - %s: Couldn't save the ResultRack!",
                       getName().c_str());
        ok = false;
        // The results were shown while the job ran: the user learns that
        // they are not kept.
        if (rackMode == JobUserContext::kRackModeSaved)
            if (errorhandling::ErrorReactions* reactions = errorhandling::errorReactions())
                reactions->resultNotStored(m_context, noRoom);
    }
    return true;
}

method::Method* Job::loadMethod()
{
    JobExecutionTarget* target = job_detail::methodTarget(getExecutionTarget());
    if (target == nullptr)
        return nullptr;
    if (target->getKind() == JobExecutionTarget::kMethodCopy)
        return &target->getMethod();
    if (target->getKind() != JobExecutionTarget::kStoredMethod)
        return nullptr;
    releaseMethodSession();
    m_methodSession = resource::MethodEditSession(target->getMethodName(), target->getResourceType());
    if (const auto resources = getProxyProvider()->getResourceServiceProxy())
        resources->requestSession(m_methodSession);
    if (!m_methodSession.isActive()) {
        CORE_LOG_ERROR(APP, core::log::kLevelError, "Job::loadMethod - %s: MethodExecSession request failed!",
                       getName().c_str());
        return nullptr;
    }
    return &m_methodSession.getMethod();
}

bool Job::createResultRack(const method::Method& method)
{
    const auto results = getProxyProvider()->getResultServiceProxy();
    if (!results)
        return false;
    const result::component::ResultServiceProxy::ScreateResultRack created =
        results->createResultRack(getJobId()).get();
    if (created._status != result::component::eResultServiceDone || created._rack == nullptr)
        return false;
    result::ResultRack* rack = created._rack;
    rack->setMethod(method);
    if (JobExecutionTarget* target = job_detail::methodTarget(getExecutionTarget()))
        rack->setSamples(target->getSamples());
    coreex::MetaData& metadata = rack->getMetaData();
    metadata.setInt64Value("job.id", static_cast<std::int64_t>(getJobId()));
    metadata.setUInt16Value("job.queue", getUserContext()->getQueueId());
    metadata.setValue("job.started_by", getUserContext()->getStartedBy());
    m_context.addResultRack(rack, std::string());
    m_rackKept = false;
    return true;
}

bool Job::finishResultRack(bool final, bool* noRoom)
{
    result::ResultRack* rack = m_context.getResultRack(std::string());
    const auto results = getProxyProvider()->getResultServiceProxy();
    if (rack == nullptr || !results)
        return false;
    if (m_context.isResultRackDiscarded(std::string()) ||
        getUserContext()->getRackMode() != JobUserContext::kRackModeSaved) {
        m_context.removeResultRack(std::string());
        results->discardResultRack(rack);
        return true;
    }
    if (final)
        rack->getMetaData().setDateTimeValue("job.ended_at", job_detail::now());
    rack->getMetaData().setUIntValue("job.status", m_context.getJobStatus());
    const auto status = (final ? results->saveResultRack(rack) : results->saveAndKeepResultRack(rack)).get();
    if (noRoom != nullptr)
        *noRoom = status == result::component::eResultServiceNoRoom;
    if (status == result::component::eResultServiceDone) {
        if (final)
            m_context.removeResultRack(std::string()); // the result service has let it go
        return true;
    }
    if (final) {
        m_context.removeResultRack(std::string());
        results->discardResultRack(rack);
    }
    return false;
}

bool Job::saveResultRackAndKeep()
{
    if (!finishResultRack(false))
        return false;
    m_rackKept = true;
    return true;
}

bool Job::rollbackResultRack()
{
    result::ResultRack* rack = m_context.getResultRack(std::string());
    const auto results = getProxyProvider()->getResultServiceProxy();
    return rack != nullptr && results &&
           results->rollbackResultRack(rack).get() == result::component::eResultServiceDone;
}

void Job::releaseMethodSession()
{
    if (!m_methodSession.isActive())
        return;
    if (const auto resources = getProxyProvider()->getResourceServiceProxy())
        resources->releaseSession(m_methodSession);
}

} // namespace job
