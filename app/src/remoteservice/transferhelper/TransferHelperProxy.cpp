#include "remoteservice/transferhelper/TransferHelperProxy.h"

#include "coreex/MethodRequest.h"
#include "remoteservice/transferhelper/TransferHelperDelegate.h"

namespace transferhelper::component {

namespace TransferHelperProxy_namespace {

class CsendAnalysisTelegramMethodRequest
    : public coreex::ErrInfoMethodRequest<TransferHelperDelegate,
                                          &TransferHelperDelegate::sendAnalysisTelegramImpl,
                                          result::ResultRack*, std::vector<std::string>, bool>
{
public:
    using ErrInfoMethodRequest::ErrInfoMethodRequest;
};

class CsendEndOfSeriesTelegramMethodRequest
    : public coreex::ErrInfoMethodRequest<TransferHelperDelegate,
                                          &TransferHelperDelegate::sendEndOfSeriesTelegramImpl,
                                          result::ResultRack*, std::vector<std::string>>
{
public:
    using ErrInfoMethodRequest::ErrInfoMethodRequest;
};

class CsendHomeResultsTelegramMethodRequest : public core::mfcall_request
{
public:
    using result_type = TransferHelperProxy::SsendHomeResultsTelegram;
    CsendHomeResultsTelegramMethodRequest(TransferHelperDelegate* target,
                                          const core::future<result_type>& result, result::ResultRack* rack)
        : m_target(target), m_result(result), m_rack(rack)
    {
    }
    bool execute() override
    {
        result_type value;
        m_target->sendHomeResultsTelegramImpl(m_rack, value.groups, value.err);
        m_result.set(value);
        return false;
    }

private:
    TransferHelperDelegate* m_target;
    core::future<result_type> m_result;
    result::ResultRack* m_rack;
};

} // namespace TransferHelperProxy_namespace

TransferHelperProxy::TransferHelperProxy(core::mfcall_scheduler* scheduler, TransferHelperDelegate* delegate)
    : coreex::CActiveProxy(scheduler, delegate), m_delegate(delegate)
{
}

core::future<errorhandling::ErrInfo>
TransferHelperProxy::sendAnalysisTelegram(result::ResultRack* rack, const std::vector<std::string>& groups,
                                          bool& flag)
{
    return coreex::postRequest<TransferHelperProxy_namespace::CsendAnalysisTelegramMethodRequest>(
        scheduler(), m_delegate, rack, groups, flag);
}

core::future<errorhandling::ErrInfo>
TransferHelperProxy::sendEndOfSeriesTelegram(result::ResultRack* rack, const std::vector<std::string>& groups)
{
    return coreex::postRequest<TransferHelperProxy_namespace::CsendEndOfSeriesTelegramMethodRequest>(
        scheduler(), m_delegate, rack, groups);
}

core::future<TransferHelperProxy::SsendHomeResultsTelegram>
TransferHelperProxy::sendHomeResultsTelegram(result::ResultRack* rack)
{
    return coreex::postRequest<TransferHelperProxy_namespace::CsendHomeResultsTelegramMethodRequest>(
        scheduler(), m_delegate, rack);
}

} // namespace transferhelper::component
