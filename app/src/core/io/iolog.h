#pragma once
// Logging of the file layer: one statement names its channel and level.

#include "core/log.h"

#include <cstdint>

namespace core::io::iolog {

enum class Channel
{
    PathSpec,
    DirIterator,
    Stream,
};

constexpr uint32_t kError = core::log::kLevelError;
constexpr uint32_t kWarning = core::log::kLevelWarning;
constexpr uint32_t kEvent = core::log::kLevelEvent;
constexpr uint32_t kAny = core::log::kLevelAny;

inline core::log::channel& channelOf(Channel which)
{
    switch (which) {
    case Channel::DirIterator:
        return core::log::log_channel_CORE_IO_DIR_ITERATOR();
    case Channel::Stream:
        return core::log::log_channel_CORE_IO_STREAM_LOG();
    case Channel::PathSpec:
    default:
        return core::log::log_channel_CORE_IO_PATH_SPEC();
    }
}

// Error statements take the error form (the channel's next file writes sync).
template <typename... Args> void write(Channel which, uint32_t level, const char* format, const Args&... args)
{
    core::log::channel& ch = channelOf(which);
    if (!ch.passes(level))
        return;
    if (level == kError)
        ch.clearSyncMarker();
    ch.vlog(format, args...);
}

} // namespace core::io::iolog
