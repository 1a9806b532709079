#include "importexport/FactoryMethods.h"

#include "importexport/PerformanceTestXml.h"
#include "methods/calculation/WavelengthWindows.h"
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
#include "util/PerformanceTestWavelengths.h"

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

// A performance test as the instrument ships it: its sample in the 10 mm
// holder, the wave path without a background correction (it would take a
// neutral filter's level away), its blank measured anew, the test's step
// with its figures (set by the caller), the measuring steps, the verdict
// and the report.
template <typename... Measuring> MethodPtr performanceTest(const std::string& id, EAnalysisType type)
{
    using namespace method;
    MethodPtr m =
        titled<MF_Sample, MF_OpticalPath, MF_WavePath, MF_Blank, MF_PerformanceTest, MF_Service, Measuring...,
               MF_Calculation, MF_Report, MF_EndOfMethod>(id, PerformanceTestXml::defaultTitle(id), type);
    stepOf<MF_OpticalPath>(m).getRecord().m_cuvettePosition = eCuvettePosition_10mm;
    stepOf<MF_WavePath>(m).getRecord().m_backgroundCorrect = false;
    stepOf<MF_Blank>(m).getRecord().m_remeasureBlank = true;
    return m;
}

MFPerformanceTestRecord& testOf(const MethodPtr& m)
{
    return stepOf<method::MF_PerformanceTest>(m).getRecord();
}

// A test at one wavelength (nm), in the test's record and the wave path.
MethodPtr atWavelength(MethodPtr m, const char* nm)
{
    MFWavePathRecord& wavePath = stepOf<method::MF_WavePath>(m).getRecord();
    wavePath.m_wavelength1 = decfloat(nm);
    wavePath.m_wavelength1Active = true;
    wavePath.m_wavelengthNum = 1;
    testOf(m).m_wavelength1 = decfloat(nm);
    testOf(m).m_wavelengthNum = 1;
    return m;
}

// A scan from first to last (nm, one decimal) in steps of 1 nm.
void scanRange(const MethodPtr& m, const decfloat& first, const decfloat& last)
{
    MFWavePathRecord& wavePath = stepOf<method::MF_WavePath>(m).getRecord();
    wavePath.m_minWavelength = testOf(m).m_minWavelength = first;
    wavePath.m_maxWavelength = testOf(m).m_maxWavelength = last;
    wavePath.m_step = decfloat("1.0");
}

// Wavelength accuracy against the reference wavelengths that both editions
// can scan (the VIS edition's list); the parameter screen puts the
// instrument's own list in place. The scan, and the peak search, cover them
// with 10 nm to spare.
MethodPtr wavelengthAccuracy()
{
    MethodPtr m = performanceTest<method::MF_Scan, method::MF_PeakValley>(
        "601", eAnalysisTypeid_AnalysisType_WavelengthAccuracy);
    std::vector<decfloat> references;
    for (const QString& nm : util::wavelengthAccuracyReferencesVIS())
        references.emplace_back(nm.toStdString());
    method::calculation::setActiveWavelengths(testOf(m), references);
    constexpr int kVisEdition = 1;
    const auto range = method::calculation::wavelengthAccuracyScanRange(references, kVisEdition);
    scanRange(m, range->first, range->second);
    MFPeakValleyRecord& peaks = stepOf<method::MF_PeakValley>(m).getRecord();
    peaks.m_minDetect = range->first;
    peaks.m_maxDetect = range->second;
    return m;
}

// Photometric accuracy of a neutral reference of one absorbance level at the
// five reference wavelengths, each certified to 0.0100.
MethodPtr photometricAccuracy(const char* id, const char* absorbance)
{
    MethodPtr m =
        performanceTest<method::MF_Photometric>(id, eAnalysisTypeid_AnalysisType_PhotometricAccuracy);
    MFPerformanceTestRecord& test = testOf(m);
    MFWavePathRecord& wavePath = stepOf<method::MF_WavePath>(m).getRecord();
    const QStringList& references = util::photometricAccuracyReferences();
    struct Slot
    {
        decfloat* wavelength;
        bool* active;
        decfloat* absorbance;
        decfloat* uncertainty;
        decfloat* measured;
        bool* measuredActive;
    };
    const Slot slots[] = {
        {&test.m_wavelength1, &test.m_wavelength1Active, &test.m_refAbsorbance1,
         &test.m_calibrationUncertainty1, &wavePath.m_wavelength1, &wavePath.m_wavelength1Active},
        {&test.m_wavelength2, &test.m_wavelength2Active, &test.m_refAbsorbance2,
         &test.m_calibrationUncertainty2, &wavePath.m_wavelength2, &wavePath.m_wavelength2Active},
        {&test.m_wavelength3, &test.m_wavelength3Active, &test.m_refAbsorbance3,
         &test.m_calibrationUncertainty3, &wavePath.m_wavelength3, &wavePath.m_wavelength3Active},
        {&test.m_wavelength4, &test.m_wavelength4Active, &test.m_refAbsorbance4,
         &test.m_calibrationUncertainty4, &wavePath.m_wavelength4, &wavePath.m_wavelength4Active},
        {&test.m_wavelength5, &test.m_wavelength5Active, &test.m_refAbsorbance5,
         &test.m_calibrationUncertainty5, &wavePath.m_wavelength5, &wavePath.m_wavelength5Active}};
    for (int i = 0; i < references.size() && i < 5; ++i) {
        *slots[i].wavelength = *slots[i].measured = decfloat(references[i].toStdString());
        *slots[i].active = *slots[i].measuredActive = true;
        *slots[i].absorbance = decfloat(absorbance);
        *slots[i].uncertainty = decfloat("0.0100");
    }
    test.m_wavelengthNum = wavePath.m_wavelengthNum = static_cast<std::int16_t>(references.size());
    return m;
}

