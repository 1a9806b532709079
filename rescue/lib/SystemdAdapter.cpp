#include "sorn/sys/rescue/SystemdAdapter.h"

#include "sorn/sys/rescue/SystemBus.h"
#include "sorn/sys/rescue/UpdateErrorCategory.h"

#include <iostream>

namespace sorn::sys::rescue {

SystemdAdapter::SystemdAdapter()
    : SystemdAdapter(sdbus::createProxy(connectSystemBus(), kSystemdBusName, kSystemdObjectPath),
                     !BRELANTIS_TARGET_BUILD && systemBusOverride().empty())
{
}

SystemdAdapter::SystemdAdapter(std::unique_ptr<sdbus::IProxy> proxy, bool withholdReboot)
    : m_proxy(std::move(proxy)), m_withholdReboot(withholdReboot)
{
}

std::error_code SystemdAdapter::reboot()
{
    if (m_withholdReboot) {
        std::clog << "withheld: reboot" << std::endl;
        return {};
    }
    try {
        auto call = m_proxy->createMethodCall(kSystemdManagerInterface, "Reboot");
        m_proxy->callMethod(call);
    } catch (const sdbus::Error&) {
        return make_error_code(kUpdateDbusFailed);
    }
    return {};
}

} // namespace sorn::sys::rescue
