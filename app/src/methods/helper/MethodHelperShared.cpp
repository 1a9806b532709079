// MethodHelper: the two process-wide values, popups and the job queue.

#include "methods/helper/MethodHelper.h"

#include "core/log.h"
#include "hmi/HmiProxy.h"
#include "hmi/InteractionController.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "job/component/JobServiceProxy.h"
#include "model/OkCancelPopupInteractionModel.h"

#include <atomic>

namespace method_helper_detail {

std::atomic<int> g_cuvettePosForBlankCheck{0};
std::atomic<int> g_historyExportIndex{0};

constexpr std::uint32_t kRunningJobWaitMs = 1000;

std::atomic<MethodHelper::PopupOutput> g_popupOutput{nullptr};

} // namespace method_helper_detail

int MethodHelper::getCuvettePosUsedForBlankCheck()
{
    const int position = method_helper_detail::g_cuvettePosForBlankCheck.load();
    if (position == 1 || (position >= 9 && position <= 14)) {
        method_helper_detail::g_cuvettePosForBlankCheck.store(1);
        return 1;
    }
    return position;
}

void MethodHelper::setCuvettePosUsedForBlankCheck(int position)
{
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "MethodHelper::setCuvettePosUsedForBlankCheck position= %d\n",
             position);
    method_helper_detail::g_cuvettePosForBlankCheck.store(position);
}

int MethodHelper::getHistoryExportIndex()
{
    return method_helper_detail::g_historyExportIndex.load();
}

void MethodHelper::setHistoryExportIndex(int index)
{
    method_helper_detail::g_historyExportIndex.store(index);
}

void MethodHelper::cancelAllInteractions(job::JobExecutionContext& ctx)
{
    job::JobServiceProxies* proxies = ctx.getServiceProxies();
    const auto hmi = proxies != nullptr ? proxies->getHmiProxy() : nullptr;
    if (const auto controller = hmi ? hmi->getInteractionController() : nullptr)
        Q_EMIT controller->cancelAllInteractions();
}

void MethodHelper::setPopupOutput(PopupOutput output)
{
    method_helper_detail::g_popupOutput.store(output);
}

void MethodHelper::showPopup(job::JobExecutionContext& ctx, std::uint32_t kind, const QString& title,
                             const QString& message, std::int32_t priority)
{
    if (PopupOutput output = method_helper_detail::g_popupOutput.load()) {
        output(ctx, kind, title, message, priority);
        return;
    }
    job::JobServiceProxies* proxies = ctx.getServiceProxies();
    const auto hmi = proxies != nullptr ? proxies->getHmiProxy() : nullptr;
    const auto controller = hmi ? hmi->getInteractionController() : nullptr;
    if (!controller)
        return;
    auto popup = std::make_unique<model::OkCancelPopupInteractionModel>(kind, title, message);
    popup->setPriority(priority);
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(popup);
    controller->startInteraction(started, false);
}

std::uint64_t MethodHelper::getRunningJobId(const std::shared_ptr<job::component::JobServiceProxy>& proxy)
{
    if (!proxy)
        return 0;
    job::component::JobServiceProxy::SgetJobs jobs;
    if (!proxy->getJobs(0).get(jobs, method_helper_detail::kRunningJobWaitMs) ||
        jobs.status != job::component::eJobServiceStatusOk || jobs.jobIds.empty())
        return 0;
    return jobs.jobIds.front();
}

bool MethodHelper::suspendQueueOfJob(std::shared_ptr<job::component::JobServiceProxy> proxy,
                                     std::uint64_t jobId)
{
    if (!proxy || jobId == 0 || getRunningJobId(proxy) != jobId)
        return false;
    proxy->suspendQueue(0);
    return true;
}

bool MethodHelper::resumeJobIfRunning(std::shared_ptr<job::component::JobServiceProxy> proxy,
                                      std::uint64_t jobId)
{
    if (!proxy || jobId == 0 || getRunningJobId(proxy) != jobId)
        return false;
    proxy->resumeJob(jobId);
    return true;
}
