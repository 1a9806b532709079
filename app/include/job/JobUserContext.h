#pragma once
// Who asked for a job and what to do with its results: the queue to run in,
// the text that names the starter, the rack mode and free metadata.
//
// Rack mode: 0 the job makes no result rack; 1 a temporary rack, discarded at
// the end; 2 a rack that is saved at the end with "job.ended_at" and
// "job.status".
//
// A starter that stops waiting for the job service withdraws its user
// context; the service then refuses to create the job. Whichever comes first
// wins: claim() (the service) or withdraw() (the starter).
//
// A state observer set here is registered with the new job by the service
// before the job is queued, so that it sees every state from Created on; it
// is deregistered as any other observer. The context and the job's entry
// share its ownership with the starter.

#include "coreex/MetaData.h"
#include "job/IJobStateObserver.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace job {

class JobUserContext
{
public:
    static constexpr std::uint32_t kRackModeNone = 0;
    static constexpr std::uint32_t kRackModeTemporary = 1;
    static constexpr std::uint32_t kRackModeSaved = 2;

    JobUserContext(std::uint16_t queueId, const std::string& startedBy, std::uint32_t rackMode)
        : m_queueId(queueId), m_rackMode(rackMode), m_startedBy(startedBy)
    {
    }
    JobUserContext(std::uint16_t queueId, const std::string& startedBy, const coreex::MetaData& metadata,
                   std::uint32_t rackMode)
        : m_queueId(queueId), m_rackMode(rackMode), m_metadata(metadata), m_startedBy(startedBy)
    {
    }
    virtual ~JobUserContext() = default;

    JobUserContext(const JobUserContext&) = delete;
    JobUserContext& operator=(const JobUserContext&) = delete;

    std::uint16_t getQueueId() const { return m_queueId; }
    std::uint32_t getRackMode() const { return m_rackMode; }
    std::string getStartedBy() const { return m_startedBy; }
    const coreex::MetaData& getMetaData() const { return m_metadata; }
    coreex::MetaData& getMetaData() { return m_metadata; }

    // The job service takes the context for a new job; false once withdrawn.
    bool claim() { return exchange(kOpen, kClaimed); }
    // The starter gives up; false once the service has claimed it.
    bool withdraw() { return exchange(kOpen, kWithdrawn); }
    bool isWithdrawn() const { return m_claim.load() == kWithdrawn; }

    void setStateObserver(JobStateObserverPtr observer) { m_stateObserver = std::move(observer); }
    const JobStateObserverPtr& getStateObserver() const { return m_stateObserver; }

private:
    enum Claim : int
    {
        kOpen,
        kClaimed,
        kWithdrawn,
    };
    bool exchange(int expected, int desired)
    {
        int state = m_claim.load();
        if (state == desired)
            return true;
        return state == expected && m_claim.compare_exchange_strong(state, desired);
    }

    std::uint16_t m_queueId;
    std::uint32_t m_rackMode;
    coreex::MetaData m_metadata;
    std::string m_startedBy;
    std::atomic<int> m_claim{kOpen};
    JobStateObserverPtr m_stateObserver;
};

} // namespace job
