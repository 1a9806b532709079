#include "methods/steps/MF_Title.h"

#include "core/log.h"
#include "coreex/MetaData.h"
#include "methods/helper/MethodHelper.h"
#include "setup/SystemInfo.h"
#include "util/KeyTexts.h"

namespace method {

void MF_Title::fillMetaData(coreex::MetaData& metadata) const
{
    metadata.setValue(util::kPrimaryKeyMetaKey, m_record.method_id);
    metadata.setValue("method.id", m_record.method_id);
    metadata.setIntValue("method.type", static_cast<std::int32_t>(m_record.m_analysisType));
    metadata.setIntValue("method.resStatus", 2);
}

bool MF_Title::beforeMethodExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Title::beforeMethodExecuteImpl\n");
    m_errorHandler.reset();
    return true;
}

bool MF_Title::beforeMethodFunctionExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Title::beforeMethodFunctionExecuteImpl\n");
    return true;
}

bool MF_Title::executeImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Title::executeImpl\n");
    MethodHelper::addResultInt(ctx, "ApplicationCatalog", static_cast<int>(m_record.m_analysisType), 0);
    MethodHelper::addResultValue(ctx, "MethodID", m_record.method_id, 0, 0);
    MethodHelper::addResultValue(ctx, "MethodName", m_record.m_method_title, 0, 0);
    MethodHelper::addResultInt(ctx, "InstrumentType", g_InstrumentType, 0);
    MethodHelper::addResultValue(ctx, "InstrumentSNR", g_InstrumentSerialNumber, 0, 0);
    MethodHelper::addResultValue(ctx, "FWVersion", g_InstrumentFirmwareVersion, 0, 0);
    const std::int32_t mode = g_UserMode.load();
    if (mode == eRoutineMode || mode == eExpertMode)
        MethodHelper::addResultInt(ctx, "OperatorName", mode, 0);
    MethodHelper::addResultValue(ctx, "MultiHistoryStatus", "DONE", 0, 0);
    MethodHelper::addResultInt(ctx, "SampResStat", 2, 0);
    return true;
}

} // namespace method
