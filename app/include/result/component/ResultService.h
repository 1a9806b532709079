#pragma once
// The active component that keeps the result racks of running jobs while
// they are filled, and stores, keeps, rolls back or discards them.
//
// Each rack lives inside a result add session (resource::ResultAddSession)
// leased from the resource service; the service holds the only lasting
// handle. Racks are grouped in job entries by job id, at most nine entries.
// Every operation runs on the "ResultServiceScheduler" thread, one at a time,
// so the job table has no lock; the service never locks a rack.
//
// Where this service differs from a plain store-and-forget:
// - a save that fails (no free name, commit refused) keeps the rack and its
//   session whatever the keep flag, and answers 5: the job's results are not
//   lost and the caller may try again or discard;
// - a refused create leaves no empty job entry behind.

#include "coreex/CActiveComponent.h"
#include "resource/ResultSessions.h"
#include "result/component/ResultServiceProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace result::component {

class ResultServiceProxyProvider;

class ResultService : public coreex::CActiveComponent
{
public:
    static constexpr std::uint64_t kJobEntryLimit = 10;

    explicit ResultService(ResultServiceProxyProvider* provider);
    ~ResultService() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemStartedImpl(bool& ok) override;
    void systemShutdownInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    void createResultRackImpl(const std::uint64_t& jobId, ResultServiceProxy::ScreateResultRack& result);
    void saveResultRackImpl(ResultRack* rack, EResultServiceStatus& status);
    void saveAndKeepResultRackImpl(ResultRack* rack, EResultServiceStatus& status);
    void saveResultRackExImpl(ResultRack* rack, ResultServiceProxy::SsaveResultRackEx& result);
    void rollbackResultRackImpl(ResultRack* rack, EResultServiceStatus& status);
    void discardResultRackImpl(ResultRack* rack, EResultServiceStatus& status);
    void getResultRackImpl(const std::uint64_t& jobId, ResultRack*& rack);
    void getResultRackVectorImpl(const std::uint64_t& jobId, std::vector<ResultRack*>& racks);
    void registerResultMessageSubscriberImpl(IResultMessageSubscriber* subscriber, const std::uint64_t& jobId,
                                             const std::string& key, EResultServiceStatus& status);
    void deregisterResultMessageSubscriberImpl(IResultMessageSubscriber* subscriber,
                                               const std::uint64_t& jobId, const std::string& key,
                                               EResultServiceStatus& status);
    void dispatchResultMessageImpl(const std::vector<IResultMessageSubscriber*>& subscribers,
                                   const std::shared_ptr<ResultMessage>& message, long& unused);

    bool isStarted() const { return m_started; }
    // Number of job entries (diagnostics and tests).
    std::size_t jobEntryCount() const { return m_jobEntries.size(); }

private:
    struct JobEntry
    {
        std::uint64_t jobId = 0;
        std::vector<resource::ResultAddSession> sessions;
    };
    struct SessionPlace
    {
        std::size_t entry = 0;
        std::size_t session = 0;
    };

    ResultServiceProxyProvider* provider() const;
    // Where the rack's session is: eResultServiceDone, or why there is none
    // (not started, no such rack).
    EResultServiceStatus findSession(const ResultRack* rack, SessionPlace& place) const;
    JobEntry* findJob(std::uint64_t jobId);
    // Releases the session, drops it and, when it was the last, its entry.
    void removeSession(const SessionPlace& place);
    EResultServiceStatus save(ResultRack* rack, bool keep, std::string& name);
    std::vector<ResultRack*> racksOf(std::uint64_t jobId);

    bool m_started = false;
    std::vector<JobEntry> m_jobEntries;
    std::uint64_t m_jobEntryLimit = kJobEntryLimit;
};

} // namespace result::component
