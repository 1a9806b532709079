#include "methods/steps/MF_Quantification.h"

#include "context/measurement/ContextInterfaceMeasureBlank.h"
#include "context/shared/StepScreen.h"
#include "core/log.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"
#include "methods/JobMessagePayloads.h"
#include "methods/helper/MethodHelper.h"

#include <string>

namespace method {

namespace mf_quantification_detail {

struct FormulaResult
{
    const std::string& name;
    const std::string& unit;
    const std::string& formula;
    bool limits;
    const decfloat& lower;
    const decfloat& upper;
    int decimals;
};

struct AuxVariable
{
    const char* letter;
    const std::string& name;
    const decfloat& value;
    bool active;
};

} // namespace mf_quantification_detail

bool MF_Quantification::resolveRuntimeResourcesImpl(job::JobExecutionContext&, resource::SessionContainer&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Quantification::resolveRuntimeResourcesImpl\n");
    return true;
}

bool MF_Quantification::beforeMethodFunctionExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Quantification::beforeMethodFunctionExecuteImpl\n");
    return true;
}

bool MF_Quantification::executeImpl(job::JobExecutionContext& ctx)
{
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    // Only the message it acts on is taken; the others stay for the
    // measuring steps.
    job::JobMessage message;
    const bool goHome = ctx.peekJobMessage(message) &&
                        message.getMessageId() == JobMessageUserGoHomeFromOnlineBlank::kMessageId &&
                        ctx.receiveJobMessage(message, false, 0);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Quantification::executeImpl msg %d",
             goHome ? int(message.getMessageId()) : 0);
    if (goHome) {
        context::makeAdaptor<context::ContextInterfaceMeasureBlank>(ctx)->notifyAnalysisFinished(true);
        return false;
    }
    const bool aborted =
        errors != nullptr && (errors->getStatus() & errorhandling::ErrorHandler::kStatusUserAbort) != 0;
    if (errors == nullptr || (!errors->hasError() && !aborted))
        return true;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Quantification::executeImpl errorHandler\n");
    return false;
}

bool MF_Quantification::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    using namespace mf_quantification_detail;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Quantification::afterMethodFunctionExecuteImpl\n");
    const MFQuantificationRecord& r = m_record;
    if (MethodHelper::getCalculationType(*this) != eCalculationType_formula) {
        MethodHelper::addResultValue(ctx, "CurveName", r.m_result_curve_name, 0, 0);
        MethodHelper::addResultValue(ctx, "CurveUnit", r.m_result_curve_unit, 0, 0);
        MethodHelper::addResultInt(ctx, "ResultLimits", r.m_result_curve_limits ? 1 : 0, 0);
        MethodHelper::addResultText(ctx, "Lowerlimit", r.m_result_curve_lowerlimit, 0, 0);
        MethodHelper::addResultText(ctx, "Upperlimit", r.m_result_curve_upperlimit, 0, 0);
        return true;
    }
    MethodHelper::addResultInt(ctx, "ResultNum", r.m_resultNum, 0);
    const FormulaResult results[] = {
        {r.m_result_1_name, r.m_result_1_unit, r.m_result_1_formula, r.m_result_1_limits,
         r.m_result_1_lowerlimit, r.m_result_1_upperlimit, r.m_result_1_decimal},
        {r.m_result_2_name, r.m_result_2_unit, r.m_result_2_formula, r.m_result_2_limits,
         r.m_result_2_lowerlimit, r.m_result_2_upperlimit, r.m_result_2_decimal},
        {r.m_result_3_name, r.m_result_3_unit, r.m_result_3_formula, r.m_result_3_limits,
         r.m_result_3_lowerlimit, r.m_result_3_upperlimit, r.m_result_3_decimal},
        {r.m_result_4_name, r.m_result_4_unit, r.m_result_4_formula, r.m_result_4_limits,
         r.m_result_4_lowerlimit, r.m_result_4_upperlimit, r.m_result_4_decimal}};
    const int count = r.m_resultNum >= 1 && r.m_resultNum <= 4 ? int(r.m_resultNum) : 0;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        const FormulaResult& result = results[i];
        MethodHelper::addResultValue(ctx, "Result" + n + "Name", result.name, 0, 0);
        MethodHelper::addResultValue(ctx, "Result" + n + "Unit", result.unit, 0, 0);
        MethodHelper::addResultValue(ctx, "Formula" + n, result.formula, 0, 0);
        MethodHelper::addResultInt(ctx, "Result" + n + "Limits", result.limits ? 1 : 0, 0);
        MethodHelper::addResultText(ctx, "Lowerlimit" + n, result.lower, 0, 0);
        MethodHelper::addResultText(ctx, "Upperlimit" + n, result.upper, 0, 0);
        MethodHelper::addResultInt(ctx, "Decimalplaces" + n, result.decimals, 0);
    }
    const AuxVariable variables[] = {{"X", r.m_aux_x_name, r.m_aux_x_value, r.m_aux_x_active},
                                     {"Y", r.m_aux_y_name, r.m_aux_y_value, r.m_aux_y_active},
                                     {"Z", r.m_aux_z_name, r.m_aux_z_value, r.m_aux_z_active}};
    int active = 0;
    for (const AuxVariable& variable : variables)
        active += variable.active ? 1 : 0;
    MethodHelper::addResultInt(ctx, "AuxValue", active, 0);
    for (const AuxVariable& variable : variables)
        MethodHelper::addResultInt(ctx, std::string(variable.letter) + "Active", variable.active ? 1 : 0, 0);
    for (const AuxVariable& variable : variables) {
        if (!variable.active)
            continue;
        MethodHelper::addResultValue(ctx, std::string(variable.letter) + "name", variable.name, 0, 0);
        MethodHelper::addResultText(ctx, std::string(variable.letter) + "value", variable.value, 0, 0);
    }
    return true;
}

} // namespace method
