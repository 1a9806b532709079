#pragma once
// The client proxy of the result service: every operation is a request on
// the "ResultServiceScheduler" thread and answers with a future.
//
// Unlike the plain active proxies, a request that the scheduler refuses
// (it has stopped) is not left unanswered: its future is set at once with
// status 1 (not started), a null rack or an empty list, and the life-cycle
// futures with false, so no caller waits for ever on a stopped service.

#include "coreex/CActiveProxy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace result {
class IResultMessageSubscriber;
class ResultRack;
} // namespace result

namespace result::component {

class ResultService;

// Status word of the result service's operations.
enum EResultServiceStatus : std::int32_t
{
    eResultServiceDone = 0,
    eResultServiceNotStarted = 1,
    // No session holds the rack; for subscribers: the job has no rack or the
    // last rack refused the subscriber.
    eResultServiceNoRack = 2,
    eResultServiceLimitReached = 3,
    eResultServiceDeregisterFailed = 4,
    // Lease refused (create), no name or commit failed (saves), revert failed.
    eResultServiceSessionFailed = 5,
    // A save the storage refused for want of room.
    eResultServiceNoRoom = 6,
};

class ResultServiceProxy : public coreex::CActiveProxy
{
public:
    struct ScreateResultRack
    {
        EResultServiceStatus _status = eResultServiceNotStarted;
        // Meaningful only with status 0.
        ResultRack* _rack = nullptr;
    };
    struct SsaveResultRackEx
    {
        EResultServiceStatus _status = eResultServiceNotStarted;
        // The stored name; empty when no session holds the rack.
        std::string _name;
    };

    ResultServiceProxy(core::mfcall_scheduler* scheduler, ResultService* service);

    core::future<bool> systemStartInProgress() override;
    core::future<bool> systemStarted() override;
    core::future<bool> systemShutdownInProgress() override;
    core::future<bool> systemShutdown() override;

    core::future<ScreateResultRack> createResultRack(const std::uint64_t& jobId);
    core::future<EResultServiceStatus> saveResultRack(ResultRack* rack);
    core::future<EResultServiceStatus> saveAndKeepResultRack(ResultRack* rack);
    core::future<EResultServiceStatus> rollbackResultRack(ResultRack* rack);
    core::future<EResultServiceStatus> discardResultRack(ResultRack* rack);
    core::future<SsaveResultRackEx> saveResultRackEx(ResultRack* rack);
    core::future<ResultRack*> getResultRack(const std::uint64_t& jobId);
    core::future<std::vector<ResultRack*>> getResultRackVector(const std::uint64_t& jobId);
    core::future<EResultServiceStatus> registerResultMessageSubscriber(IResultMessageSubscriber* subscriber,
                                                                       const std::uint64_t& jobId,
                                                                       const std::string& key);
    core::future<EResultServiceStatus> deregisterResultMessageSubscriber(IResultMessageSubscriber* subscriber,
                                                                         const std::uint64_t& jobId,
                                                                         const std::string& key);

private:
    ResultService* service() const;
};

} // namespace result::component
