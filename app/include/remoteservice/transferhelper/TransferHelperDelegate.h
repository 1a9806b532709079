#pragma once
// The result-telegram sender: an active component on
// "TransferHelperScheduler" that sends analysis, end-of-series and
// home-results telegrams to the PC over the USB device port. Until the PC
// link is in place no port can be leased, so every telegram is answered
// with the "port not available" record (group 35, sub code 18).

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

    explicit TransferHelperDelegate(TransferHelperProxyProvider* provider);

    void sendAnalysisTelegramImpl(result::ResultRack* rack, std::vector<std::string>& groups, bool flag,
                                  errorhandling::ErrInfo& error);
    void sendEndOfSeriesTelegramImpl(result::ResultRack* rack, std::vector<std::string>& groups,
                                     errorhandling::ErrInfo& error);
    // Reads the group list and leaves it as it is.
    void sendHomeResultsTelegramImpl(result::ResultRack* rack, const std::vector<std::string>& groups,
                                     errorhandling::ErrInfo& error);

private:
    TransferHelperProxyProvider* m_provider; // not owned
};

} // namespace transferhelper::component
