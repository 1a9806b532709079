#include "methods/steps/MF_TervalinDiff.h"

#include "core/log.h"
#include "methods/MeasuringRun.h"
#include "methods/helper/MethodHelper.h"

namespace method {

bool MF_TervalinDiff::beforeMethodFunctionExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelFlow, "MF_TervalinDiff::beforeMethodFunctionExecuteImpl\n");
    return true;
}

bool MF_TervalinDiff::executeImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelFlow, "MF_TervalinDiff::executeImpl\n");
    return measuring::settingsStepGoesOn(ctx, MethodHelper::getErrorHandler(*this));
}

bool MF_TervalinDiff::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelFlow, "MF_TervalinDiff::afterMethodFunctionExecuteImpl\n");
    // Without a differentiation (a kit of one test) the record names no
    // test: the coded-test step's entries of the same keys stay.
    if (m_record.m_entityNo == 0)
        return true;
    MethodHelper::addResultInt(ctx, "EntityNo", m_record.m_entityNo, 0);
    MethodHelper::addResultValue(ctx, "EntityVer", m_record.m_entityVersion, 0, 0);
    MethodHelper::addResultInt(ctx, "ArticalNo", m_record.m_articalNo, 0);
    return true;
}

} // namespace method
