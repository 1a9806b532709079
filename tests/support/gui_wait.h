#pragma once
// Waits in the GUI thread that let its events run meanwhile: until a
// condition holds, or until the queued calls and scene changes have run.
// Free of the test framework, so that the benchmarks use them too.

#include "support/event_wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace testsupport {

// Processes events until the condition holds; generous, the machine may be
// busy. Answers the condition. Between looks it sleeps until the next event,
// or for a few milliseconds where another thread changes the condition
// without posting one, so that a waiting test leaves the cores to the rest.
template <typename Condition> bool waitUntil(Condition condition, int timeoutMs = kEventWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    QTimer wake;
    wake.setSingleShot(true);
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        wake.start(5);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the application's event loop until something quits it or the time is
// up; true when it was quit. A case whose code quits the application waits so
// for the quit: a quit taken with no loop running, or by a plain QEventLoop,
// would end every later QEventLoop of the process at once (the cases after it
// in one process), while the application's loop leaves the next ones to run.
inline bool runUntilQuit(int timeoutMs = kEventWaitMs)
{
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::quit();
    });
    guard.start(timeoutMs);
    QCoreApplication::exec();
    return !timedOut;
}

// Lets queued calls and pending scene changes run.
inline void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace testsupport
