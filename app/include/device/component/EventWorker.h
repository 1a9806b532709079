#pragma once
// A named thread of a device component that runs a step, then sleeps until
// something the step named happens: a descriptor it waits on becomes ready
// (input on a line, a change of a watched path), its time-out runs out, or
// another thread calls wake(). Then the step runs again. A step that names
// only a time-out makes a periodic worker; one that names descriptors and no
// time-out sleeps until there is something to do. stop() wakes the wait and
// joins.

#include "core/runnable.h"
#include "core/thread.h"

#include <poll.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace device::component {

// What a step waits for until it runs again.
struct WaitFor
{
    std::vector<pollfd> descriptors;
    int timeoutMs = -1; // -1: none

    static WaitFor after(int ms)
    {
        WaitFor wait;
        wait.timeoutMs = ms;
        return wait;
    }
    // Readable input (or the line's end) on the descriptor; a negative one is left out.
    WaitFor& input(int fd) { return on(fd, POLLIN); }
    WaitFor& on(int fd, short events)
    {
        if (fd >= 0)
            descriptors.push_back({fd, events, 0});
        return *this;
    }
    // At the latest after that long (the shorter of two time-outs holds).
    WaitFor& within(int ms)
    {
        if (ms >= 0 && (timeoutMs < 0 || ms < timeoutMs))
            timeoutMs = ms;
        return *this;
    }
};

class EventWorker : public core::runnable
{
public:
    using Step = std::function<WaitFor()>;

    EventWorker(const std::string& name, Step step);
    // A step that runs every period.
    EventWorker(const std::string& name, std::uint32_t periodMs, std::function<void()> step);
    ~EventWorker() override;

    bool start();
    void stop();
    bool isRunning() const;
    // The step runs again at once (any thread; a wake before the wait counts).
    void wake();

    std::int32_t run() override;

private:
    Step m_step;
    core::thread m_thread;
    int m_wakeFd = -1;
    mutable std::mutex m_mutex;
    std::atomic<bool> m_stop{false};
    bool m_running = false;
};

} // namespace device::component
