#include "core/scope_trace.h"

#include "core/log_channel.h"
#include "core/logger_manager.h"

#include <cstdlib>
#include <string>

namespace core::log {

scope_trace::scope_trace(bool enabled, channel& ch, uint32_t level, const char* name)
    : m_channel(ch), m_level(level)
{
    std::atomic<int32_t>& depth = ch.manager().currentRunnable().scopeDepth();
    const int32_t d = depth.load();
    m_savedDepth = std::min<int32_t>(std::abs(d), 23);
    depth.fetch_add(1);
    if (enabled && ch.passes(level)) {
        m_active = 1;
        ch.vlog("%s", name != nullptr ? name : "");
    }
}

scope_trace::~scope_trace()
{
    if (m_active != 0)
        m_channel.vlog("SCOPE END %s", std::string(static_cast<size_t>(m_savedDepth), '<'));
    m_channel.manager().currentRunnable().scopeDepth().fetch_sub(1);
}

} // namespace core::log
