#include "device/component/DeviceProxy.h"

namespace device::component::deviceproxy_detail {

void logUnbound(const std::string& proxy, const char* operation)
{
    CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "DeviceProxy::%s on an unbound proxy '%s' refused",
                   operation, proxy.c_str());
}

} // namespace device::component::deviceproxy_detail
