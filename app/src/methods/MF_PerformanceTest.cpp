#include "methods/MF_PerformanceTest.h"

#include "context/ContextInterfaceMeasureBlank.h"
#include "context/StepScreen.h"
#include "methods/MethodHelper.h"
#include "methods/PerformanceSlots.h"

#include <QDebug>

#include <algorithm>

namespace method {

namespace mf_performancetest_detail {

using Slots = PerformanceSlots<MFPerformanceTestRecord>;
using ServiceSlots = PerformanceSlots<MFServiceRecord>;

// How many numbered slots the test uses: m_wavelengthNum, at most limit.
int used(std::int16_t count, int limit)
{
    return std::clamp<int>(count, 0, limit);
}

std::string rounded(const decfloat& value, int decimals)
{
    return rescaled(value, -decimals).toString();
}

void text(job::JobExecutionContext& ctx, const std::string& name, const std::string& value)
{
    MethodHelper::addResultValue(ctx, name, value, 0, 0);
}

void decimal(job::JobExecutionContext& ctx, const std::string& name, const decfloat& value, int decimals)
{
    text(ctx, name, rounded(value, decimals));
}

} // namespace mf_performancetest_detail

decfloat MF_PerformanceTest::getInstrumentSpecification(const decfloat& refAbsorbance)
{
    decfloat level = refAbsorbance;
    const decfloat tolerance = MethodHelper::getPhotometricTolerance(level);
    if (decfloat("2.5999") < level)
        qDebug() << "MF_PerformanceTest::getInstrumentSpecification error";
    return tolerance;
}

void MF_PerformanceTest::takeOverServiceRecord(int analysisType, const MFServiceRecord& service)
{
    using namespace mf_performancetest_detail;
    MFPerformanceTestRecord& r = m_record;
    // The certified reference and the numbered wavelengths (at most limit),
    // the active flags set for exactly these; references and uncertainties
    // with them for the photometric accuracy.
    const auto takeWavelengths = [&](int limit, bool references) {
        r.m_refMaterial_ID = service.m_refMaterial_ID;
        r.m_certificateID = service.m_certificateID;
        for (const auto active : kWavelengthActive)
            r.*active = false;
        r.m_wavelengthNum = service.m_wavelengthNum;
        for (int i = 0; i < used(r.m_wavelengthNum, limit); ++i) {
            r.*Slots::wavelength[i] = service.*ServiceSlots::wavelength[i];
            r.*kWavelengthActive[i] = true;
            if (references) {
                r.*Slots::refAbsorbance[i] = service.*ServiceSlots::refAbsorbance[i];
                r.*Slots::uncertainty[i] = service.*ServiceSlots::uncertainty[i];
            }
        }
    };
    switch (analysisType) {
    case eAnalysisTypeid_AnalysisType_WavelengthAccuracy:
        r.m_calibrationUncertainty1 = service.m_calibrationUncertainty1;
        r.m_minWavelength = service.m_minWavelength;
        r.m_maxWavelength = service.m_maxWavelength;
        takeWavelengths(10, false);
        break;
    case eAnalysisTypeid_AnalysisType_PhotometricAccuracy:
        takeWavelengths(5, true);
        break;
    case eAnalysisTypeid_AnalysisType_StrayLight:
        r.m_refMaterial_ID = service.m_refMaterial_ID;
        r.m_certificateID = service.m_certificateID;
        r.m_wavelength1 = service.m_wavelength1;
        r.m_limitT = service.m_limitT;
        break;
    case eAnalysisTypeid_AnalysisType_PhotometricNoise:
        r.m_testMedia = service.m_testMedia;
        r.m_unit = service.m_unit;
        r.m_limitA = service.m_limitA;
        r.m_duration = service.m_duration;
        r.m_wavelength1 = service.m_wavelength1;
        break;
    case eAnalysisTypeid_AnalysisType_PhotometricDrift:
        r.m_duration = service.m_duration;
        r.m_unit = service.m_unit;
        r.m_interval = service.m_interval;
        r.m_limitA = service.m_limitA;
        break;
    case eAnalysisTypeid_AnalysisType_BaselineFlatness:
        r.m_limitA = service.m_limitA;
        break;
    default:
        break;
    }
}

bool MF_PerformanceTest::resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                                     resource::SessionContainer& sessions)
{
    Base::resolveRuntimeResourcesImpl(ctx, sessions);
    bool serviceMode = false;
    {
        const auto adaptor = context::makeAdaptor<context::ContextInterfaceMeasureBlank>(
            ctx, context::ContextInterfaceMeasureBlank::Screen::PerformanceTest);
        serviceMode = adaptor->isServiceMode();
    }
    if (!serviceMode)
        return true;
    MFServiceRecord service;
    if (!MethodHelper::getServiceRecord(*this, service)) {
        // Without reference data of the service method the test keeps its own.
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MF_PerformanceTest::resolveRuntimeResourcesImpl: no service step, own parameters kept\n");
        return true;
    }
    takeOverServiceRecord(MethodHelper::getAnalysisType(*this), service);
    return true;
}

