#pragma once
// What a method step sees of the job that runs it: the service proxies and
// the messages addressed to the job.
//
// Messages for the job are queued in its incoming-message future (a mailbox
// that keeps the newest ones); the job thread takes them one at a time.

#include "core/future.h"
#include "job/JobMessage.h"
#include "job/JobServiceProxies.h"

#include <cstdint>

namespace job {

class JobExecutionContext
{
public:
    static constexpr uint32_t kIncomingCapacity = 10;

    JobExecutionContext();
    virtual ~JobExecutionContext() = default;
    JobExecutionContext(const JobExecutionContext&) = delete;
    JobExecutionContext& operator=(const JobExecutionContext&) = delete;

    // The proxy set; empty until the job service plug-in set it.
    JobServiceProxies& getServiceProxies() { return m_proxies; }
    void setServiceProxies(const JobServiceProxies& proxies) { m_proxies = proxies; }

    // Takes the next incoming message. Without wait it answers false at once
    // when none is queued; with wait it waits up to timeoutMs for one.
    bool getJobMessage(JobMessage& msg, bool wait, uint32_t timeoutMs);

    // Queues a message for the job (the job service does this on its thread).
    // The oldest queued message is dropped when the mailbox is full.
    bool deliverJobMessage(const JobMessage& msg);

private:
    JobServiceProxies m_proxies;
    core::future<JobMessage> m_incoming;
};

} // namespace job
