#include "importexport/FactoryMethods.h"

#include "importexport/PerformanceTestXml.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_FilterInitialization.h"
#include "methods/steps/MF_GratingInitialization.h"
#include "methods/steps/MF_LightSourceInitialization.h"
#include "methods/steps/MF_OperationCuvette.h"
#include "methods/steps/MF_OperationLid.h"
#include "methods/steps/MF_OperationQrReader.h"
#include "methods/steps/MF_OperationUsbA.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_Service.h"
#include "methods/steps/MF_ServiceInstrumentHistory.h"
#include "methods/steps/MF_Service_Diagnosis.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_TervalinDiff.h"
#include "methods/steps/MF_TervalinPhotometric.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/steps/MF_WavelengthCalibration.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace importexport {

namespace factorymethods_detail {

// A method of a title step and one step of each class, in order.
using MethodPtr = std::shared_ptr<method::Method>;

template <typename... Steps>
MethodPtr titled(const std::string& id, const std::string& title, EAnalysisType type)
{
    auto m = std::make_shared<method::Method>();
    auto head = std::make_shared<method::MF_Title>();
    head->getRecord().method_id = id;
    head->getRecord().m_method_title = title;
    head->getRecord().m_analysisType = type;
    m->addChild(head);
    (m->addChild(std::make_shared<Steps>()), ...);
    return m;
}

template <typename Step> Step& stepOf(const MethodPtr& m)
{
    for (std::uint32_t i = 0; i < m->getChildCount(); ++i)
        if (auto* step = dynamic_cast<Step*>(m->getChild(i).get()))
            return *step;
    std::abort(); // every caller names a step it put in
}

// A performance test measured at fixed wavelengths or over a range.
template <typename Measuring> MethodPtr performanceTest(const std::string& id, EAnalysisType type)
{
    return titled<method::MF_PerformanceTest, method::MF_Service, method::MF_WavePath, method::MF_Blank,
                  Measuring, method::MF_Calculation, method::MF_Report>(
        id, PerformanceTestXml::defaultTitle(id), type);
}

// A check standard of the test kit at one wavelength.
MethodPtr checkStandard(const std::string& id, const char* wavelength)
{
    MethodPtr m = performanceTest<method::MF_Photometric>(id, eAnalysisTypeid_AnalysisType_TervalinNivora);
    stepOf<method::MF_WavePath>(m).getRecord().m_wavelength1 = decfloat(wavelength);
    stepOf<method::MF_WavePath>(m).getRecord().m_wavelengthNum = 1;
    stepOf<method::MF_PerformanceTest>(m).getRecord().m_wavelength1 = decfloat(wavelength);
    stepOf<method::MF_PerformanceTest>(m).getRecord().m_wavelengthNum = 1;
    return m;
}

// A user method slot: the steps its parameter screen binds, with their
// defaults, one active wavelength of 546.0 nm and a blank to be measured; a
// scan slot also searches its spectrum for peaks and valleys.
template <typename... Measuring> MethodPtr userMethod(const std::string& id, EAnalysisType type)
{
    using namespace method;
    MethodPtr m = titled<MF_Sample, MF_OpticalPath, MF_WavePath, MF_Blank, Measuring..., MF_Calculation,
                         MF_Report, MF_EndOfMethod>(id, id, type);
    MFWavePathRecord& wavePath = stepOf<MF_WavePath>(m).getRecord();
    wavePath.m_wavelength1 = decfloat("546.0");
    wavePath.m_wavelengthNum = 1;
    wavePath.m_wavelength1Active = true;
    stepOf<MF_Blank>(m).getRecord().m_remeasureBlank = true;
    return m;
}

} // namespace factorymethods_detail

std::vector<std::shared_ptr<method::Method>> warmUpMethods()
{
    using namespace factorymethods_detail;
    using namespace method;
    return {
        titled<MF_FilterInitialization>("X01", "X01", eAnalysisTypeid_AnalysisType_FilterInitialization),
        titled<MF_GratingInitialization>("X02", "X02", eAnalysisTypeid_AnalysisType_GratingInitialization),
        titled<MF_WavelengthCalibration>("X03", "X03", eAnalysisTypeid_AnalysisType_WavelengthCalibration),
        titled<MF_LightSourceInitialization>("X04", "X04",
                                             eAnalysisTypeid_AnalysisType_LightSourceInitialization),
    };
}

