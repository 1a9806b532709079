#pragma once
// A simulated device of tools/, started on the test's roots and stopped with
// SIGTERM when the object goes.

#include "support/testsupport.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

class Simulator
{
public:
    // Starts `program` with the roots' --dev-root and --sysfs-root and `args`,
    // then waits (up to 60 s on a busy machine) for `link` below the device
    // root to appear, a test failure when it does not; an empty link waits
    // for nothing.
    Simulator(const HostRoots& roots, const std::string& program, const std::string& link,
              std::vector<std::string> args = {});
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    bool linked() const;
    pid_t pid() const { return m_pid; }
    // Stops it with SIGTERM; its exit status (-1 when it did not exit normally).
    int stop();

private:
    std::string m_link;
    pid_t m_pid = -1;
    int m_status = -1;
};

} // namespace testsupport