bool MF_PerformanceTest::executeImpl(job::JobExecutionContext& ctx)
{
    using namespace mf_performancetest_detail;
    logHook("executeImpl");
    const MFPerformanceTestRecord& r = m_record;
    const int type = MethodHelper::getAnalysisType(*this);
    const bool wavelengthAccuracy = type == eAnalysisTypeid_AnalysisType_WavelengthAccuracy;
    const bool photometricAccuracy = type == eAnalysisTypeid_AnalysisType_PhotometricAccuracy;
    const bool noise = type == eAnalysisTypeid_AnalysisType_PhotometricNoise;
    const bool drift = type == eAnalysisTypeid_AnalysisType_PhotometricDrift;
    const bool flatness = type == eAnalysisTypeid_AnalysisType_BaselineFlatness;
    const bool strayLight = type == eAnalysisTypeid_AnalysisType_StrayLight;
    const bool checkStandard = type == eAnalysisTypeid_AnalysisType_TervalinNivora;
    const bool certified = wavelengthAccuracy || photometricAccuracy || strayLight;

    if (certified)
        text(ctx, "ReferenceMaterialID", r.m_refMaterial_ID);
    if (noise)
        text(ctx, "TestMedia", r.m_testMedia);
    if (certified)
        text(ctx, "CertificationID", r.m_certificateID);
    if (wavelengthAccuracy)
        decimal(ctx, "CalibrationUncertainty1", r.m_calibrationUncertainty1, 2);
    if (photometricAccuracy)
        for (int i = 0; i < used(r.m_wavelengthNum, 5); ++i)
            decimal(ctx, "CalibrationUncertainty" + std::to_string(i + 1), r.*Slots::uncertainty[i], 4);
    MethodHelper::addResultInt(ctx, "PerformanceWavelengthNum", r.m_wavelengthNum, 0);
    if (wavelengthAccuracy || photometricAccuracy || noise || strayLight)
        for (int i = 0; i < used(r.m_wavelengthNum, 10); ++i)
            MethodHelper::addResultText(ctx, "RefWavelength" + std::to_string(i + 1), r.*Slots::wavelength[i],
                                        0, 0);
    if (photometricAccuracy) {
        for (int i = 0; i < used(r.m_wavelengthNum, 5); ++i) {
            const decfloat& reference = r.*Slots::refAbsorbance[i];
            decimal(ctx, "RefAbsorbance" + std::to_string(i + 1), reference, 4);
            decimal(ctx, "InstrumentSpecification" + std::to_string(i + 1),
                    getInstrumentSpecification(reference), 4);
        }
    } else if (checkStandard) {
        for (int i = 0; i < 4; ++i)
            decimal(ctx, "RefAbsorbance" + std::to_string(i + 1), r.*Slots::refAbsorbance[i], 3);
    } else if (wavelengthAccuracy) {
        text(ctx, "InstrumentSpecification1", "1.5");
    }
    if (noise || drift || flatness || strayLight) {
        if (r.m_unit == ePerformanceTestUnit_Absorbance)
            decimal(ctx, "LimitA", r.m_limitA, 4);
        else
            decimal(ctx, "LimitT", r.m_limitT, 2);
    }
    if (noise || drift)
        MethodHelper::addResultInt(ctx, "Duration", r.m_duration, 0);
    if (drift)
        MethodHelper::addResultInt(ctx, "Interval", r.m_interval, 0);
    return true;
}

} // namespace method
