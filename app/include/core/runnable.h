#pragma once
// A task object that a core::thread runs.

#include <atomic>
#include <cstdint>
#include <string>

namespace core {

// A named task. The name shows in log lines (the thread-name prefix); the
// thread name becomes the operating-system name of the thread that runs it
// (first 15 characters). Both start as the text given to the constructor.
//
// The scope depth counts the nesting of log scope traces on the thread that
// runs this runnable; it is changed only atomically.
class runnable
{
public:
    explicit runnable(const std::string& name);
    virtual ~runnable();

    runnable(const runnable&) = delete;
    runnable& operator=(const runnable&) = delete;

    virtual const std::string& getName() const;
    virtual const std::string& getThreadName() const;

    // The thread body: called once per start on the new thread.
    virtual int32_t run() = 0;

    std::atomic<int32_t>& scopeDepth() { return m_scopeDepth; }

private:
    std::string m_name;
    std::string m_threadName;
    std::atomic<int32_t> m_scopeDepth{0};
};

} // namespace core
