#include "device/component/PeriodicWorker.h"

#include <chrono>

namespace device::component {

PeriodicWorker::PeriodicWorker(const std::string& name, std::uint32_t periodMs, std::function<void()> step)
    : core::runnable(name), m_periodMs(periodMs), m_step(std::move(step))
{
}

PeriodicWorker::~PeriodicWorker()
{
    stop();
}

bool PeriodicWorker::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_running)
        return true;
    m_stop = false;
    m_running = m_thread.start(this);
    return m_running;
}

void PeriodicWorker::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running)
            return;
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = false;
}

bool PeriodicWorker::isRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

std::int32_t PeriodicWorker::run()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                break;
        }
        m_step();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(m_periodMs), [this] { return m_stop; });
        if (m_stop)
            break;
    }
    return 0;
}

} // namespace device::component
