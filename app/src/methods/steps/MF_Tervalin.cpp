#include "methods/steps/MF_Tervalin.h"

#include "core/log.h"
#include "methods/records/MFWavePathRecord.h"
#include "methods/MeasuringRun.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/TextList.h"
#include "translator/UVTranslator.h"

namespace method {

bool MF_Tervalin::beforeMethodFunctionExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelFlow, "MF_Tervalin::beforeMethodFunctionExecuteImpl\n");
    return true;
}

bool MF_Tervalin::executeImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelFlow, "MF_Tervalin::executeImpl\n");
    return measuring::settingsStepGoesOn(ctx, MethodHelper::getErrorHandler(*this));
}

bool MF_Tervalin::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    MethodHelper::getTervalinRecord(*this, m_record);
    CORE_LOG(ALWAYS, core::log::kLevelFlow, "MF_Tervalin::afterMethodFunctionExecuteImpl\n");
    const MFTervalinRecord& kit = m_record;
    MethodHelper::addResultValue(ctx, "EntityName", kit.m_entityName, 0, 0);
    MethodHelper::addResultValue(ctx, "EntityName_Translated",
                                 MethodHelper::getAnalyteTitle(kit.m_entityName).toStdString(), 0, 0);
    MethodHelper::addResultInt(ctx, "EntityNo", kit.m_entityNo, 0);
    MethodHelper::addResultValue(ctx, "EntityVer", kit.m_entityVersion, 0, 0);
    MethodHelper::addResultValue(ctx, "Devices", kit.m_devices, 0, 0);
    MethodHelper::addResultInt(ctx, "ArticalNo", kit.m_articalNo, 0);
    MethodHelper::addResultValue(ctx, "Categories", kit.m_categories, 0, 0);
    MethodHelper::addResultValue(ctx, "BundleCode", kit.m_bundleCode, 0, 0);
    MethodHelper::addResultValue(ctx, "Hidden", kit.m_hidden, 0, 0);
    MethodHelper::addResultStringList(ctx, "Citations", textlist::split(kit.m_citations), 0, 0);
    // The units of the first citation form; none without a group.
    const std::vector<std::vector<std::string>> unitGroups = textlist::splitGroups(kit.m_resultsUnit);
    MethodHelper::addResultStringList(
        ctx, "CitationUnits", unitGroups.empty() ? std::vector<std::string>() : unitGroups.front(), 0, 0);
    MFWavePathRecord wavePath;
    MethodHelper::getWavePathRecord(*this, wavePath);
    MethodHelper::addResultInt(ctx, "TurbidityCorr", wavePath.m_backgroundCorrect, 0);
    MethodHelper::addResultInt(ctx, "ReagentBlankUseCustom", !kit.m_useDefaultRB, 0);
    MethodHelper::addResultValue(ctx, "StandardReagentBlankTime", kit.m_reagentBlanksSaveTime, 0, 0);
    MethodHelper::addResultInt(ctx, "SampleBlankFlag", kit.m_useSampleBlank, 0);
    MethodHelper::addResultValue(ctx, "LotId",
                                 kit.m_LotNo == "None"
                                     ? translator::UVTranslator::current().getSpectroNoneStr().toStdString()
                                     : kit.m_LotNo,
                                 0, 0);
    MethodHelper::addResultInt(ctx, "AllowTurbidityCorr", kit.m_allTurbidityCorr, 0);
    MethodHelper::addResultInt(ctx, "TestKitExpired", kit.m_isExpired, 0);
    MethodHelper::addResultValue(ctx, "StandardTestKitExpiredTime", kit.m_expiredDate, 0, 0);
    m_record.m_dilutionfactor.rescale(-3);
    MethodHelper::addResultText(ctx, "DilutionFactor", kit.m_dilutionfactor, 0, 0);
    MethodHelper::addResultInt(ctx, "Dilution", kit.m_dilution, 0);
    return true;
}

} // namespace method