// Readings of air at 500 nm for 60 s, their RMS within 0.0010 A.
MethodPtr photometricNoise()
{
    MethodPtr m = atWavelength(
        performanceTest<method::MF_Photometric>("801", eAnalysisTypeid_AnalysisType_PhotometricNoise), "500");
    testOf(m).m_duration = 60;
    testOf(m).m_limitA = decfloat("0.0010");
    return m;
}

// A reading every 10 s for 300 s at 500 nm, none drifting beyond 0.0020 A.
MethodPtr photometricDrift()
{
    MethodPtr m = atWavelength(
        performanceTest<method::MF_Photometric>("A01", eAnalysisTypeid_AnalysisType_PhotometricDrift), "500");
    testOf(m).m_duration = 300;
    testOf(m).m_interval = 10;
    testOf(m).m_limitA = decfloat("0.0020");
    return m;
}

// The empty holder scanned from the UV edition's lower limit (the screen
// raises it on the VIS edition) to 1000 nm, within 0.0030 A of zero.
MethodPtr baselineFlatness()
{
    MethodPtr m = performanceTest<method::MF_Scan>("B01", eAnalysisTypeid_AnalysisType_BaselineFlatness);
    scanRange(m, decfloat("190.0"), decfloat("1000.0"));
    testOf(m).m_limitA = decfloat("0.0030");
    return m;
}

// A cut-off filter's transmittance at 340 nm (a wavelength both editions
// offer), at most 0.10 %T.
MethodPtr strayLight()
{
    MethodPtr m = atWavelength(
        performanceTest<method::MF_Photometric>("C01", eAnalysisTypeid_AnalysisType_StrayLight), "340");
    testOf(m).m_unit = ePerformanceTestUnit_Transmission;
    testOf(m).m_limitT = decfloat("0.10");
    stepOf<method::MF_Photometric>(m).getRecord().m_unit = eUnitid_Unit_transmittance;
    return m;
}

// The four solutions of a check standard at one wavelength: desired
// absorbances 0.200, 0.500, 1.000 and 1.500, each within 0.020.
MethodPtr checkStandard(const char* id, const char* wavelength)
{
    MethodPtr m = atWavelength(
        performanceTest<method::MF_Photometric>(id, eAnalysisTypeid_AnalysisType_TervalinNivora), wavelength);
    MFPerformanceTestRecord& test = testOf(m);
    test.m_refAbsorbance1 = decfloat("0.200");
    test.m_refAbsorbance2 = decfloat("0.500");
    test.m_refAbsorbance3 = decfloat("1.000");
    test.m_refAbsorbance4 = decfloat("1.500");
    test.m_calibrationUncertainty1 = test.m_calibrationUncertainty2 = test.m_calibrationUncertainty3 =
        test.m_calibrationUncertainty4 = decfloat("0.020");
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

// A quantification slot calculates by formula: one result, "c" in mg/l,
// the absorbance at its wavelength with three decimals, and no sample
// factors (the start would ask for each one it uses).
MethodPtr quantificationMethod(const std::string& id, EAnalysisType type)
{
    MethodPtr m = userMethod<method::MF_Quantification, method::MF_Photometric>(id, type);
    MFQuantificationRecord& result = stepOf<method::MF_Quantification>(m).getRecord();
    result.m_resultNum = eResultNum_1;
    result.m_result_1_name = "c";
    result.m_result_1_unit = "mg/l";
    result.m_result_1_formula = "A1";
    result.m_result_1_decimal = eDecimals_3;
    result.m_aux_x_active = result.m_aux_y_active = result.m_aux_z_active = false;
    result.m_auxValue = eAuxValue_0;
    return m;
}

// A colour slot measures its scale's wavelengths alone: its screen offers
// no background correction.
MethodPtr colourMethod(const std::string& id, EAnalysisType type)
{
    MethodPtr m = userMethod<method::MF_Color, method::MF_Photometric>(id, type);
    stepOf<method::MF_WavePath>(m).getRecord().m_backgroundCorrect = false;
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

    methods.push_back(wavelengthAccuracy());
    // Four levels of neutral references.
    methods.push_back(photometricAccuracy("701", "0.5000"));
    methods.push_back(photometricAccuracy("702", "1.0000"));
    methods.push_back(photometricAccuracy("703", "1.5000"));
    methods.push_back(photometricAccuracy("704", "2.0000"));
    methods.push_back(photometricNoise());
    methods.push_back(photometricDrift());
    methods.push_back(baselineFlatness());
    methods.push_back(strayLight());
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
        {eAnalysisTypeid_AnalysisType_Quantification, &quantificationMethod},
        {eAnalysisTypeid_AnalysisType_Color, &colourMethod},
    };
    std::vector<MethodPtr> methods;
    for (int type = 1; type <= 4; ++type)
        for (int slot = 1; slot <= 20; ++slot)
            methods.push_back(
                kTypes[type - 1].make(std::to_string(type * 100 + slot), kTypes[type - 1].type));
    return methods;
}

} // namespace importexport
