#pragma once
// Proxy of the result-telegram sender: every operation builds its telegram
// from the rack in the caller's thread, queues the text on
// "TransferHelperScheduler" and answers with a future. The rack is read only
// during the call: a caller that does not wait may change or free it at once.

#include "coreex/CActiveProxy.h"
#include "errorhandling/ErrInfo.h"

#include <string>
#include <vector>

namespace result {
class ResultRack;
}

namespace transferhelper::component {

class TransferHelperDelegate;

class TransferHelperProxy : public coreex::CActiveProxy
{
public:
    struct SsendHomeResultsTelegram
    {
        std::vector<std::string> groups;
        errorhandling::ErrInfo err;
    };

    TransferHelperProxy(core::mfcall_scheduler* scheduler, TransferHelperDelegate* delegate);

    core::future<errorhandling::ErrInfo>
    sendAnalysisTelegram(result::ResultRack* rack, const std::vector<std::string>& groups, bool& flag);
    core::future<errorhandling::ErrInfo> sendEndOfSeriesTelegram(result::ResultRack* rack,
                                                                 const std::vector<std::string>& groups);
    core::future<SsendHomeResultsTelegram> sendHomeResultsTelegram(result::ResultRack* rack);

private:
    TransferHelperDelegate* m_delegate; // not owned
};

} // namespace transferhelper::component
