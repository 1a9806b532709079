#include "remoteservice/transferhelper/TransferHelperProxy.h"

#include "coreex/MethodRequest.h"
#include "remoteservice/transferhelper/TransferHelperDelegate.h"

namespace transferhelper::component {

namespace TransferHelperProxy_namespace {

// The error record starts without error; the delegate fills it.
template <auto Impl, typename... Args> class TelegramRequest : public core::mfcall_request
{
public:
    using result_type = errorhandling::ErrInfo;
    TelegramRequest(TransferHelperDelegate* target, const core::future<errorhandling::ErrInfo>& result,
                    const Args&... args)
        : m_target(target), m_result(result), m_args(args...)
    {
    }
    bool execute() override
    {
        errorhandling::ErrInfo error;
        std::apply([&](Args&... args) { (m_target->*Impl)(args..., error); }, m_args);
        m_result.set(error);
        return false;
    }

private:
    TransferHelperDelegate* m_target;
    core::future<errorhandling::ErrInfo> m_result;
    std::tuple<Args...> m_args;
};

class CsendAnalysisTelegramMethodRequest
    : public TelegramRequest<&TransferHelperDelegate::sendAnalysisTelegramImpl, result::ResultRack*,
                             std::vector<std::string>, bool>
{
public:
    using TelegramRequest::TelegramRequest;
};

class CsendEndOfSeriesTelegramMethodRequest
    : public TelegramRequest<&TransferHelperDelegate::sendEndOfSeriesTelegramImpl, result::ResultRack*,
                             std::vector<std::string>>
{
public:
    using TelegramRequest::TelegramRequest;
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
