#include "core/shutdown_latch.h"

#include "core/shutdown_flag.h"

#include "core/log.h"

#include <atomic>

const core::shutdown_flag g_SystemShuttingDown;
const core::shutdown_flag g_appQuitting;

namespace core {

namespace {

std::atomic<bool> g_raised{false};
bool g_raising = false; // under watchMutex(): a raise has begun
std::condition_variable g_raisedChanged;

// The watches alive, and the raise that runs their wakes.
std::mutex& watchMutex()
{
    static std::mutex mutex;
    return mutex;
}
shutdown_latch::watch* g_firstWatch = nullptr; // under watchMutex()
std::size_t g_holds = 0;                       // under watchMutex()
std::condition_variable g_holdsChanged;

// Called by the raise between its line and the latch seen raised.
std::function<void()>& raiseHook() // under watchMutex()
{
    static std::function<void()> hook;
    return hook;
}

std::atomic<bool> g_waitHookSet{false};
std::mutex& waitHookMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::function<void(const char*)>& waitHook() // under waitHookMutex()
{
    static std::function<void(const char*)> hook;
    return hook;
}

} // namespace

void shutdown_latch::raise(const char* why)
{
    std::unique_lock<std::mutex> lock(watchMutex());
    if (g_raising) {
        // Another thread raises it: back once every thread can see it raised.
        g_raisedChanged.wait(lock, [] { return g_raised.load(); });
        return;
    }
    g_raising = true;
    // The line first: whatever a thread writes once it sees the latch raised
    // comes after it.
    CORE_LOG(ALWAYS, core::log::kLevelAny, "shutdown_latch: raised (%s): waits on the end are cut short",
             why != nullptr ? why : "");
    if (const std::function<void()> hook = raiseHook()) {
        lock.unlock();
        hook();
        lock.lock();
    }
    g_raised = true;
    for (watch* w = g_firstWatch; w != nullptr; w = w->m_next)
        w->m_wake();
    lock.unlock();
    g_raisedChanged.notify_all();
}

bool shutdown_latch::raised()
{
    return g_raised.load();
}

void shutdown_latch::lowerForTesting()
{
    std::lock_guard<std::mutex> lock(watchMutex());
    g_raised = false;
    g_raising = false;
}

void shutdown_latch::setRaiseHookForTesting(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(watchMutex());
    raiseHook() = std::move(hook);
}

std::size_t shutdown_latch::watchCountForTesting()
{
    std::lock_guard<std::mutex> lock(watchMutex());
    std::size_t count = 0;
    for (const watch* w = g_firstWatch; w != nullptr; w = w->m_next)
        ++count;
    return count;
}

void shutdown_latch::setWaitHookForTesting(std::function<void(const char* name)> hook)
{
    std::lock_guard<std::mutex> lock(waitHookMutex());
    waitHook() = std::move(hook);
    g_waitHookSet = static_cast<bool>(waitHook());
}

void shutdown_latch::waitBegins(const char* name)
{
    if (!g_waitHookSet.load(std::memory_order_relaxed))
        return;
    std::function<void(const char*)> hook;
    {
        std::lock_guard<std::mutex> lock(waitHookMutex());
        hook = waitHook();
    }
    if (hook)
        hook(name != nullptr ? name : "");
}

bool shutdown_latch::sleep(std::uint32_t ms, const char* name)
{
    std::mutex mutex;
    std::condition_variable condition;
    return wait_for(mutex, condition, ms, name, [] { return false; }) == wait_end::timed_out;
}

bool shutdown_latch::wait_for_holds(std::uint32_t ms, const char* name)
{
    waitBegins(name);
    std::unique_lock<std::mutex> lock(watchMutex());
    if (g_holds != 0)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "shutdown_latch: the end waits for %zu hold(s)", g_holds);
    if (g_holdsChanged.wait_for(lock, std::chrono::milliseconds(ms), [] { return g_holds == 0; }))
        return true;
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "shutdown_latch: %zu hold(s) still held after %u ms",
                   g_holds, ms);
    return false;
}

shutdown_latch::hold::hold()
{
    std::lock_guard<std::mutex> lock(watchMutex());
    if (g_raised.load())
        return;
    ++g_holds;
    m_granted = true;
}

shutdown_latch::hold::~hold()
{
    if (!m_granted)
        return;
    {
        std::lock_guard<std::mutex> lock(watchMutex());
        --g_holds;
    }
    g_holdsChanged.notify_all();
}

shutdown_latch::watch::watch(std::function<void()> wake) : m_wake(std::move(wake))
{
    std::lock_guard<std::mutex> lock(watchMutex());
    if (g_raised.load()) {
        m_wake();
        return; // nothing to wake later
    }
    m_next = g_firstWatch;
    if (m_next != nullptr)
        m_next->m_previous = this;
    g_firstWatch = this;
}

shutdown_latch::watch::~watch()
{
    std::lock_guard<std::mutex> lock(watchMutex());
    if (g_firstWatch == this)
        g_firstWatch = m_next;
    if (m_previous != nullptr)
        m_previous->m_next = m_next;
    if (m_next != nullptr)
        m_next->m_previous = m_previous;
}

} // namespace core
