#include "methods/steps/MF_Color.h"

#include "core/log.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"
#include "methods/MFEnums.h"
#include "methods/helper/MethodHelper.h"

#include <array>

namespace method {

namespace mf_color_detail {

bool handlerTakes(std::uint16_t id)
{
    return id == errorhandling::ErrorHandler::kMessageUserStop ||
           id == errorhandling::ErrorHandler::kMessage8082 || id == errorhandling::ErrorHandler::kMessage8087;
}

} // namespace mf_color_detail

bool MF_Color::beforeMethodFunctionExecuteImpl(job::JobExecutionContext&)
{
    m_measurementType = MethodHelper::getMeasurementTypeOfColorScale(m_record.m_colorScale);
    return true;
}

bool MF_Color::executeImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Color::executeImpl\n");
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    if (errors == nullptr)
        return true;
    if (errors->hasError())
        return false;
    job::JobMessage waiting;
    if (ctx.peekJobMessage(waiting) && mf_color_detail::handlerTakes(waiting.getMessageId()))
        return !errors->handleStepError(ctx) && !errors->hasError();
    return (errors->getStatus() & errorhandling::ErrorHandler::kStatusUserAbort) == 0;
}

bool MF_Color::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Color::afterMethodFunctionExecuteImpl\n");
    const MFColorRecord& r = m_record;
    MethodHelper::addResultInt(ctx, "ColorScale", r.m_colorScale, 0);
    MethodHelper::addResultValue(ctx, "ColorResultName", r.m_result_name, 0, 0);
    MethodHelper::addResultValue(ctx, "ColorResultUnit", r.m_result_unit, 0, 0);
    MethodHelper::addResultValue(ctx, "Norm", r.m_result_norm, 0, 0);
    MethodHelper::addResultInt(ctx, "Observer", r.m_observer, 0);
    MethodHelper::addResultInt(ctx, "Illuminant", r.m_illuminant, 0);
    m_record.m_rds.rescale(-3);
    MethodHelper::addResultText(ctx, "RDS", r.m_rds, 0, 0);
    m_record.m_dilutionfactor.rescale(-3);
    MethodHelper::addResultText(ctx, "DilutionFactor", r.m_dilutionfactor, 0, 0);
    if (r.m_colorScale == eColorScale_color410)
        MethodHelper::addResultText(ctx, "a", r.m_a, 0, 0);
    MethodHelper::addResultInt(ctx, "ResultLimits", r.m_result_limits ? 1 : 0, 0);

    const std::array<std::pair<const decfloat*, const decfloat*>, 5> limits{{
        {&r.m_result_1_lowerlimit, &r.m_result_1_upperlimit},
        {&r.m_result_2_lowerlimit, &r.m_result_2_upperlimit},
        {&r.m_result_3_lowerlimit, &r.m_result_3_upperlimit},
        {&r.m_result_4_lowerlimit, &r.m_result_4_upperlimit},
        {&r.m_result_5_lowerlimit, &r.m_result_5_upperlimit},
    }};
    const std::array<std::pair<const std::string*, const std::string*>, 5> names{{
        {&r.m_result_1_lowerlimit_name, &r.m_result_1_upperlimit_name},
        {&r.m_result_2_lowerlimit_name, &r.m_result_2_upperlimit_name},
        {&r.m_result_3_lowerlimit_name, &r.m_result_3_upperlimit_name},
        {&r.m_result_4_lowerlimit_name, &r.m_result_4_upperlimit_name},
        {&r.m_result_5_lowerlimit_name, &r.m_result_5_upperlimit_name},
    }};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        MethodHelper::addResultText(ctx, "Lowerlimit" + n, *limits[i].first, 0, 0);
        MethodHelper::addResultText(ctx, "Upperlimit" + n, *limits[i].second, 0, 0);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        MethodHelper::addResultValue(ctx, "Lowerlimit" + n + "_Name", *names[i].first, 0, 0);
        MethodHelper::addResultValue(ctx, "Upperlimit" + n + "_Name", *names[i].second, 0, 0);
    }
    if (m_measurementType == eMeasurementType_Scan)
        MethodHelper::addResultInt(ctx, "ColorNormalization", r.m_normalization ? 1 : 0, 0);
    return true;
}

} // namespace method
