#include "remoteservice/PcHeskIII.h"

#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/peripherals/UsbgadgetProxy.h"
#include "remoteservice/xml_handler.h"
#include "util/SharedConstants.h"

namespace remoteservice {

PcHeskIII::PcHeskIII(device::component::UsbgadgetVDDProxyProvider* provider) : m_provider(provider) {}

PcHeskIII::~PcHeskIII() = default;

void PcHeskIII::SendXmlFile(const std::string& xml)
{
    std::string line = "SM " + toRawXml(xml) + "\r\n";
    const auto resources = m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr;
    device::component::DeviceLease<resource::UsbgadgetProxy_ExecuteSession> lease(
        resources.get(), util::devname::kDeviceUsbGadget);
    const auto port = lease.isActive() ? lease.proxy() : nullptr;
    if (!port) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "PcHeskIII::%s(%d) session not active.", __func__, __LINE__);
        return;
    }
    errorhandling::ErrInfo err;
    port->sendString(line, err);
}

} // namespace remoteservice
