#include "methods/MethodHelper.h"

#include "setup/RunMode.h"

#include <atomic>

namespace method_helper_detail {

std::atomic<MethodHelper::BeepOutput> g_beepOutput{nullptr};

constexpr int32_t kApplicationModeRemoteService = 2;

} // namespace method_helper_detail

void MethodHelper::setBeepOutput(BeepOutput output)
{
    method_helper_detail::g_beepOutput.store(output);
}

void MethodHelper::BeepOn(job::JobExecutionContext& ctx, int pattern)
{
    if (pattern < 0 || pattern >= kBeepPatternCount)
        return;
    if (g_ApplicationMode == method_helper_detail::kApplicationModeRemoteService)
        return;
    if (BeepOutput output = method_helper_detail::g_beepOutput.load())
        output(ctx, pattern);
}
