#include "device/component/peripherals/ReaderSwitches.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace device::component::readerswitches {

namespace {

class Queue
{
public:
    ~Queue()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ending = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void post(std::function<void()> work)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_work.push_back(std::move(work));
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        m_changed.notify_all();
    }

    void waitIdle()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_work.empty() && !m_running; });
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_ending || !m_work.empty(); });
            if (m_work.empty())
                return;
            std::function<void()> work = std::move(m_work.front());
            m_work.pop_front();
            m_running = true;
            lock.unlock();
            work();
            lock.lock();
            m_running = false;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_work;
    bool m_running = false;
    bool m_ending = false;
    std::thread m_thread;
};

Queue& queue()
{
    static Queue instance;
    return instance;
}

} // namespace

void post(std::function<void()> work)
{
    queue().post(std::move(work));
}

void waitIdle()
{
    queue().waitIdle();
}


} // namespace device::component::readerswitches
