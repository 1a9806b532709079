#include "core/reboot_request.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace core::reboot_request {

namespace {
std::atomic<bool> g_asked{false};
}

void ask()
{
    g_asked.store(true);
}

bool asked()
{
    if (g_asked.load())
        return true;
    const char* reboot = std::getenv("REBOOT");
    return reboot != nullptr && std::strcmp(reboot, "true") == 0;
}

void withdrawForTesting()
{
    g_asked.store(false);
}

} // namespace core::reboot_request
