#include "remoteservice/transferhelper/TransferHelperProxy.h"

#include "coreex/MethodRequest.h"
#include "remoteservice/transferhelper/TelegramBuilder.h"
#include "remoteservice/transferhelper/TransferHelperDelegate.h"

namespace transferhelper::component {

namespace TransferHelperProxy_namespace {
COREEX_VALUE_REQUEST(sendAnalysisTelegram, TransferHelperDelegate, errorhandling::ErrInfo, std::string);
COREEX_VALUE_REQUEST(sendEndOfSeriesTelegram, TransferHelperDelegate, errorhandling::ErrInfo, std::string);
COREEX_VALUE_REQUEST(sendHomeResultsTelegram, TransferHelperDelegate,
                     TransferHelperProxy::SsendHomeResultsTelegram, std::string);
} // namespace TransferHelperProxy_namespace

TransferHelperProxy::TransferHelperProxy(core::mfcall_scheduler* scheduler, TransferHelperDelegate* delegate)
    : coreex::CActiveProxy(scheduler, delegate), m_delegate(delegate)
{
}

core::future<errorhandling::ErrInfo>
TransferHelperProxy::sendAnalysisTelegram(result::ResultRack* rack, const std::vector<std::string>& groups,
                                          bool& flag)
{
    std::string telegram;
    TelegramBuilder().buildAnalysisTelegram(rack, groups, telegram, flag);
    return coreex::postRequest<TransferHelperProxy_namespace::CsendAnalysisTelegramMethodRequest>(
        scheduler(), m_delegate, telegram);
}

core::future<errorhandling::ErrInfo>
TransferHelperProxy::sendEndOfSeriesTelegram(result::ResultRack* rack, const std::vector<std::string>& groups)
{
    std::string telegram;
    TelegramBuilder().buildEndOfSeriesTelegram(rack, groups, telegram);
    return coreex::postRequest<TransferHelperProxy_namespace::CsendEndOfSeriesTelegramMethodRequest>(
        scheduler(), m_delegate, telegram);
}

core::future<TransferHelperProxy::SsendHomeResultsTelegram>
TransferHelperProxy::sendHomeResultsTelegram(result::ResultRack* rack)
{
    std::string telegram;
    TelegramBuilder().buildHomeResultsTelegram(rack, {}, telegram);
    return coreex::postRequest<TransferHelperProxy_namespace::CsendHomeResultsTelegramMethodRequest>(
        scheduler(), m_delegate, telegram);
}

} // namespace transferhelper::component
