#include "methods/steps/MF_WavePath.h"

#include "context/shared/StepScreen.h"
#include "core/log.h"
#include "methods/records/MFServiceRecord.h"
#include "methods/helper/MethodHelper.h"

#include <algorithm>

namespace method {

bool MF_WavePath::resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx, resource::SessionContainer&)
{
    // Leases nothing: the step never uses the cell, and a method of settings
    // steps runs without one.
    const int type = MethodHelper::getAnalysisType(*this);
    const bool serviceTest = type == eAnalysisTypeid_AnalysisType_WavelengthAccuracy ||
                             type == eAnalysisTypeid_AnalysisType_PhotometricAccuracy ||
                             type == eAnalysisTypeid_AnalysisType_PhotometricNoise ||
                             type == eAnalysisTypeid_AnalysisType_StrayLight;
    if (!serviceTest || !context::stepScreenOf(context::receivingScreen(ctx)).isServiceMode())
        return true;
    MFServiceRecord service;
    if (!MethodHelper::getServiceRecord(*this, service)) {
        // Without a service step the test measures where the method says.
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MF_WavePath::resolveRuntimeResourcesImpl: no service step, own wave path kept\n");
        return true;
    }
    switch (type) {
    case eAnalysisTypeid_AnalysisType_WavelengthAccuracy:
        m_record.m_minWavelength = service.m_minWavelength;
        m_record.m_maxWavelength = service.m_maxWavelength;
        break;
    case eAnalysisTypeid_AnalysisType_PhotometricAccuracy: {
        m_record.m_wavelengthNum = service.m_wavelengthNum;
        decfloat* own[] = {&m_record.m_wavelength1, &m_record.m_wavelength2, &m_record.m_wavelength3,
                           &m_record.m_wavelength4, &m_record.m_wavelength5};
        bool* active[] = {&m_record.m_wavelength1Active, &m_record.m_wavelength2Active,
                          &m_record.m_wavelength3Active, &m_record.m_wavelength4Active,
                          &m_record.m_wavelength5Active};
        const decfloat* theirs[] = {&service.m_wavelength1, &service.m_wavelength2, &service.m_wavelength3,
                                    &service.m_wavelength4, &service.m_wavelength5};
        for (int k = 0; k < 5; ++k) {
            *active[k] = k < service.m_wavelengthNum;
            if (*active[k])
                *own[k] = *theirs[k];
        }
        break;
    }
    default:
        m_record.m_wavelength1 = service.m_wavelength1;
        break;
    }
    return true;
}

bool MF_WavePath::beforeMethodExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_WavePath::beforeMethodExecuteImpl\n");
    return true;
}

bool MF_WavePath::beforeMethodFunctionExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_WavePath::beforeMethodFunctionExecuteImpl\n");
    return true;
}

bool MF_WavePath::executeImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_WavePath::executeImpl\n");
    return true;
}

bool MF_WavePath::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    const decfloat* wavelengths[] = {&m_record.m_wavelength1, &m_record.m_wavelength2,
                                     &m_record.m_wavelength3, &m_record.m_wavelength4,
                                     &m_record.m_wavelength5};
    const bool active[] = {m_record.m_wavelength1Active, m_record.m_wavelength2Active,
                           m_record.m_wavelength3Active, m_record.m_wavelength4Active,
                           m_record.m_wavelength5Active};
    std::vector<decfloat> chosen;
    switch (MethodHelper::getAnalysisType(*this)) {
    case eAnalysisTypeid_AnalysisType_Photometric:
    case eAnalysisTypeid_AnalysisType_Color:
    case eAnalysisTypeid_AnalysisType_PhotometricAccuracy:
    case eAnalysisTypeid_AnalysisType_PhotometricNoise:
    case eAnalysisTypeid_AnalysisType_PhotometricDrift:
    case eAnalysisTypeid_AnalysisType_StrayLight:
    case eAnalysisTypeid_AnalysisType_TervalinNivora:
        for (int k = 0; k < 5; ++k)
            if (k == 0 || m_record.m_wavelengthNum > k)
                chosen.push_back(*wavelengths[k]);
        break;
    case eAnalysisTypeid_AnalysisType_Quantification:
        for (int k = 0; k < 5; ++k)
            if (active[k])
                chosen.push_back(*wavelengths[k]);
        break;
    default:
        break;
    }
    std::stable_sort(chosen.begin(), chosen.end());
    MethodHelper::addResultInt(ctx, "WavelengthNum", m_record.m_wavelengthNum, 0);
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        decfloat nm = chosen[k];
        nm.rescale(-1);
        MethodHelper::addResultText(ctx, "Wavelength" + std::to_string(k + 1), nm, eUnitid_Unit_nm, 0);
    }
    MethodHelper::addResultText(ctx, "ScanStep", m_record.m_step, eUnitid_Unit_nm, 0);
    MethodHelper::addResultInt(ctx, "BackGroundCorr", m_record.m_backgroundCorrect ? 1 : 0, 0);
    m_record.m_lamdaCorrect.rescale(-1);
    MethodHelper::addResultText(ctx, "LamdaCorr", m_record.m_lamdaCorrect, eUnitid_Unit_nm, 0);
    m_record.m_lamdaMeasure.rescale(-1);
    MethodHelper::addResultText(ctx, "LamdaMeas", m_record.m_lamdaMeasure, eUnitid_Unit_nm, 0);
    return true;
}

} // namespace method
