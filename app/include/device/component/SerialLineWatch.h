#pragma once
// Watches one serial line of a device component for a hang-up (the device or
// its terminal gone) and paces reopening it.
//
// The owner asks noticeLoss() on its own thread when it looks at the line
// (woken by input or the line's end, or at its own pace); the first
// time the line has hung up it logs "<owner>: serial line <node> lost" once
// and answers true, and the owner closes the line and completes whatever
// waited for the device. Then retryDue() allows one reopening try per retry
// period (kRetryMs); reopened() ends the lost state once the line is open
// again (the owner then runs its connect sequence), so that a later loss is
// reported anew.
//
// One thread uses an object at a time.

#include "device/component/PathWatch.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace device::component {

class SerialLineWatch
{
public:
    static constexpr std::uint32_t kRetryMs = 1000;

    explicit SerialLineWatch(std::string owner, std::uint32_t retryMs = kRetryMs);

    // True once per loss: the line (its driver's hungUp()) has hung up.
    bool noticeLoss(bool hungUp, const std::string& node);
    // Marks the line lost without a hang-up (it could not be opened).
    void markLost();
    bool lost() const { return m_lost; }
    // True when a reopening may be tried now; the try counts from now on.
    bool retryDue();
    // The line is open again: logged, and the next loss is reported.
    void reopened(const std::string& node);
    // Milliseconds until retryDue() allows the next try (0: now).
    int untilRetryMs() const;
    // While the line is lost, before the owner looks for its node: adds the
    // node (its name below the device root) to what the owner waits for, so
    // that its coming or going wakes the owner.
    void watchNode(WaitFor& wait, const std::string& node);

private:
    std::string m_owner;
    PathWatch m_nodeWatch;
    std::chrono::milliseconds m_retry;
    bool m_lost = false;
    std::chrono::steady_clock::time_point m_lastTry{};
};

} // namespace device::component
