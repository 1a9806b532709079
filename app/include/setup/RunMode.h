#pragma once
// Process-wide run-mode and application-mode words.

#include <atomic>
#include <cstdint>

// Run mode: codes of lower-case letters. Written only by the program entry;
// the setup delegate reads it while it opens the databases. It is also the
// process exit status.
inline constexpr std::int32_t kExitCodeOrdinaryRun = 100;      // 'd'
inline constexpr std::int32_t kExitCodeCreatedDatabase = 101;  // 'e': after a database-creation run
inline constexpr std::int32_t kExitCodeDatabaseCreation = 105; // 'i': database-creation run
extern std::int32_t g_ExitCode;                                // starts at 100

// Exit status of a run whose component system did not start ('f'); 100 and
// 101 stay for runs that started. Not a run-mode value: g_ExitCode never
// holds it.
inline constexpr std::int32_t kExitCodeStartFailed = 102;

// Application mode: shared by the screens, the PC link and the final
// inspection commands, each with values of its own. Starts at 5.
inline constexpr std::int32_t kApplicationModeNormal = 0;
// Production mode ("YM") and the final-inspection mode ("@GTFA") alike.
inline constexpr std::int32_t kApplicationModeProduction = 1;
inline constexpr std::int32_t kApplicationModeStart = 5;
// The home screen's warm-up.
inline constexpr std::int32_t kApplicationModeWarmUp = 6;
extern std::atomic<std::int32_t> g_ApplicationMode;
