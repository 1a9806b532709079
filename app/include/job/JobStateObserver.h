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
// onJobStateChanged runs on the job service's thread. An observer made
// before its job exists (handed to the job's creation, so that it sees every
// state from Created on) keeps the method states it is told until bind()
// names the job and the method handle, then sends them in order. Once
// detach() has returned no notice is under way and none follows, so its
// owner may go while the job service still holds the observer.

#include "job/IJobStateObserver.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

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

    // Not bound: the job is yet to be created.
    explicit JobStateObserver(Notify notify) : m_notify(std::move(notify)) {}

    void onJobStateChanged(EJobState state) override;

    // Names the job and the handle, and sends what was kept meanwhile.
    void bind(std::uint64_t jobId, std::uint32_t handle);
    // The job service has told it a state (it was registered).
    bool toldAnyState() const { return m_told.load(); }

    std::uint64_t jobId() const;
    std::uint32_t handle() const;
    // 1 once the job is being terminated or was aborted.
    std::int32_t abortFlag() const { return m_abort.load(); }
    void detach();

private:
    Notify m_notify;
    mutable std::mutex m_mutex; // handle, binding, the kept states and every notice
    std::uint64_t m_jobId = 0;
    std::uint32_t m_handle = 0;
    bool m_bound = false;
    std::vector<std::int32_t> m_kept;
    std::atomic<bool> m_told{false};
    std::atomic<std::int32_t> m_abort{0};
    std::atomic<bool> m_detached{false};
};

} // namespace job
