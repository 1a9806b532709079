#pragma once
// Lid and job arbitration: the one object through which the measuring steps,
// the lid notification and the measuring-cell parties agree on stopping a
// measurement when the lid is opened.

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

    bool isIdle() const;
    bool isJumping() const;
    std::int32_t state() const;
    std::uint32_t waitingMask() const;

private:
    JobSamsara() = default;
    JobSamsara(const JobSamsara&) = delete;
    JobSamsara& operator=(const JobSamsara&) = delete;

    mutable std::mutex m_mutex;
    std::int32_t m_state = kIdle;
    std::uint32_t m_waiting = 0; // 0x1 cell delegate, 0x2 cell device component
};
