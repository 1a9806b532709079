#include "support/simulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

Simulator::Simulator(const HostRoots& roots, const std::string& program, const std::string& link,
                     std::vector<std::string> args)
    : m_link(link.empty() ? std::string() : roots.devRoot() + link)
{
    std::vector<std::string> argv = {programPath(program), "--dev-root", roots.devRoot(), "--sysfs-root",
                                     roots.sysfsRoot()};
    argv.insert(argv.end(), args.begin(), args.end());
    // Built before the fork: a child of a process with threads must not
    // allocate before exec (another thread may hold the allocator's lock).
    std::vector<char*> cargv;
    for (auto& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        // A group of its own: a stopped simulator left in the test's group
        // would be hung up once that group has no parent outside it.
        ::setpgid(0, 0);
        ::execv(cargv[0], cargv.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!m_link.empty() && !linked() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!m_link.empty() && !linked())
        ADD_FAILURE() << program << " did not link " << m_link << " within 60 s";
}

Simulator::~Simulator()
{
    stop();
}

bool Simulator::linked() const
{
    struct stat st;
    return ::lstat(m_link.c_str(), &st) == 0;
}

int Simulator::stop()
{
    if (m_pid <= 0)
        return m_status;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return m_status;
}

} // namespace testsupport
