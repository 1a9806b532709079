#include "methods/steps/MF_PeakValley.h"

#include "core/log.h"
#include "methods/MeasuringRun.h"
#include "methods/helper/MethodHelper.h"

namespace method {

bool MF_PeakValley::beforeMethodExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelFlow, "MF_PeakValley::beforeMethodExecuteImpl\n");
    return true;
}

bool MF_PeakValley::beforeMethodFunctionExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelFlow, "MF_PeakValley::beforeMethodFunctionExecuteImpl\n");
    return true;
}

bool MF_PeakValley::executeImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelFlow, "MF_PeakValley::executeImpl\n");
    return measuring::settingsStepGoesOn(ctx, MethodHelper::getErrorHandler(*this));
}

bool MF_PeakValley::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    MethodHelper::addResultInt(ctx, "PeaksValleys", m_record.m_peakvalleyType, 0);
    MethodHelper::addResultInt(ctx, "Sensitivity", m_record.m_sensitivity, 0);
    MethodHelper::addResultInt(ctx, "Threshold", m_record.m_threshold, 0);
    m_record.m_prominence.rescale(-1);
    MethodHelper::addResultText(ctx, "Prominence", m_record.m_prominence, 0, 0);
    m_record.m_minDetect.rescale(-1);
    m_record.m_maxDetect.rescale(-1);
    MethodHelper::addResultText(ctx, "MinDetect", m_record.m_minDetect, 0, 0);
    MethodHelper::addResultText(ctx, "MaxDetect", m_record.m_maxDetect, 0, 0);
    return true;
}

} // namespace method