std::vector<std::shared_ptr<method::Method>> serviceMethods()
{
    using namespace factorymethods_detail;
    using namespace method;
    std::vector<MethodPtr> methods;
    methods.push_back(
        titled<MF_OperationUsbA>("O01", "USB-A operation test", eAnalysisTypeid_AnalysisType_OperationUsbA));
    methods.push_back(titled<MF_OperationQrReader>("O02", "Barcode reader test",
                                                   eAnalysisTypeid_AnalysisType_OperationQrReader));
    methods.push_back(
        titled<MF_OperationLid>("O03", "Lid test", eAnalysisTypeid_AnalysisType_OperationLidSensor));
    methods.push_back(
        titled<MF_OperationCuvette>("O04", "Cuvette test", eAnalysisTypeid_AnalysisType_OperationCuveSensor));
    methods.push_back(titled<MF_FilterInitialization, MF_GratingInitialization, MF_WavelengthCalibration,
                             MF_LightSourceInitialization>("O05", "Initialisation test",
                                                           eAnalysisTypeid_AnalysisType_OperationInitial));
    methods.push_back(
        titled<MF_OperationUsbA>("O06", "USB-B operation test", eAnalysisTypeid_AnalysisType_OperationUsbB));
    methods.push_back(
        titled<MF_Service_Diagnosis>("P01", "Diagnosis", eAnalysisTypeid_AnalysisType_ServiceDiagnosis));
    methods.push_back(titled<MF_ServiceInstrumentHistory>(
        "Q01", "Instrument history", eAnalysisTypeid_AnalysisType_ServiceInstrumentHistory));

    methods.push_back(performanceTest<MF_Scan>("601", eAnalysisTypeid_AnalysisType_WavelengthAccuracy));
    for (const char* id : {"701", "702", "703", "704"})
        methods.push_back(
            performanceTest<MF_Photometric>(id, eAnalysisTypeid_AnalysisType_PhotometricAccuracy));
    methods.push_back(performanceTest<MF_Photometric>("801", eAnalysisTypeid_AnalysisType_PhotometricNoise));
    methods.push_back(performanceTest<MF_Photometric>("A01", eAnalysisTypeid_AnalysisType_PhotometricDrift));
    methods.push_back(performanceTest<MF_Scan>("B01", eAnalysisTypeid_AnalysisType_BaselineFlatness));
    methods.push_back(performanceTest<MF_Photometric>("C01", eAnalysisTypeid_AnalysisType_StrayLight));
    methods.push_back(checkStandard("D01", "445.0"));
    methods.push_back(checkStandard("D02", "525.0"));
    methods.push_back(checkStandard("D03", "690.0"));
    return methods;
}

std::vector<std::shared_ptr<method::Method>> adjustmentMethods()
{
    using namespace factorymethods_detail;
    using namespace method;
    std::vector<MethodPtr> methods;
    methods.push_back(titled<MF_Adjustment, MF_Report>("Y01", "System baseline",
                                                       eAnalysisTypeid_AnalysisType_Systembaseline));
    methods.push_back(
        titled<MF_Adjustment, MF_Report>("Z01", "Dark current", eAnalysisTypeid_AnalysisType_Darkcurrent));
    stepOf<MF_Adjustment>(methods.back()).getRecord().m_adjustType = eAdjustment_Darkcurrent;
    return methods;
}

std::shared_ptr<method::Method> codedTestMethod()
{
    using namespace factorymethods_detail;
    using namespace method;
    MethodPtr m = titled<MF_Sample, MF_OpticalPath, MF_WavePath, MF_Blank, MF_Tervalin, MF_TervalinDiff,
                         MF_TervalinPhotometric, MF_Calculation, MF_Report, MF_EndOfMethod>(
        "501", "501", eAnalysisTypeid_AnalysisType_Tervalin);
    MFWavePathRecord& wavePath = stepOf<MF_WavePath>(m).getRecord();
    wavePath.m_wavelengthNum = 1;
    wavePath.m_wavelength1Active = true;
    stepOf<MF_Blank>(m).getRecord().m_remeasureBlank = true;
    return m;
}

std::vector<std::shared_ptr<method::Method>> userMethods()
{
    using namespace factorymethods_detail;
    using Make = MethodPtr (*)(const std::string&, EAnalysisType);
    static const struct
    {
        EAnalysisType type;
        Make make;
    } kTypes[] = {
        {eAnalysisTypeid_AnalysisType_Photometric, &userMethod<method::MF_Photometric>},
        {eAnalysisTypeid_AnalysisType_Scan, &userMethod<method::MF_Scan, method::MF_PeakValley>},
        {eAnalysisTypeid_AnalysisType_Quantification, &userMethod<method::MF_Quantification, method::MF_Photometric>},
        {eAnalysisTypeid_AnalysisType_Color, &userMethod<method::MF_Color, method::MF_Photometric>},
    };
    std::vector<MethodPtr> methods;
    for (int type = 1; type <= 4; ++type)
        for (int slot = 1; slot <= 20; ++slot)
            methods.push_back(
                kTypes[type - 1].make(std::to_string(type * 100 + slot), kTypes[type - 1].type));
    return methods;
}

} // namespace importexport
