#include "util/AppQuitting.h"

std::atomic<bool> g_appQuitting{false};
