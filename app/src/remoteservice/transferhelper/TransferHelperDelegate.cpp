#include "remoteservice/transferhelper/TransferHelperDelegate.h"

#include "device/component/DeviceResource.h"
#include "device/component/UsbgadgetProxy.h"
#include "remoteservice/transferhelper/TelegramBuilder.h"
#include "remoteservice/transferhelper/TransferHelperProxyProvider.h"
#include "util/SharedConstants.h"

namespace transferhelper::component {

TransferHelperDelegate::TransferHelperDelegate(TransferHelperProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider)
{
}

template <typename Build>
void TransferHelperDelegate::send(std::uint16_t subCode, errorhandling::ErrInfo& error, Build build)
{
    const auto resources = m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr;
    device::component::DeviceLease<resource::UsbgadgetProxy_ExecuteSession> lease(
        resources.get(), util::devname::kDeviceUsbGadget);
    const auto port = lease.isActive() ? lease.proxy() : nullptr;
    if (!port) {
        error.SetErrInfo(kErrorGroup, subCode);
        return;
    }
    std::string text;
    build(text);
    bool open = false;
    port->isOpen(open);
    if (open) {
        std::string message = "SM " + text;
        port->sendString(message, error);
    }
}

void TransferHelperDelegate::sendAnalysisTelegramImpl(result::ResultRack* rack,
                                                      std::vector<std::string>& groups, bool flag,
                                                      errorhandling::ErrInfo& error)
{
    const std::vector<std::string> slots = groups;
    send(kErrorPortNotActive, error,
         [&](std::string& text) { TelegramBuilder().buildAnalysisTelegram(rack, slots, text, flag); });
}

void TransferHelperDelegate::sendEndOfSeriesTelegramImpl(result::ResultRack* rack,
                                                         std::vector<std::string>& groups,
                                                         errorhandling::ErrInfo& error)
{
    const std::vector<std::string> slots = groups;
    send(kErrorEndOfSeriesPortNotActive, error,
         [&](std::string& text) { TelegramBuilder().buildEndOfSeriesTelegram(rack, slots, text); });
}

void TransferHelperDelegate::sendHomeResultsTelegramImpl(result::ResultRack* rack,
                                                         const std::vector<std::string>& groups,
                                                         errorhandling::ErrInfo& error)
{
    send(kErrorHomeResultsPortNotActive, error,
         [&](std::string& text) { TelegramBuilder().buildHomeResultsTelegram(rack, groups, text); });
}

} // namespace transferhelper::component
