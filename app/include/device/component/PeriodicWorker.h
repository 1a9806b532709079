#pragma once
// A named thread that calls a step every period until stopped; the device
// components' poll loops (power-off input, barcode line, USB events, USB
// device port). stop() wakes the wait and joins.

#include "core/runnable.h"
#include "core/thread.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace device::component {

class PeriodicWorker : public core::runnable
{
public:
    PeriodicWorker(const std::string& name, std::uint32_t periodMs, std::function<void()> step);
    ~PeriodicWorker() override;

    bool start();
    void stop();
    bool isRunning() const;

    std::int32_t run() override;

private:
    std::uint32_t m_periodMs;
    std::function<void()> m_step;
    core::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_running = false;
};

} // namespace device::component
