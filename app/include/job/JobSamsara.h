#pragma once
// Lid and job arbitration: the one object through which the measuring steps,
// the lid notification and the measuring-cell parties agree on stopping a
// measurement when the lid is opened.

#include <atomic>
#include <cstdint>
#include <mutex>

class JobSamsara
{
public:
    // 0 idle, 1 job under lid rules, 2 cell measurement under way,
    // 3 lid opened, parties still to report, 4 every party reported.
    enum State : std::int32_t
    {
        kIdle = 0,
        kJobRunning = 1,
        kMeasuring = 2,
        kStopping = 3,
        kStopped = 4,
    };

    // The single instance; built during static initialisation and never
    // destroyed, so it can be used from any thread until the process ends.
    static JobSamsara& instance();

    // Sites up to 16 are the cell parties (their value is the set of waiting
    // bits they clear: 1 the delegate, 2 the device component, 3 both);
    // above 16, 17/19/21/23 announce a cell measurement and every other
    // value is an execute hook. Answers whether the caller may go on.
    bool Adventure(std::int32_t site);
    // State is not idle; writes its log line under the mutex.
    bool IsActive();
    // Lid detection switched on (state 1) or off (idle, mask cleared).
    void LidJobStart(bool lidOpen);
    void LidJobIgnore();
    // May a lid change be passed on? Opening the lid during a measurement
    // starts the stop (state 3, both parties to report).
    bool LidHWJumpingPermitted(bool lidOpen);

    bool isIdle() const;
    bool isJumping() const;
    std::int32_t state() const;
    std::uint32_t waitingMask() const;

    // Back to the start state (tests).
    void resetForTesting();

private:
    JobSamsara() = default;
    JobSamsara(const JobSamsara&) = delete;
    JobSamsara& operator=(const JobSamsara&) = delete;

    mutable std::mutex m_mutex;
    // Changed only under the mutex; atomic so that the log lines written
    // before the mutex is taken read them safely.
    std::atomic<std::int32_t> m_state{kIdle};
    std::atomic<std::uint32_t> m_waiting{0}; // 0x1 cell delegate, 0x2 cell device component
};

// The entry the measuring cell and the measuring steps call: Adventure, then
// IsActive for its log line; answers Adventure's result.
bool jobSamsaraAdventure(std::int32_t site);
