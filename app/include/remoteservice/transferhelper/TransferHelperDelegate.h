#pragma once
// The result-telegram sender: an active component on
// "TransferHelperScheduler" that sends analysis, end-of-series and
// home-results telegrams to the PC over the USB device port: "SM ", the
// telegram (built by the proxy with TelegramBuilder, ending in CR LF), under
// a lease on "DeviceUsbGadget".
// A lease held elsewhere (the PC link answering a command) is not waited
// for: group 35, sub code 18 (analysis), 19 (home results) or 20 (end of
// series). A port without a link to a PC drops the telegram without error;
// a send cut short is group 7, sub code 72. No state is kept between calls.

#include "coreex/CActiveComponent.h"
#include "errorhandling/ErrInfo.h"
#include "remoteservice/transferhelper/TransferHelperProxy.h"

#include <string>

namespace transferhelper::component {

class TransferHelperProxyProvider;

class TransferHelperDelegate : public coreex::CActiveComponent
{
public:
    static constexpr std::uint32_t kErrorGroup = 35;
    static constexpr std::uint16_t kErrorPortNotActive = 18;
    static constexpr std::uint16_t kErrorHomeResultsPortNotActive = 19;
    static constexpr std::uint16_t kErrorEndOfSeriesPortNotActive = 20;

    explicit TransferHelperDelegate(TransferHelperProxyProvider* provider);

    // Each sends the telegram text the proxy built.
    void sendAnalysisTelegramImpl(std::string& telegram, errorhandling::ErrInfo& error);
    void sendEndOfSeriesTelegramImpl(std::string& telegram, errorhandling::ErrInfo& error);
    // Its group list is left empty.
    void sendHomeResultsTelegramImpl(std::string& telegram,
                                     TransferHelperProxy::SsendHomeResultsTelegram& result);

private:
    // Leases the port and sends "SM " and the telegram.
    void send(std::uint16_t subCode, const std::string& telegram, errorhandling::ErrInfo& error);

    TransferHelperProxyProvider* m_provider; // not owned
};

} // namespace transferhelper::component
