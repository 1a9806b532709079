#pragma once
// Work of the first frame that needs no component, done on a thread of its
// own while the GUI thread starts the components (and waits out the pause
// after the schedulers start): the font database (fontconfig's configuration
// and font list), the application's fonts and the fallback lists of the faces
// the first frame draws in, the image format plugins, and the QML modules the
// screens import (their plugin libraries and type registrations, which the
// first engine to import a module makes for the whole process). What is made
// here is found made when the window's engine needs it.
//
// Qt promises nothing for two QML engines on two threads at once, nor for
// fonts or types registered beside an engine's load: the HMI waits for the
// warm-up's end (awaitEnd) before it makes its engine. Idle, the warm-up has
// ended long before; on a loaded machine the HMI's engine would do the same
// work itself.
//
// Outside the instrument, BRELANTIS_WARMUP_HOLD_MS (0 to 10000) keeps the
// warm-up's engine alive that much longer, as a slow machine does; the
// shutdown latch (a terminate signal during the start) ends that hold.

#include <atomic>
#include <thread>

namespace setup {

class StartupWarmUp
{
public:
    StartupWarmUp();
    ~StartupWarmUp();
    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

    // GUI thread: returns once the process's warm-up, if one runs, has ended.
    static void awaitEnd();

private:
    void join();

    std::thread m_thread;
    static StartupWarmUp* s_running; // GUI thread only
};

// Counts the QML engines of the process while they live; each engine's owner
// keeps one beside it.
class QmlEngineCount
{
public:
    QmlEngineCount() { s_alive.fetch_add(1); }
    ~QmlEngineCount() { s_alive.fetch_sub(1); }
    QmlEngineCount(const QmlEngineCount&) = delete;
    QmlEngineCount& operator=(const QmlEngineCount&) = delete;

    static int alive() { return s_alive.load(); }

private:
    static inline std::atomic<int> s_alive{0};
};

} // namespace setup
