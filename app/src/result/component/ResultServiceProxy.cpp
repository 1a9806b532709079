#include "result/component/ResultServiceProxy.h"

#include "coreex/LifeCycleRequests.h"
#include "coreex/MethodRequest.h"
#include "result/ResultMessage.h"
#include "result/component/ResultService.h"
#include "result/component/ResultServiceInternalProxy.h"

namespace result::component {

namespace ResultServiceProxy_namespace {
using SCreate = ResultServiceProxy::ScreateResultRack;
using SSaveEx = ResultServiceProxy::SsaveResultRackEx;
using Subscriber = IResultMessageSubscriber*;
COREEX_VALUE_REQUEST(createResultRack, ResultService, SCreate, std::uint64_t);
COREEX_VALUE_REQUEST(saveResultRack, ResultService, EResultServiceStatus, ResultRack*);
COREEX_VALUE_REQUEST(saveAndKeepResultRack, ResultService, EResultServiceStatus, ResultRack*);
COREEX_VALUE_REQUEST(rollbackResultRack, ResultService, EResultServiceStatus, ResultRack*);
COREEX_VALUE_REQUEST(discardResultRack, ResultService, EResultServiceStatus, ResultRack*);
COREEX_VALUE_REQUEST(saveResultRackEx, ResultService, SSaveEx, ResultRack*);
COREEX_VALUE_REQUEST(getResultRack, ResultService, ResultRack*, std::uint64_t);
COREEX_VALUE_REQUEST(getResultRackVector, ResultService, std::vector<ResultRack*>, std::uint64_t);
COREEX_VALUE_REQUEST(registerResultMessageSubscriber, ResultService, EResultServiceStatus, Subscriber,
                     std::uint64_t, std::string);
COREEX_VALUE_REQUEST(deregisterResultMessageSubscriber, ResultService, EResultServiceStatus, Subscriber,
                     std::uint64_t, std::string);
} // namespace ResultServiceProxy_namespace

namespace ResultServiceInternalProxy_namespace {
using Subscribers = std::vector<IResultMessageSubscriber*>;
using Message = std::shared_ptr<ResultMessage>;
COREEX_VALUE_REQUEST(dispatchResultMessage, ResultService, long, Subscribers, Message);
} // namespace ResultServiceInternalProxy_namespace

namespace resultserviceproxy_detail {

ResultServiceProxy::ScreateResultRack refusedCreate()
{
    return ResultServiceProxy::ScreateResultRack();
}

} // namespace resultserviceproxy_detail

namespace rsp = ResultServiceProxy_namespace;

ResultServiceProxy::ResultServiceProxy(core::mfcall_scheduler* scheduler, ResultService* service)
    : CActiveProxy(scheduler, service)
{
}

ResultService* ResultServiceProxy::service() const
{
    return static_cast<ResultService*>(m_component);
}

core::future<bool> ResultServiceProxy::systemStartInProgress()
{
    return coreex::postRequestOr<coreex::CsystemStartInProgressFutureRequest>(scheduler(), m_component,
                                                                              false);
}

core::future<bool> ResultServiceProxy::systemStarted()
{
    return coreex::postRequestOr<coreex::CsystemStartedFutureRequest>(scheduler(), m_component, false);
}

core::future<bool> ResultServiceProxy::systemShutdownInProgress()
{
    return coreex::postRequestOr<coreex::CsystemShutdownInProgressFutureRequest>(scheduler(), m_component,
                                                                                 false);
}

core::future<bool> ResultServiceProxy::systemShutdown()
{
    return coreex::postRequestOr<coreex::CsystemShutdownFutureRequest>(scheduler(), m_component, false);
}

core::future<ResultServiceProxy::ScreateResultRack>
ResultServiceProxy::createResultRack(const std::uint64_t& jobId)
{
    return coreex::postRequestOr<rsp::CcreateResultRackMethodRequest>(
        scheduler(), service(), resultserviceproxy_detail::refusedCreate(), jobId);
}

core::future<EResultServiceStatus> ResultServiceProxy::saveResultRack(ResultRack* rack)
{
    return coreex::postRequestOr<rsp::CsaveResultRackMethodRequest>(scheduler(), service(),
                                                                    eResultServiceNotStarted, rack);
}

core::future<EResultServiceStatus> ResultServiceProxy::saveAndKeepResultRack(ResultRack* rack)
{
    return coreex::postRequestOr<rsp::CsaveAndKeepResultRackMethodRequest>(scheduler(), service(),
                                                                           eResultServiceNotStarted, rack);
}

core::future<EResultServiceStatus> ResultServiceProxy::rollbackResultRack(ResultRack* rack)
{
    return coreex::postRequestOr<rsp::CrollbackResultRackMethodRequest>(scheduler(), service(),
                                                                        eResultServiceNotStarted, rack);
}

core::future<EResultServiceStatus> ResultServiceProxy::discardResultRack(ResultRack* rack)
{
    return coreex::postRequestOr<rsp::CdiscardResultRackMethodRequest>(scheduler(), service(),
                                                                       eResultServiceNotStarted, rack);
}

core::future<ResultServiceProxy::SsaveResultRackEx> ResultServiceProxy::saveResultRackEx(ResultRack* rack)
{
    return coreex::postRequestOr<rsp::CsaveResultRackExMethodRequest>(scheduler(), service(),
                                                                      SsaveResultRackEx(), rack);
}

core::future<ResultRack*> ResultServiceProxy::getResultRack(const std::uint64_t& jobId)
{
    return coreex::postRequestOr<rsp::CgetResultRackMethodRequest>(scheduler(), service(),
                                                                   static_cast<ResultRack*>(nullptr), jobId);
}

core::future<std::vector<ResultRack*>> ResultServiceProxy::getResultRackVector(const std::uint64_t& jobId)
{
    return coreex::postRequestOr<rsp::CgetResultRackVectorMethodRequest>(scheduler(), service(),
                                                                         std::vector<ResultRack*>(), jobId);
}

core::future<EResultServiceStatus>
ResultServiceProxy::registerResultMessageSubscriber(IResultMessageSubscriber* subscriber,
                                                    const std::uint64_t& jobId, const std::string& key)
{
    return coreex::postRequestOr<rsp::CregisterResultMessageSubscriberMethodRequest>(
        scheduler(), service(), eResultServiceNotStarted, subscriber, jobId, key);
}

core::future<EResultServiceStatus>
ResultServiceProxy::deregisterResultMessageSubscriber(IResultMessageSubscriber* subscriber,
                                                      const std::uint64_t& jobId, const std::string& key)
{
    return coreex::postRequestOr<rsp::CderegisterResultMessageSubscriberMethodRequest>(
        scheduler(), service(), eResultServiceNotStarted, subscriber, jobId, key);
}

ResultServiceInternalProxy::ResultServiceInternalProxy(core::mfcall_scheduler* scheduler,
                                                       ResultService* service)
    : CActiveProxy(scheduler, service)
{
}

core::future<long>
ResultServiceInternalProxy::dispatchResultMessage(const std::vector<IResultMessageSubscriber*>& subscribers,
                                                  const std::shared_ptr<ResultMessage>& message)
{
    return coreex::postRequestOr<ResultServiceInternalProxy_namespace::CdispatchResultMessageMethodRequest>(
        scheduler(), static_cast<ResultService*>(m_component), -1L, subscribers, message);
}

} // namespace result::component
