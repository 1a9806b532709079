#include "remoteservice/PcFinialInspection.h"

#include "core/log.h"

namespace remoteservice {

PcFinialInspection::PcFinialInspection(device::component::UsbgadgetVDDProxyProvider* provider)
    : m_proxyProvider(provider)
{
}

PcFinialInspection::~PcFinialInspection() = default;

void PcFinialInspection::DataReceived(const FICommand& command, std::string& /*reply*/)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "PcFinialInspection::%s(%d) command %d not available", __func__,
             __LINE__, command.m_id);
}

void PcFinialInspection::handleScanCommand(device::component::UsbgadgetProxy& /*port*/,
                                           const FICommand& command)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "PcFinialInspection::%s(%d) command %d not available", __func__,
             __LINE__, command.m_id);
}

} // namespace remoteservice
