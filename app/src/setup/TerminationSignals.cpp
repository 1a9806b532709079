#include "setup/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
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

} // namespace termination_detail

namespace setup {

bool TerminationSignals::install()
{
    using namespace termination_detail;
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

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    using namespace termination_detail;
    if (g_pipe[0] < 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::drain);
}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::drain()
{
    unsigned char byte = 0;
    while (::read(termination_detail::g_pipe[0], &byte, 1) == 1) {
        Q_EMIT terminationRequested(byte);
        QCoreApplication::quit();
    }
}

} // namespace setup
