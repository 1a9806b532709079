#pragma once
// Follows one job for the remote service and turns its states into method
// states for the PC (EMethodState of the remote protocol: 0 kNull,
// 1 kEnabled, 2 kRunning, 3 kDone):
//
//   Created .. BlockedDueToNotConnectedResources  -> kEnabled
//   Started                                       -> kRunning
//   Removed                                       -> kDone
//   WaitForFinishedConfirmation, Unknown, other   -> kNull
//   TerminatePending, Aborted                     -> abort flag, no notice
//   the remaining states                          -> nothing
//
// onJobStateChanged runs on the job service's thread. Once detached the
// observer notifies nothing more; its owner detaches it before it
// deregisters it, and deletes it only once the job service confirmed.

#include "job/IJobStateObserver.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace job {

class JobStateObserver : public IJobStateObserver
{
public:
    // (method handle, method state) to the PC.
    using Notify = std::function<void(std::uint32_t handle, std::int32_t methodState)>;

    static constexpr std::int32_t kMethodNull = 0;
    static constexpr std::int32_t kMethodEnabled = 1;
    static constexpr std::int32_t kMethodRunning = 2;
    static constexpr std::int32_t kMethodDone = 3;

    JobStateObserver(Notify notify, std::uint64_t jobId, std::uint32_t handle)
        : m_notify(std::move(notify)), m_jobId(jobId), m_handle(handle)
    {
    }

    void onJobStateChanged(EJobState state) override;

    std::uint64_t jobId() const { return m_jobId; }
    std::uint32_t handle() const { return m_handle; }
    // 1 once the job is being terminated or was aborted.
    std::int32_t abortFlag() const { return m_abort.load(); }
    void detach() { m_detached = true; }

private:
    Notify m_notify;
    std::uint64_t m_jobId;
    std::uint32_t m_handle;
    std::atomic<std::int32_t> m_abort{0};
    std::atomic<bool> m_detached{false};
};

} // namespace job
