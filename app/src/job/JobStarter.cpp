#include "job/JobStarter.h"

#include "core/log.h"
#include "job/JobExecutionTarget.h"
#include "job/OmsJobUserContext.h"
#include "methods/helper/MethodHelper.h"
#include "result/sample/Sample.h"

#include <atomic>
#include <chrono>
#include <utility>

namespace job {

namespace jobstarter_detail {

std::atomic<std::uint64_t (*)()> g_clock{nullptr};

std::uint64_t nowMs()
{
    if (std::uint64_t(*clock)() = g_clock.load())
        return clock();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

} // namespace jobstarter_detail

void JobStarter::setClockForTesting(std::uint64_t (*clock)())
{
    jobstarter_detail::g_clock.store(clock);
}

void JobStarter::Pending::settle(const component::JobServiceProxy::ScreateJob& created)
{
    if (created.status == component::eJobServiceStatusOk) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "AnalysisSetup:: job [%llu] created",
                 static_cast<unsigned long long>(created.jobId));
        m_jobId = created.jobId;
        m_state = State::created;
        return;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "JobStarter:: job creation failed %d", int(created.status));
    m_state = State::refused;
}

JobStarter::Pending::Pending(Pending&& other) noexcept
{
    *this = std::move(other);
}

JobStarter::Pending& JobStarter::Pending::operator=(Pending&& other) noexcept
{
    if (this == &other)
        return *this;
    unwatch();
    m_answer = other.m_answer;
    m_endAsked = other.m_endAsked;
    m_end = other.m_end;
    m_proxy = std::move(other.m_proxy);
    m_userContext = std::move(other.m_userContext);
    m_waiter = other.m_waiter;
    m_askedAtMs = other.m_askedAtMs;
    m_jobId = other.m_jobId;
    m_pollDueInMs = other.m_pollDueInMs;
    m_state = other.m_state;
    other.m_waiter = nullptr; // its futures are this one's now
    other.m_state = State::refused;
    return *this;
}

JobStarter::Pending::~Pending()
{
    unwatch();
}

void JobStarter::Pending::unwatch()
{
    if (m_waiter == nullptr)
        return;
    m_waiter->detach(m_answer);
    m_waiter->detach(m_endAsked);
    m_waiter->detach(m_end);
    m_waiter = nullptr;
}

void JobStarter::Pending::watch(core::future_waiter* waiter)
{
    unwatch();
    m_waiter = waiter;
    if (m_waiter == nullptr)
        return;
    m_waiter->attach(m_answer);
    m_waiter->attach(m_endAsked);
    m_waiter->attach(m_end);
}

JobStarter::Pending::State JobStarter::Pending::poll(std::uint64_t& jobId)
{
    if (m_state == State::waiting) {
        component::JobServiceProxy::ScreateJob created;
        const std::uint64_t now = jobstarter_detail::nowMs();
        const std::uint64_t waited = now > m_askedAtMs ? now - m_askedAtMs : 0;
        m_pollDueInMs = kNoBound;
        // Past the bound a request the service has not taken is withdrawn;
        // one it has taken is being answered, and awaited.
        if (m_answer.get(created, 0)) {
            settle(created);
            if (m_state == State::created) {
                // Terminated is the end of every run; a job already gone
                // answers "not found".
                m_endAsked = m_proxy->syncWithJobState(m_jobId, eJobStateTerminated);
                if (m_waiter != nullptr)
                    m_waiter->attach(m_endAsked);
            }
        } else if (waited < kServiceDeadMs) {
            m_pollDueInMs = static_cast<std::uint32_t>(kServiceDeadMs - waited);
        } else if (m_userContext->withdraw()) {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "JobStarter:: job service did not answer within %llu s, request withdrawn",
                           static_cast<unsigned long long>(kServiceDeadMs / 1000));
            m_state = State::unanswered;
        }
    }
    if (m_state == State::created && m_endAsked.readyAndNotRead()) {
        component::JobServiceProxy::SsyncWithJobState asked;
        m_endAsked.get(asked, 0);
        if (asked.status == component::eJobServiceStatusOk) {
            m_end = asked.jobStateReached;
            if (m_waiter != nullptr)
                m_waiter->attach(m_end);
        } else {
            m_state = State::ended;
        }
    }
    if (m_state == State::created && m_end.isReady())
        m_state = State::ended;
    jobId = m_state == State::created || m_state == State::ended ? m_jobId : 0;
    return m_state;
}

bool JobStarter::Pending::withdraw()
{
    if (m_state == State::waiting && m_userContext->withdraw()) {
        m_state = State::unanswered;
        m_pollDueInMs = kNoBound;
    }
    return m_state == State::refused || m_state == State::unanswered;
}

JobStarter::Pending JobStarter::request(const method::Method& method, int analysisType,
                                        coreex::MetaData& metadata, int rackMode,
                                        context::ContextBase* screen, JobStateObserverPtr observer)
{
    metadata.setIntValue("analysis.type", analysisType);
    sample::SampleList samples;
    samples.addSample(std::make_unique<sample::Sample>(MethodHelper::generateSampleId()));
    const auto userContext = std::make_shared<OmsJobUserContext>(
        0, std::string(), static_cast<std::uint32_t>(rackMode), metadata, screen, false);
    userContext->setStateObserver(std::move(observer));
    const auto target = std::make_shared<JobExecutionTarget>(method, samples, true);

    Pending pending;
    pending.m_userContext = userContext;
    pending.m_askedAtMs = jobstarter_detail::nowMs();
    if (!m_proxy) {
        pending.settle({static_cast<component::EJobServiceStatus>(0), 0}); // no answer
        return pending;
    }
    pending.m_proxy = m_proxy;
    pending.m_answer = m_proxy->createJob(0, target, userContext);
    pending.m_state = Pending::State::waiting;
    pending.m_pollDueInMs = static_cast<std::uint32_t>(kServiceDeadMs);
    return pending;
}

std::uint64_t JobStarter::start(const method::Method& method, int analysisType, coreex::MetaData& metadata,
                                int rackMode, context::ContextBase* screen, JobStateObserverPtr observer)
{
    Pending pending = request(method, analysisType, metadata, rackMode, screen, std::move(observer));
    if (pending.m_state == Pending::State::waiting) {
        component::JobServiceProxy::ScreateJob created;
        created.status = static_cast<component::EJobServiceStatus>(0); // no answer
        // Past the wait the request is withdrawn; a service that has already
        // taken it is about to answer.
        if (!pending.m_answer.get(created, kStartWaitMs) && !pending.m_userContext->withdraw())
            pending.m_answer.get(created, kStartWaitMs);
        pending.settle(created);
    }
    return pending.m_state == Pending::State::created ? pending.m_jobId : 0;
}

} // namespace job
