#pragma once
// The hook through which a test hears of each step of a piece of work, or
// acts at it (a kill, simulated by a throw): set from any thread, called on
// the working one with the step's name. The hook runs outside the lock, so it
// may set the hook again.
//
//   core::step_hook g_steps;        // one per piece of work
//   g_steps("journal");             // after the step is done
//   g_steps.set(nullptr);           // no more calls

#include <functional>
#include <mutex>
#include <string>
#include <utility>

namespace core {

class step_hook
{
public:
    void set(std::function<void(const std::string& step)> hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hook = std::move(hook);
    }
    void operator()(const std::string& step) const
    {
        std::function<void(const std::string&)> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            hook = m_hook;
        }
        if (hook)
            hook(step);
    }

private:
    mutable std::mutex m_mutex;
    std::function<void(const std::string&)> m_hook;
};

} // namespace core
