#include "setup/TerminationSignals.h"

#include "core/log.h"
#include "core/platform.h"
#include "core/shutdown_latch.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace termination_detail {

int g_pipe[2] = {-1, -1};
std::atomic<int> g_received{0};

void onTerminationSignal(int signal)
{
    const int savedErrno = errno;
    int expected = 0;
    g_received.compare_exchange_strong(expected, signal);
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

// A watching thread of the signals' pipe with its own stop pipe: started
// on the runnable (the thread blocks the signals: they reach the main
// thread's handler), and stopped and joined.
void startWatching(core::thread& thread, core::runnable* runnable, int (&stop)[2])
{
    if (g_pipe[0] < 0 || ::pipe2(stop, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    if (!thread.start(runnable)) {
        ::close(stop[0]);
        ::close(stop[1]);
        stop[0] = stop[1] = -1;
    }
}

void stopWatching(core::thread& thread, int (&stop)[2])
{
    if (stop[1] < 0)
        return;
    const unsigned char byte = 0;
    [[maybe_unused]] const ssize_t n = ::write(stop[1], &byte, 1);
    thread.join(-1);
    ::close(stop[0]);
    ::close(stop[1]);
}

} // namespace termination_detail

namespace setup {

bool TerminationSignals::install()
{
    using namespace termination_detail;
    // A run outside the instrument may hold the raising thread between the
    // latch's line and the latch seen raised, as a stalled thread would.
    if (const long pauseMs = core::platform::hostPauseMs("BRELANTIS_LATCH_RAISE_PAUSE_MS", 10000);
        pauseMs > 0)
        core::shutdown_latch::setRaiseHookForTesting([pauseMs] {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "TerminationSignals: the latch's raise held %ld ms",
                     pauseMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        });
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

int TerminationSignals::received()
{
    return termination_detail::g_received.load();
}

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent), core::runnable("TerminationSignals")
{
    termination_detail::startWatching(m_thread, this, m_stop);
}

TerminationSignals::~TerminationSignals()
{
    termination_detail::stopWatching(m_thread, m_stop);
}

std::int32_t TerminationSignals::run()
{
    pollfd watched[2] = {{termination_detail::g_pipe[0], POLLIN, 0}, {m_stop[0], POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 0;
        }
        if ((watched[1].revents & POLLIN) != 0)
            return 0;
        unsigned char byte = 0;
        while (::read(termination_detail::g_pipe[0], &byte, 1) == 1) {
            const int signal = byte;
            core::shutdown_latch::raise(signal == SIGINT ? "interrupt signal" : "terminate signal");
            // Taken once the event loop runs, also when it starts only later.
            QMetaObject::invokeMethod(
                this,
                [this, signal] {
                    Q_EMIT terminationRequested(signal);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
    }
}

EarlyTermination::EarlyTermination() : core::runnable("EarlyTermination")
{
    termination_detail::startWatching(m_thread, this, m_stop);
}

EarlyTermination::~EarlyTermination()
{
    termination_detail::stopWatching(m_thread, m_stop);
}

std::int32_t EarlyTermination::run()
{
    // The signal's byte is only looked at, not read: the watcher reads it.
    pollfd watched[2] = {{termination_detail::g_pipe[0], POLLIN, 0}, {m_stop[0], POLLIN, 0}};
    while (::poll(watched, 2, -1) < 0)
        if (errno != EINTR)
            return 0;
    if ((watched[0].revents & POLLIN) != 0) {
        const int signal = termination_detail::g_received.load();
        core::shutdown_latch::raise(signal == SIGINT ? "interrupt signal" : "terminate signal");
    }
    return 0;
}

} // namespace setup
