#include "core/util/ProcessRunner.h"

#include "core/log.h"
#include "core/thread.h"

#include <cstdint>

namespace core::util {
namespace process_runner_detail {

const void* callerThread()
{
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(core::thread::currentThreadId()));
}

} // namespace process_runner_detail

ProcessRunner::ProcessRunner(const std::string& commandLine, int32_t id)
    : core::runnable("ProcessRunner"), m_id(id), m_commandLine(commandLine)
{
    CORE_LOG(CORE, core::log::kLevelFlow, "CONSTRUCTOR ProcessRunner() id %d, this %p, caller thread id %p",
             m_id, static_cast<const void*>(this), process_runner_detail::callerThread());
}

ProcessRunner::~ProcessRunner()
{
    CORE_LOG(CORE, core::log::kLevelFlow, "DESTRUCTOR ~ProcessRunner() id %d, this %p, caller thread id %p",
             m_id, static_cast<const void*>(this), process_runner_detail::callerThread());
}

int32_t ProcessRunner::run()
{
    CORE_LOG(CORE, core::log::kLevelFlow, "ProcessRunner::run() id %d, this %p, caller thread id %p", m_id,
             static_cast<const void*>(this), process_runner_detail::callerThread());
    m_status = 1;
    if (m_commandLine.empty()) {
        m_status = 2;
        CORE_LOG(CORE, core::log::kLevelFlow, "Command line is corrupt!");
        return 0;
    }
    m_status = runCommandLine(m_commandLine);
    return 0;
}

} // namespace core::util
