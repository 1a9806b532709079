#include "job/JobExecutionContext.h"

namespace job {

JobExecutionContext::JobExecutionContext()
    : m_incoming(core::make_reset_future<JobMessage>(kIncomingCapacity))
{
}

bool JobExecutionContext::getJobMessage(JobMessage& msg, bool wait, uint32_t timeoutMs)
{
    if (!wait && !m_incoming.isReady())
        return false;
    return m_incoming.get(msg, wait ? timeoutMs : 0);
}

bool JobExecutionContext::deliverJobMessage(const JobMessage& msg)
{
    // The mailbox keeps a value only while a second handle exists.
    const core::future<JobMessage> sender = m_incoming;
    return sender.set(msg);
}

} // namespace job
