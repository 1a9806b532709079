#include "setup/component/SetupDelegatePlugin.h"

#include "core/log.h"

#include <atomic>

namespace setup::component {

namespace setupdelegate_detail {
std::atomic<bool> g_systemReady{false};
} // namespace setupdelegate_detail

void SetupDelegatePlugin::systemIsReady()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::systemIsReady:  OK!");
    setupdelegate_detail::g_systemReady.store(true);
}

bool SetupDelegatePlugin::isSystemReady()
{
    return setupdelegate_detail::g_systemReady.load();
}

} // namespace setup::component
