// MethodHelper: the analysis and end-of-series telegrams to the PC, and the
// results of a series written to a file in the telegram's form.

#include "methods/helper/MethodHelper.h"

#include "core/log.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "remoteservice/transferhelper/TelegramBuilder.h"
#include "remoteservice/transferhelper/TransferHelperProxy.h"
#include "result/ResultSlot.h"
#include "result/sample/AbstractSample.h"
#include "result/sample/SampleList.h"
#include "util/SharedConstants.h"

namespace method_helper_detail {

// Posts the telegram of the job's own rack through the sender and, with wait,
// logs a failed send with its group. The answer never carries an error.
template <typename Send>
errorhandling::ErrInfo sendTelegram(job::JobExecutionContext& ctx, bool wait, const char* function, Send send)
{
    errorhandling::ErrInfo result;
    job::JobServiceProxies* proxies = ctx.getServiceProxies();
    auto sender = proxies != nullptr ? proxies->getTransferHelperProxy() : nullptr;
    result::ResultRack* rack = ctx.getResultRack(std::string());
    if (!sender || rack == nullptr) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MethodHelper::%s: no rack or no sender, not sent\n",
                       function);
        return result;
    }
    const core::future<errorhandling::ErrInfo> sent = send(*sender, rack);
    sender.reset();
    if (wait) {
        result = sent.get();
        if (result.isError())
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MethodHelper::%s error (%d)\n", function,
                           static_cast<int>(result.getGroup()));
        result.clear();
    }
    return result;
}

// The slots of a series: every sample of the context's list in order, then
// "Statistics".
std::vector<std::string> seriesSlots(const job::JobExecutionContext& ctx)
{
    std::vector<std::string> names;
    if (const sample::SampleList* samples = ctx.getSamples())
        for (std::uint32_t i = 0; i < samples->getSampleCount(); ++i)
            names.push_back(samples->getSample(i)->getName());
    names.emplace_back(util::entry::Statistics);
    return names;
}

} // namespace method_helper_detail

errorhandling::ErrInfo MethodHelper::sendAnalysisToPC(job::JobExecutionContext& ctx, const method::MFNode*,
                                                      bool, bool wait, std::uint8_t withoutMethod)
{
    const result::ResultSlot* slot = ctx.getResultSlot(std::string());
    if (slot == nullptr) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MethodHelper::sendAnalysisToPC: no current sample\n");
        return errorhandling::ErrInfo();
    }
    const std::vector<std::string> names{slot->getName()};
    return method_helper_detail::sendTelegram(
        ctx, wait, "sendAnalysisToPC",
        [&](transferhelper::component::TransferHelperProxy& sender, result::ResultRack* rack) {
            bool omitMethod = withoutMethod != 0;
            return sender.sendAnalysisTelegram(rack, names, omitMethod);
        });
}

errorhandling::ErrInfo MethodHelper::sendEndOfSeriesToPC(job::JobExecutionContext& ctx, bool wait)
{
    const std::vector<std::string> names = method_helper_detail::seriesSlots(ctx);
    return method_helper_detail::sendTelegram(
        ctx, wait, "sendEndOfSeriesToPC",
        [&](transferhelper::component::TransferHelperProxy& sender, result::ResultRack* rack) {
            return sender.sendEndOfSeriesTelegram(rack, names);
        });
}

bool MethodHelper::exportResultsToFile(job::JobExecutionContext& ctx, const std::string& path)
{
    const std::vector<std::string> names = method_helper_detail::seriesSlots(ctx);
    return transferhelper::TelegramBuilder().exportRack(ctx.getResultRack(std::string()), names, path, true);
}
