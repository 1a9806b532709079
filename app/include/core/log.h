#pragma once
// Logging through the program's named channels.
//
//   CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) set mode.", __func__, __LINE__);
//   CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "MeasureCellVDD::%s failed: %d", __func__, rc);
//
// A statement tests the channel's level word first; nothing is formatted
// when the channel is off or does not pass the level. The error form also
// clears the channel's sync marker, so that the next direct file writes of
// the channel are synced to the medium.

#include "core/log_channel.h"
#include "core/scope_trace.h"

namespace core::log {

// One accessor per channel; the first call creates and registers the
// channel, every later call returns the same object.
#define CORE_LOG_CHANNEL_LIST(X)                                                                                       \
    X(ALWAYS, 0x000FFFFF)                                                                                              \
    X(CORE, 0x00C00040)                                                                                                \
    X(CORE_THREAD, 0x00C00040)                                                                                         \
    X(TESTOUTPUT, 0x00C00040)                                                                                          \
    X(CORE_IO_STREAM_LOG, 0x00C00000)                                                                                  \
    X(CORE_IO_PATH_SPEC, 0x00C00000)                                                                                   \
    X(CORE_IO_DIR_ITERATOR, 0x00C00000)                                                                                \
    X(COREEX, 0x00C00060)                                                                                              \
    X(ERRORHANDLING, 0x00C00000)                                                                                       \
    X(ERROR_HANDLER, 0x00000080)                                                                                       \
    X(ERROR_INTERACTIONS, 0x00000080)                                                                                  \
    X(SETUP, 0x00C00040)                                                                                               \
    X(INSTR, 0x00C00040)                                                                                               \
    X(APP, 0x00C00020)                                                                                                 \
    X(DEVICE, 0x00C00020)                                                                                              \
    X(DEVICES, 0x00C000A0)                                                                                             \
    X(PERIPHERAL_UC_VDD, 0x00C00000)                                                                                   \
    X(USBMEMORYSTICK, 0x00C00020)                                                                                      \
    X(HMI, 0x00C00020)                                                                                                 \
    X(DB_IMPORT, 0x00C00000)                                                                                           \
    X(HESK3, 0x00C000E0)                                                                                               \
    X(QDHESK3LIB, 0x00800020)                                                                                          \
    X(REMOTESERVICE, 0x00C00000)                                                                                       \
    X(REMOTE, 0x00C00000)                                                                                              \
    X(JOB, 0x00C00000)                                                                                                 \
    X(METHODS, 0x00C00000)                                                                                             \
    X(RESOURCE, 0x00C00000)                                                                                            \
    X(RESULT, 0x00C00000)

#define CORE_LOG_DECLARE_CHANNEL(NAME, LEVEL) channel& log_channel_##NAME();
CORE_LOG_CHANNEL_LIST(CORE_LOG_DECLARE_CHANNEL)
#undef CORE_LOG_DECLARE_CHANNEL

} // namespace core::log

// A statement on a channel object.
#define CORE_LOG_TO(CHANNEL_REF, LEVEL, ...)                                                                           \
    do {                                                                                                               \
        ::core::log::channel& brl_log_ch_ = (CHANNEL_REF);                                                             \
        if (brl_log_ch_.passes(LEVEL))                                                                                 \
            brl_log_ch_.vlog(__VA_ARGS__);                                                                             \
    } while (0)

// Error form on a channel object.
#define CORE_LOG_ERROR_TO(CHANNEL_REF, LEVEL, ...)                                                                     \
    do {                                                                                                               \
        ::core::log::channel& brl_log_ch_ = (CHANNEL_REF);                                                             \
        if (brl_log_ch_.passes(LEVEL)) {                                                                               \
            brl_log_ch_.clearSyncMarker();                                                                             \
            brl_log_ch_.vlog(__VA_ARGS__);                                                                             \
        }                                                                                                              \
    } while (0)

// A statement on a named channel of the table: CORE_LOG(ALWAYS, level, format, args...).
#define CORE_LOG(NAME, LEVEL, ...) CORE_LOG_TO(::core::log::log_channel_##NAME(), LEVEL, __VA_ARGS__)
#define CORE_LOG_ERROR(NAME, LEVEL, ...) CORE_LOG_ERROR_TO(::core::log::log_channel_##NAME(), LEVEL, __VA_ARGS__)

#define CORE_LOG_CONCAT_INNER(a, b) a##b
#define CORE_LOG_CONCAT(a, b) CORE_LOG_CONCAT_INNER(a, b)
// A scope trace on a named channel for the rest of the enclosing scope.
#define CORE_SCOPE_TRACE(ENABLED, NAME, LEVEL, TEXT)                                                                   \
    ::core::log::scope_trace CORE_LOG_CONCAT(brl_scope_trace_, __LINE__)((ENABLED), ::core::log::log_channel_##NAME(), \
                                                                         (LEVEL), (TEXT))
