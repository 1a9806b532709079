#pragma once
// A pseudo-terminal whose slave is linked under a fixed name below the test's
// BRELANTIS_DEV_ROOT, the way the simulated devices do it; the test holds the
// master side and plays the device.

#include "support/event_wait.h"
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <unistd.h>

namespace testsupport {
// Sets the terminal line of the descriptor raw (no echo, no line editing, no
// character translation). Out of line: some tests use the kernel's termios2
// header, which clashes with <termios.h>.
void makeLineRaw(int fd);
} // namespace testsupport

namespace devicetest {

class PtyDevice
{
public:
    // A raw line unless the test watches the program set the line up.
    PtyDevice(const std::string& devRoot, const std::string& name, bool raw = true)
        : m_link(devRoot + name), m_raw(raw)
    {
        openTerminal();
        if (::symlink(m_slave.c_str(), m_link.c_str()) != 0)
            throw std::runtime_error("symlink failed");
    }
    ~PtyDevice()
    {
        ::unlink(m_link.c_str());
        if (m_master >= 0)
            ::close(m_master);
    }

    // The cable is pulled: the test's side closes, so the program's side of
    // the line hangs up (its reads and writes fail, poll reports POLLHUP).
    // The name stays, as a device node stays when its host goes, and leads
    // nowhere: the terminal's number, once the program lets go of the dead
    // line, may go to another process's terminal.
    void pull()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
        relink(m_link + ".pulled");
    }
    // A host is plugged in (again): a fresh terminal under the same name,
    // the name switched over in one step. The program opens it anew.
    void plug()
    {
        pull();
        openTerminal();
        relink(m_slave);
    }

    int master() const { return m_master; }
    const std::string& slavePath() const { return m_slave; }

    void send(const std::string& bytes) const
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw std::runtime_error("write to pty master failed");
            done += static_cast<std::size_t>(n);
        }
    }

    // Everything that arrives until `count` bytes came or the time ran out.
    std::string receive(std::size_t count, int timeoutMs = testsupport::kEventWaitMs) const
    {
        std::string out;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (out.size() < count) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0)
                break;
            pollfd pfd{m_master, POLLIN, 0};
            if (::poll(&pfd, 1, static_cast<int>(left)) <= 0)
                continue;
            char buf[4096];
            ssize_t n = ::read(m_master, buf, std::min(sizeof buf, count - out.size()));
            if (n > 0)
                out.append(buf, static_cast<std::size_t>(n));
            else if (n < 0 && errno != EINTR && errno != EAGAIN)
                break;
        }
        return out;
    }

private:
    void openTerminal()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            throw std::runtime_error("no pseudo-terminal");
        // Raw from the start, as a device line: bytes the test sends before
        // the program has set the line up are not echoed back nor cooked.
        if (m_raw)
            testsupport::makeLineRaw(m_master);
        m_slave = ::ptsname(m_master);
    }
    // Points the name at the target in one step.
    void relink(const std::string& target) const
    {
        const std::string next = m_link + ".next";
        ::unlink(next.c_str());
        if (::symlink(target.c_str(), next.c_str()) != 0 || ::rename(next.c_str(), m_link.c_str()) != 0)
            throw std::runtime_error("relink failed");
    }

    int m_master = -1;
    std::string m_slave;
    std::string m_link;
    bool m_raw;
};

} // namespace devicetest
