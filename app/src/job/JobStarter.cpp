#include "job/JobStarter.h"

#include "core/log.h"
#include "job/JobExecutionTarget.h"
#include "job/OmsJobUserContext.h"
#include "job/component/JobServiceProxy.h"
#include "methods/helper/MethodHelper.h"
#include "result/sample/Sample.h"

namespace job {

std::uint64_t JobStarter::start(const method::Method& method, int analysisType, coreex::MetaData& metadata,
                                int rackMode, context::ContextBase* screen, IJobStateObserver* observer)
{
    metadata.setIntValue("analysis.type", analysisType);
    sample::SampleList samples;
    samples.addSample(std::make_unique<sample::Sample>(MethodHelper::generateSampleId()));
    const auto userContext = std::make_shared<OmsJobUserContext>(
        0, std::string(), static_cast<std::uint32_t>(rackMode), metadata, screen, false);
    userContext->setStateObserver(observer);
    const auto target = std::make_shared<JobExecutionTarget>(method, samples, true);

    component::JobServiceProxy::ScreateJob created;
    created.status = static_cast<component::EJobServiceStatus>(0); // no answer
    if (m_proxy) {
        const auto answer = m_proxy->createJob(0, target, userContext);
        // Past the wait the request is withdrawn; a service that has already
        // taken it is about to answer.
        if (!answer.get(created, kStartWaitMs) && !userContext->withdraw())
            answer.get(created, kStartWaitMs);
    }
    if (created.status == component::eJobServiceStatusOk) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "AnalysisSetup:: job [%llu] created",
                 static_cast<unsigned long long>(created.jobId));
        return created.jobId;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "JobStarter:: job creation failed %d", int(created.status));
    return 0;
}

} // namespace job
