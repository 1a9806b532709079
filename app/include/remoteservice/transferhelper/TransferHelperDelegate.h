#pragma once
// The result-telegram sender: an active component on
// "TransferHelperScheduler" that sends analysis, end-of-series and
// home-results telegrams to the PC over the USB device port: "SM ", the
// telegram (TelegramBuilder) and CR LF, under a lease on "DeviceUsbGadget".
// A lease held elsewhere (the PC link answering a command) is not waited
// for: group 35, sub code 18 (analysis), 19 (home results) or 20 (end of
// series). A port without a link to a PC drops the telegram without error;
// a send cut short is group 7, sub code 72. No state is kept between calls.

#include "coreex/CActiveComponent.h"
#include "errorhandling/ErrInfo.h"

#include <string>
#include <vector>

namespace result {
class ResultRack;
}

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

    void sendAnalysisTelegramImpl(result::ResultRack* rack, std::vector<std::string>& groups, bool flag,
                                  errorhandling::ErrInfo& error);
    void sendEndOfSeriesTelegramImpl(result::ResultRack* rack, std::vector<std::string>& groups,
                                     errorhandling::ErrInfo& error);
    // Reads the group list and leaves it as it is.
    void sendHomeResultsTelegramImpl(result::ResultRack* rack, const std::vector<std::string>& groups,
                                     errorhandling::ErrInfo& error);

private:
    // Leases the port, builds with build(text) and sends.
    template <typename Build> void send(std::uint16_t subCode, errorhandling::ErrInfo& error, Build build);

    TransferHelperProxyProvider* m_provider; // not owned
};

} // namespace transferhelper::component
