#pragma once
// Set once when the application is about to power off or reboot; never
// cleared. Long loops that talk to hardware end early when they see it.

#include <atomic>

extern std::atomic<bool> g_appQuitting;
