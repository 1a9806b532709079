#include "methods/steps/MF_PerformanceTest.h"

#include "context/measurement/ContextInterfaceMeasureBlank.h"
#include "context/shared/StepScreen.h"
#include "methods/helper/MethodHelper.h"
#include "methods/PerformanceSlots.h"

#include <QDebug>

#include <algorithm>
#include <iterator>
#include <vector>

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

// What a performance test takes over from the service step in service mode:
// the certified reference, single fields by type, then the first numbered
// wavelengths.
using Test = MFPerformanceTestRecord;
using Service = MFServiceRecord;
using CopyField = void (*)(Test&, const Service&);

template <auto TestField, auto ServiceField> void copyField(Test& test, const Service& service)
{
    test.*TestField = service.*ServiceField;
}

struct Takeover
{
    int type;
    bool certified; // the reference material and its certificate
    std::vector<CopyField> fields;
    int wavelengths = 0;     // numbered wavelengths taken over, at most
    bool references = false; // with their reference absorbances and uncertainties
};

const Takeover kTakeovers[] = {
    {eAnalysisTypeid_AnalysisType_WavelengthAccuracy,
     true,
     {&copyField<&Test::m_calibrationUncertainty1, &Service::m_calibrationUncertainty1>,
      &copyField<&Test::m_minWavelength, &Service::m_minWavelength>,
      &copyField<&Test::m_maxWavelength, &Service::m_maxWavelength>},
     10},
    {eAnalysisTypeid_AnalysisType_PhotometricAccuracy, true, {}, 5, true},
    {eAnalysisTypeid_AnalysisType_StrayLight,
     true,
     {&copyField<&Test::m_wavelength1, &Service::m_wavelength1>,
      &copyField<&Test::m_limitT, &Service::m_limitT>}},
    {eAnalysisTypeid_AnalysisType_PhotometricNoise,
     false,
     {&copyField<&Test::m_testMedia, &Service::m_testMedia>, &copyField<&Test::m_unit, &Service::m_unit>,
      &copyField<&Test::m_limitA, &Service::m_limitA>, &copyField<&Test::m_duration, &Service::m_duration>,
      &copyField<&Test::m_wavelength1, &Service::m_wavelength1>}},
    {eAnalysisTypeid_AnalysisType_PhotometricDrift,
     false,
     {&copyField<&Test::m_duration, &Service::m_duration>, &copyField<&Test::m_unit, &Service::m_unit>,
      &copyField<&Test::m_interval, &Service::m_interval>, &copyField<&Test::m_limitA, &Service::m_limitA>}},
    {eAnalysisTypeid_AnalysisType_BaselineFlatness, false, {&copyField<&Test::m_limitA, &Service::m_limitA>}},
};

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
    const auto takeover = std::find_if(std::begin(kTakeovers), std::end(kTakeovers),
                                       [&](const Takeover& t) { return t.type == analysisType; });
    if (takeover == std::end(kTakeovers))
        return;
    MFPerformanceTestRecord& r = m_record;
    if (takeover->certified) {
        r.m_refMaterial_ID = service.m_refMaterial_ID;
        r.m_certificateID = service.m_certificateID;
    }
    for (const CopyField copy : takeover->fields)
        copy(r, service);
    if (takeover->wavelengths == 0)
        return;
    // The numbered wavelengths (at most the type's count), the active flags
    // set for exactly these; references and uncertainties with them for the
    // photometric accuracy.
    for (const auto active : kWavelengthActive)
        r.*active = false;
    r.m_wavelengthNum = service.m_wavelengthNum;
    for (int i = 0; i < used(r.m_wavelengthNum, takeover->wavelengths); ++i) {
        r.*Slots::wavelength[i] = service.*ServiceSlots::wavelength[i];
        r.*kWavelengthActive[i] = true;
        if (takeover->references) {
            r.*Slots::refAbsorbance[i] = service.*ServiceSlots::refAbsorbance[i];
            r.*Slots::uncertainty[i] = service.*ServiceSlots::uncertainty[i];
        }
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
