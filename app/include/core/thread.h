#pragma once
// One operating-system thread that runs a core::runnable.
//
// Contract:
// - start() creates a joinable thread with a 256 KiB stack that blocks the
//   process signals (SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGTERM,
//   SIGUSR1, SIGUSR2, SIGCHLD, SIGWINCH, SIGVTALRM, SIGPROF) so that they
//   reach the main thread only; the OS thread name is the first 15
//   characters of the runnable's getThreadName().
// - Real-time priorities (SCHED_RR) are applied only in the target build; a
//   host build stores the priority, logs that it is not applied and carries on.
// - The runnable and the thread object must outlive the OS thread: owners stop
//   their run() loop and join before they destroy either. The record shared
//   with the running thread lives until both sides are done with it, so even a
//   detached or timed-out thread never touches freed memory.

#include <cstdint>
#include <memory>
#include <mutex>

namespace core {

class runnable;

namespace detail {
struct thread_record;
}

// Priorities of the program's threads.
constexpr int32_t kPriorityDefault = 20;     // call schedulers, "Logger", job threads
constexpr int32_t kPriorityTimer = 21;       // timer threads
constexpr int32_t kPriorityCellWorker = 23;  // measuring cell worker, sub-board firmware update
constexpr int32_t kPrioritySystemInfo = 18;  // system information thread

class thread
{
public:
    enum State : uint32_t {
        joinPending = 0,
        running = 1,
        ready = 3,
        idle = 4,
    };

    thread();
    explicit thread(runnable* r);
    virtual ~thread();

    thread(const thread&) = delete;
    thread& operator=(const thread&) = delete;

    // Starts the OS thread on the stored runnable; an idle thread first stores
    // the given one (null included). False when already running, join
    // pending, without a runnable or when creation failed.
    bool start(runnable* r = nullptr);

    // Waits for run() to return. -1 waits without limit; a finite time-out
    // (monotonic clock) returns false and leaves the thread running when run()
    // has not returned by then. False when the thread was never started.
    bool join(int32_t timeoutMs = -1);

    bool detach();
    uint32_t getState() const;

    bool setPriority(int32_t priority);
    int32_t getPriority() const;

    // run()'s result of the last finished start, -1 while running.
    int32_t runResult() const;

    // Suspends the calling thread.
    static void sleep(uint32_t milliseconds);
    // Kernel thread id (gettid) of the calling thread.
    static uint32_t currentThreadId();
    // Runnable of the calling thread; null for threads not started here.
    static runnable* currentRunnable();
    // Process-wide set-up hook; does nothing.
    static void initialize(int value);

private:
    bool joinLocked(std::unique_lock<std::mutex>& lock, int32_t timeoutMs);

    mutable std::mutex m_mutex;
    uint32_t m_state = idle;
    std::shared_ptr<detail::thread_record> m_record;
};

// Milliseconds of the monotonic clock as an unsigned 32-bit count that wraps
// after about 49.7 days; 0 when the clock cannot be read. Compare differences
// as signed 32-bit numbers where order matters.
uint32_t tick_count_ms();

} // namespace core
