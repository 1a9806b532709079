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
// request() asks the same without waiting: a thread that judges the method
// by the job's own end keeps the Pending, wakes on its answer() and polls it
// (also at least every few seconds, for the bound):
//
//   job::JobStarter::Pending pending = starter.request(method, 14, metadata, 2, this);
//   waiter.attach(pending.answer());
//   ... if (pending.poll(jobId) == job::JobStarter::Pending::State::unanswered) ...

#include "core/future.h"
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

class IJobStateObserver;
class JobUserContext;

class JobStarter
{
public:
    static constexpr std::uint32_t kStartWaitMs = 10000;
    // How long a request may wait for the job service to take it before the
    // service counts as dead: far beyond what a loaded instrument takes.
    static constexpr std::uint64_t kServiceDeadMs = 300000;

    // A request whose answer its caller awaits without blocking.
    class Pending
    {
    public:
        enum class State
        {
            waiting,    // no answer yet
            created,    // the job exists
            refused,    // the service answered without a job, or there was no service
            unanswered, // not taken within kServiceDeadMs: withdrawn, never to be created
        };
        Pending() = default; // nothing asked: refused

        // Set when the service answers (for a core::future_waiter).
        const core::future<component::JobServiceProxy::ScreateJob>& answer() const { return m_answer; }
        State state() const { return m_state; }
        // Takes the answer when it is there, or withdraws the request once
        // the bound has passed and the service has not taken it; the new
        // state, each end logged once. jobId is the job's once created.
        State poll(std::uint64_t& jobId);
        // Gives the request up (a stop): true when no job will come of it.
        bool withdraw();

    private:
        friend class JobStarter;
        void settle(const component::JobServiceProxy::ScreateJob& created);

        core::future<component::JobServiceProxy::ScreateJob> m_answer;
        std::shared_ptr<JobUserContext> m_userContext;
        std::uint64_t m_askedAtMs = 0;
        std::uint64_t m_jobId = 0;
        State m_state = State::refused;
    };

    explicit JobStarter(const std::shared_ptr<component::JobServiceProxy>& proxy) : m_proxy(proxy) {}
    virtual ~JobStarter() = default;

    std::uint64_t start(const method::Method& method, int analysisType, coreex::MetaData& metadata,
                        int rackMode, context::ContextBase* screen, IJobStateObserver* observer = nullptr);
    // The same request, answered later.
    Pending request(const method::Method& method, int analysisType, coreex::MetaData& metadata, int rackMode,
                    context::ContextBase* screen, IJobStateObserver* observer = nullptr);

    // The monotonic clock (milliseconds) the bound of a request is judged
    // on; null gives back the steady clock.
    static void setClockForTesting(std::uint64_t (*clock)());

private:
    std::shared_ptr<component::JobServiceProxy> m_proxy;
};

} // namespace job
