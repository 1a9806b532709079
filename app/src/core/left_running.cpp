#include "core/left_running.h"

#include "core/log.h"

#include <atomic>

namespace core {

namespace left_running_detail {

std::atomic<std::size_t> g_count{0};

} // namespace left_running_detail

void left_running::begin()
{
    ++left_running_detail::g_count;
}

void left_running::end()
{
    --left_running_detail::g_count;
}

std::size_t left_running::count()
{
    return left_running_detail::g_count.load();
}

bool left_running::mayGo(const char* what)
{
    const std::size_t running = count();
    if (running == 0)
        return true;
    CORE_LOG_ERROR(CORE, core::log::kLevelError, "left_running: %s kept: %u given-up job(s) still run", what,
                   static_cast<unsigned>(running));
    return false;
}

} // namespace core
