#pragma once
// The process-wide shutdown flags under their own names. The shutdown has one
// state, the latch (core::shutdown_latch): each flag reads it, true once it is
// raised, and raising a flag raises the latch. Neither is ever lowered.
//
//   if (g_appQuitting)
//       return false;                          // the latch is raised
//   g_SystemShuttingDown.raise("power off");   // logs why, as the latch does

#include "core/shutdown_latch.h"

namespace core {

class shutdown_flag
{
public:
    shutdown_flag() = default;
    shutdown_flag(const shutdown_flag&) = delete;
    shutdown_flag& operator=(const shutdown_flag&) = delete;

    explicit operator bool() const { return shutdown_latch::raised(); }
    bool load() const { return shutdown_latch::raised(); }
    void raise(const char* why) const { shutdown_latch::raise(why); }
};

} // namespace core

// Raised on power-off and before an update quits the application; the
// worker loops that end at shutdown read it.
extern const core::shutdown_flag g_SystemShuttingDown;
// True once the application is about to power off or reboot; the cell's
// long loops end early on it.
extern const core::shutdown_flag g_appQuitting;
