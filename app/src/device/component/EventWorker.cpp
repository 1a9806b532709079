#include "device/component/EventWorker.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace device::component {

namespace eventworker_detail {
constexpr int kInvalidPauseMs = 100;
} // namespace eventworker_detail

EventWorker::EventWorker(const std::string& name, Step step)
    : core::runnable(name), m_step(std::move(step)), m_wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

EventWorker::EventWorker(const std::string& name, std::uint32_t periodMs, std::function<void()> step)
    : EventWorker(name, [periodMs, step = std::move(step)] {
          step();
          return WaitFor::after(static_cast<int>(periodMs));
      })
{
}

EventWorker::~EventWorker()
{
    stop();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

bool EventWorker::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_running)
        return true;
    if (m_wakeFd < 0)
        return false;
    m_stop = false;
    m_running = m_thread.start(this);
    return m_running;
}

void EventWorker::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running)
            return;
        m_stop = true;
    }
    wake();
    m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = false;
}

bool EventWorker::isRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

void EventWorker::wake()
{
    const std::uint64_t one = 1;
    if (m_wakeFd >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }
}

std::int32_t EventWorker::run()
{
    while (!m_stop) {
        WaitFor wait = m_step();
        if (m_stop)
            break;
        wait.descriptors.push_back({m_wakeFd, POLLIN, 0});
        int ready = 0;
        do
            ready = ::poll(wait.descriptors.data(), wait.descriptors.size(), wait.timeoutMs);
        while (ready < 0 && errno == EINTR);
        bool invalid = false;
        for (const pollfd& p : wait.descriptors)
            invalid = invalid || (p.revents & POLLNVAL) != 0;
        if (invalid) {
            // A descriptor closed under the step: its next look comes after
            // a pause, not in a spin.
            pollfd wakeOnly{m_wakeFd, POLLIN, 0};
            ::poll(&wakeOnly, 1, eventworker_detail::kInvalidPauseMs);
        }
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t n = ::read(m_wakeFd, &count, sizeof count);
    }
    return 0;
}

} // namespace device::component
