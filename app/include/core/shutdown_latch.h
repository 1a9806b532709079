#pragma once
// The process has begun to end: a terminate or interrupt signal came, or the
// Qt event loop is over and the shutdown walk follows. Waits that would only
// hold that end up take part through the latch and end at once when it is
// raised, instead of running to their bound: a wait for the GUI thread
// (which serves no queued call once its loop is over), a wait for a person
// at the instrument, a settling pause.
//
//   if (!core::shutdown_latch::sleep(1000, "MF_Report::beforeReportPause"))
//       return; // cut short
//   switch (core::shutdown_latch::wait_for(mutex, condition, 10000, "Task::answerWait",
//                                          [&] { return done; })) { ... }
//
// Each wait is named by its caller ("<Class>::<what it waits for>", a string
// literal): the name is what a test that watches the waits sees.
//
// Contract:
// - raise() may be called from any thread (not from a signal handler) and
//   more than once; the first call logs why, and that line is written before
//   any thread can see the latch raised: a line a thread writes because it
//   saw the latch raised comes after it. Every call returns once the latch
//   is raised. Every wait in progress and every later one ends at once. The
//   latch stays raised for the rest of the process (lowerForTesting()
//   lowers it for the next case of a test).
// - raised() is a lock-free read.
// - A watch runs its wake once when the latch is raised while the watch
//   lives: on the raising thread, inside raise(), or in the watch's
//   constructor when the latch is raised already. The watch's own thread
//   must not hold a lock the wake takes while it makes or ends the watch.
// - Only the waits that take part are cut; every other wait keeps its bound.
// - Work that must be done whole or not at all (a factory reset) takes a
//   hold before it begins: a hold is granted only while the latch is down,
//   and the end, once it has raised the latch, waits in wait_for_holds()
//   until every granted hold is let go before the components go down. Such
//   work ends by its own bounds (a peer's answer or its time-out): the
//   program's end waits for it as long as it takes (setup/SystemRun.cpp).

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>

namespace core {

class shutdown_latch
{
public:
    enum class wait_end
    {
        ready,     // the condition held
        timed_out, // the time was up first
        cut,       // the latch was raised first
    };

    static void raise(const char* why);
    static bool raised();
    static void lowerForTesting();
    // The watches alive (the waits that take part, among them).
    static std::size_t watchCountForTesting();
    // Calls the hook on the waiting thread as each wait of the latch begins
    // (wait_for(), sleep(), wait_for_holds()), with the wait's name; an empty
    // hook ends that.
    static void setWaitHookForTesting(std::function<void(const char* name)> hook);
    // Calls the hook on the raising thread once the raise's line is written
    // and before any thread can see the latch raised (a pause there is a
    // raising thread stalled between the two); an empty hook ends that.
    static void setRaiseHookForTesting(std::function<void()> hook);

    // Sleeps that long; false when the latch was raised before or meanwhile.
    static bool sleep(std::uint32_t ms, const char* name);

    // Waits on the condition variable, under the mutex (not held by the
    // caller), until ready() holds, the time is up or the latch is raised.
    // ready() is judged under the mutex, and first: a condition that holds
    // counts as ready also when the latch is raised.
    template <typename Ready>
    static wait_end wait_for(std::mutex& mutex, std::condition_variable& condition, std::uint32_t ms,
                             const char* name, Ready ready);

    // Waits until no hold is granted any more or the time is up; false when
    // the time was up (logged).
    static bool wait_for_holds(std::uint32_t ms, const char* name);

    class hold
    {
    public:
        hold();
        ~hold();
        hold(const hold&) = delete;
        hold& operator=(const hold&) = delete;

        // False when the latch was raised first: the work must not begin.
        bool granted() const { return m_granted; }

    private:
        bool m_granted = false;
    };

    class watch
    {
    public:
        explicit watch(std::function<void()> wake);
        ~watch();
        watch(const watch&) = delete;
        watch& operator=(const watch&) = delete;

    private:
        friend class shutdown_latch;
        std::function<void()> m_wake;
        watch* m_next = nullptr;
        watch* m_previous = nullptr;
    };

private:
    static void waitBegins(const char* name);
};

template <typename Ready>
shutdown_latch::wait_end shutdown_latch::wait_for(std::mutex& mutex, std::condition_variable& condition,
                                                  std::uint32_t ms, const char* name, Ready ready)
{
    waitBegins(name);
    // Taking the mutex orders the wake after the waiter's look or its sleep.
    const watch cut([&mutex, &condition] {
        {
            std::lock_guard<std::mutex> lock(mutex);
        }
        condition.notify_all();
    });
    std::unique_lock<std::mutex> lock(mutex);
    condition.wait_for(lock, std::chrono::milliseconds(ms), [&] { return ready() || raised(); });
    if (ready())
        return wait_end::ready;
    return raised() ? wait_end::cut : wait_end::timed_out;
}

} // namespace core
