#pragma once
// How a screen starts a method as a job in queue 0:
//
//   job::JobStarter starter(provider->getJobServiceProxy());
//   const std::uint64_t jobId = starter.start(method, 1, metadata, 2, this);
//
// start() sets "analysis.type" in the caller's metadata, builds one sample
// with a generated id, the execution target and the user context naming the
// screen (and the state observer, when given, which the service registers
// with the job before it can start), asks the job service for a job of type 0
// and waits for its answer, at most 10 s. It answers the new job's id, or 0 when no job was created;
// after the 10 s the request is withdrawn, so that the service does not
// create the job later.
//
// request() asks the same without waiting, and follows the job to its end:
// a thread that judges the method by the job's own end keeps the Pending,
// lets it wake its waiter on each answer and polls it on every wake, waking
// itself for the bound only when it is due:
//
//   job::JobStarter::Pending pending = starter.request(method, 14, metadata, 2, this);
//   pending.watch(&waiter);
//   for (;;) {
//       if (pending.poll(jobId) == job::JobStarter::Pending::State::ended) ...
//       waiter.wait(pending.pollDueInMs());
//   }

#include "core/future.h"
#include "core/future_waiter.h"
#include "coreex/MetaData.h"
#include "job/component/JobServiceProxy.h"

#include <cstdint>
#include <memory>

namespace context {
class ContextBase;
}
namespace method {
class Method;
}

namespace job {

class JobUserContext;

class JobStarter
{
public:
    static constexpr std::uint32_t kStartWaitMs = 10000;
    // How long a request may wait for the job service to take it before the
    // service counts as dead: far beyond what a loaded instrument takes.
    static constexpr std::uint64_t kServiceDeadMs = 300000;

    // A request whose answer, and then whose job's end, its caller awaits
    // without blocking.
    class Pending
    {
    public:
        enum class State
        {
            waiting,    // no answer yet
            created,    // the job exists and has not ended
            ended,      // the job has ended (terminated, or no longer known to the service)
            refused,    // the service answered without a job, or there was no service
            unanswered, // not taken within kServiceDeadMs: withdrawn, never to be created
        };
        static constexpr std::uint32_t kNoBound = 0xFFFFFFFFu;

        Pending() = default; // nothing asked: refused
        Pending(Pending&& other) noexcept;
        Pending& operator=(Pending&& other) noexcept;
        ~Pending();
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;

        // Set when the service answers.
        const core::future<component::JobServiceProxy::ScreateJob>& answer() const { return m_answer; }
        State state() const { return m_state; }
        // From now on the waiter is woken by the service's answer and, once
        // the job exists, by the job's end; null (or the Pending's end)
        // leaves it.
        void watch(core::future_waiter* waiter);
        // Takes what has been answered, or withdraws the request once the
        // bound has passed and the service has not taken it; the new state,
        // each end of the request logged once. jobId is the job's once
        // created.
        State poll(std::uint64_t& jobId);
        // How long its caller may sleep before it polls again, as of the last
        // poll: the time left to the bound while the service has not taken
        // the request, else kNoBound (the answers wake it).
        std::uint32_t pollDueInMs() const { return m_pollDueInMs; }
        // Gives the request up (a stop): true when no job will come of it.
        bool withdraw();

    private:
        friend class JobStarter;
        void settle(const component::JobServiceProxy::ScreateJob& created);
        void unwatch();

        core::future<component::JobServiceProxy::ScreateJob> m_answer;
        // The job's end: the service's answer to the wait for it, then the
        // wait itself.
        core::future<component::JobServiceProxy::SsyncWithJobState> m_endAsked;
        core::future<EJobState> m_end;
        std::shared_ptr<component::JobServiceProxy> m_proxy;
        std::shared_ptr<JobUserContext> m_userContext;
        core::future_waiter* m_waiter = nullptr;
        std::uint64_t m_askedAtMs = 0;
        std::uint64_t m_jobId = 0;
        std::uint32_t m_pollDueInMs = kNoBound;
        State m_state = State::refused;
    };

    explicit JobStarter(const std::shared_ptr<component::JobServiceProxy>& proxy) : m_proxy(proxy) {}
    virtual ~JobStarter() = default;

    std::uint64_t start(const method::Method& method, int analysisType, coreex::MetaData& metadata,
                        int rackMode, context::ContextBase* screen, JobStateObserverPtr observer = nullptr);
    // The same request, answered later.
    Pending request(const method::Method& method, int analysisType, coreex::MetaData& metadata, int rackMode,
                    context::ContextBase* screen, JobStateObserverPtr observer = nullptr);

    // The monotonic clock (milliseconds) the bound of a request is judged
    // on; null gives back the steady clock.
    static void setClockForTesting(std::uint64_t (*clock)());

private:
    std::shared_ptr<component::JobServiceProxy> m_proxy;
};

} // namespace job
