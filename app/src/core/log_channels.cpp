#include "core/log.h"
#include "core/logger_manager.h"

namespace core::log {

// Channels live until the process ends, so that statements in static
// destructors of other units never reach a destroyed channel.
#define CORE_LOG_DEFINE_CHANNEL(NAME, LEVEL)                                                                           \
    channel& log_channel_##NAME()                                                                                      \
    {                                                                                                                  \
        static channel* const s_channel = new channel(#NAME, LEVEL);                                                   \
        static const bool s_registered = (s_channel->manager().registerChannel(*s_channel), true);                     \
        (void)s_registered;                                                                                            \
        return *s_channel;                                                                                             \
    }
CORE_LOG_CHANNEL_LIST(CORE_LOG_DEFINE_CHANNEL)
#undef CORE_LOG_DEFINE_CHANNEL

} // namespace core::log
