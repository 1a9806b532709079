#pragma once
// Terminate and interrupt signals end the Qt event loop in order.
//
// The handler only writes the signal number into a pipe (async-signal-safe);
// a socket notifier in the GUI thread reads it and quits the event loop, so
// that the program takes its usual way out: the shutdown walk, the database
// handling of the run mode, the logger closed and "sync". A signal that
// arrives before the event loop runs is kept in the pipe and ends the loop as
// soon as it starts.

#include <QObject>

class QSocketNotifier;

namespace setup {

class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    // Creates the pipe and installs the handler for SIGTERM and SIGINT; false
    // when either failed. Call once, as early as possible.
    static bool install();
    // The signal that asked the program to end, or 0 when none did.
    static int received();

    // Watches the pipe from the calling thread's event loop and emits
    // terminationRequested for each signal; quits the application as well.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void terminationRequested(int signal);

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace setup
