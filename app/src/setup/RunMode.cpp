#include "setup/RunMode.h"

std::int32_t g_ExitCode = kExitCodeOrdinaryRun;
std::atomic<std::int32_t> g_ApplicationMode{kApplicationModeStart};
