#include "remoteservice/transferhelper/TransferHelperDelegate.h"

#include "device/component/DeviceResource.h"
#include "device/component/peripherals/UsbgadgetProxy.h"
#include "remoteservice/transferhelper/TransferHelperProxyProvider.h"
#include "util/SharedConstants.h"

namespace transferhelper::component {

TransferHelperDelegate::TransferHelperDelegate(TransferHelperProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider)
{
}

void TransferHelperDelegate::send(std::uint16_t subCode, const std::string& telegram,
                                  errorhandling::ErrInfo& error)
{
    const auto resources = m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr;
    device::component::DeviceLease<resource::UsbgadgetProxy_ExecuteSession> lease(
        resources.get(), util::devname::kDeviceUsbGadget);
    const auto port = lease.isActive() ? lease.proxy() : nullptr;
    if (!port) {
        error.SetErrInfo(kErrorGroup, subCode);
        return;
    }
    bool open = false;
    port->isOpen(open);
    if (open) {
        std::string message = "SM " + telegram;
        port->sendString(message, error);
    }
}

void TransferHelperDelegate::sendAnalysisTelegramImpl(std::string& telegram, errorhandling::ErrInfo& error)
{
    send(kErrorPortNotActive, telegram, error);
}

void TransferHelperDelegate::sendEndOfSeriesTelegramImpl(std::string& telegram, errorhandling::ErrInfo& error)
{
    send(kErrorEndOfSeriesPortNotActive, telegram, error);
}

void TransferHelperDelegate::sendHomeResultsTelegramImpl(
    std::string& telegram, TransferHelperProxy::SsendHomeResultsTelegram& result)
{
    send(kErrorHomeResultsPortNotActive, telegram, result.err);
}

} // namespace transferhelper::component
