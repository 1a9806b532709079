#pragma once
// Provider of the job-service plug-in (number 25): the eight proxies that
// make up a job's proxy set.

#include "coreex/CProxyProvider.h"
#include "coreex/TimerServiceProxy.h"
#include "hmi/HmiProxy.h"
#include "job/component/JobServiceProxy.h"
#include "job/interaction/InteractionServiceProxy.h"
#include "remoteservice/transferhelper/TransferHelperProxy.h"
#include "resource/component/ResourceServiceProxy.h"
#include "result/component/ResultServiceProxy.h"
#include "protocolservice/ProtocolServiceProxy.h"

namespace job::component {

class JobServicePluginProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 25;
    explicit JobServicePluginProxyProvider(coreex::CServiceHandler* handler)
        : CProxyProvider(handler, kNumber, "DriverManagerScheduler")
    {
    }

    COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
    COREEX_PROVIDER_PROXY(InteractionServiceProxy, interaction::component::InteractionServiceProxy)
    COREEX_PROVIDER_PROXY(ResultServiceProxy, result::component::ResultServiceProxy)
    COREEX_PROVIDER_PROXY(JobServiceProxy, JobServiceProxy)
    COREEX_PROVIDER_PROXY(TimerServiceProxy, timer::component::TimerServiceProxy)
    COREEX_PROVIDER_PROXY(HmiProxy, hmi::component::HmiProxy)
    COREEX_PROVIDER_PROXY(TransferHelperProxy, transferhelper::component::TransferHelperProxy)
    COREEX_PROVIDER_PROXY(ProtocolServiceProxy, protocolservice::component::ProtocolServiceProxy)
};

} // namespace job::component
