#pragma once
// One command line packed into a runnable, so that a core::thread can run it
// and its owner can read the outcome afterwards.

#include "core/runnable.h"
#include "core/util/Process.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace core::util {

class ProcessRunner : public Process, public core::runnable
{
public:
    ProcessRunner(const std::string& commandLine, int32_t id);
    ~ProcessRunner() override;

    // Runs the command line and stores the status; always returns 0.
    int32_t run() override;

    // 1 from construction and while running; then 0 (success), 1 (failure)
    // or 2 (empty command line).
    int32_t getStatus() const { return m_status.load(); }
    int32_t getId() const { return m_id; }
    const std::string& getCommandLine() const { return m_commandLine; }

private:
    int32_t m_id;
    std::string m_commandLine;
    std::atomic<int32_t> m_status{1};
};

} // namespace core::util
