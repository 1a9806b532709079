#pragma once
// Terminate and interrupt signals end the Qt event loop in order.
//
// The handler only writes the signal number into a pipe (async-signal-safe).
// A thread of the watcher reads it: it raises the shutdown latch at once
// (core/shutdown_latch.h), so that the waits that take part end also while
// the GUI thread is still busy with the start, and queues the quit of the
// event loop into the GUI thread, so that the program takes its usual way
// out: the shutdown walk, the database handling of the run mode, the logger
// closed and "sync". A signal that arrives before the event loop runs ends
// the loop as soon as it starts.

#include "core/runnable.h"
#include "core/thread.h"

#include <QObject>

namespace setup {

class TerminationSignals : public QObject, private core::runnable
{
    Q_OBJECT
public:
    // Creates the pipe and installs the handler for SIGTERM and SIGINT; false
    // when either failed. Call once, as early as possible. Outside the
    // instrument, BRELANTIS_LATCH_RAISE_PAUSE_MS (at most 10000) pauses every
    // raise of the shutdown latch that long between its line and the latch
    // seen raised.
    static bool install();
    // The signal that asked the program to end, or 0 when none did.
    static int received();

    // Watches the pipe on a thread of its own and emits terminationRequested
    // in the thread of the object (the GUI thread) for each signal; quits the
    // application as well.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void terminationRequested(int signal);

private:
    std::int32_t run() override;

    core::thread m_thread;
    int m_stop[2] = {-1, -1}; // ends the watching thread
};

// While it lives, before the watcher above exists (the start's first
// steps, with no Qt application yet): a terminate or interrupt signal raises
// the shutdown latch at once, so that a wait of those steps that takes part
// ends. The signal stays for the watcher, which ends the event loop.
class EarlyTermination : private core::runnable
{
public:
    EarlyTermination();
    ~EarlyTermination() override;
    EarlyTermination(const EarlyTermination&) = delete;
    EarlyTermination& operator=(const EarlyTermination&) = delete;

private:
    std::int32_t run() override;

    core::thread m_thread;
    int m_stop[2] = {-1, -1};
};

} // namespace setup
