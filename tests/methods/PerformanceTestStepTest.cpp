// The performance-test step: its results per test type, the instrument's
// photometric tolerance, and the service method's values in service mode.

#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_Service.h"
#include "methods/step_play.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using steptest::add;
using steptest::StepRig;
using testsupport::ScreenStandIn;

namespace {

method::Method performanceMethod(const std::string& id, int type, std::int16_t wavelengths)
{
    method::Method m = testsupport::makeMethod(id, "performance " + id, type);
    auto& r = add<method::MF_PerformanceTest>(m)->getRecord();
    r.m_wavelengthNum = wavelengths;
    r.m_refMaterial_ID = "RM-7";
    r.m_certificateID = "CERT-1";
    r.m_testMedia = "water";
    r.m_wavelength1 = decfloat("279.4");
    r.m_wavelength2 = decfloat("360.9");
    r.m_refAbsorbance1 = decfloat("0.5999");
    r.m_refAbsorbance2 = decfloat("2.1");
    r.m_refAbsorbance4 = decfloat("0.98765");
    r.m_calibrationUncertainty1 = decfloat("0.125");
    r.m_limitA = decfloat("0.002");
    r.m_limitT = decfloat("0.5");
    r.m_duration = 10;
    r.m_interval = 2;
    return m;
}

// The step's results of the saved rack, "" for a result not written.
std::vector<std::string> results(StepRig& rig, const method::Method& m, bool serviceMode,
                                 const std::vector<std::string>& keys)
{
    ScreenStandIn screen(rig.jobs());
    screen.setServiceMode(serviceMode);
    const steptest::Finished end = steptest::runToEnd(rig, m, 1, screen);
    EXPECT_TRUE(end.removed);
    std::vector<std::string> out;
    for (const std::string& key : keys) {
        const std::string value = rig.run.savedValues({"S1"}, key, nullptr, end.id).at(0);
        out.push_back(value == "-" ? "" : value); // "-": no such result
    }
    return out;
}

} // namespace

TEST(PerformanceTestStep, InstrumentSpecificationByReferenceAbsorbance)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0.5999", "0.0020"}, {"0.6", "0.0050"},    {"2.0999", "0.0050"}, {"2.1", "0.0100"},
        {"2.5998", "0.0100"}, {"2.5999", "0.0100"}, {"2.6", "0.0000"},    {"3", "0.0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rescaled(method::MF_PerformanceTest::getInstrumentSpecification(decfloat(c.first)), -4)
                      .toString(),
                  c.second)
            << c.first;
}

TEST(PerformanceTestStep, ResultsPerTestType)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    const std::vector<std::string> keys = {"ReferenceMaterialID",
                                           "TestMedia",
                                           "CertificationID",
                                           "CalibrationUncertainty1",
                                           "PerformanceWavelengthNum",
                                           "RefWavelength1",
                                           "RefWavelength2",
                                           "RefAbsorbance1",
                                           "RefAbsorbance4",
                                           "InstrumentSpecification1",
                                           "InstrumentSpecification2",
                                           "LimitA",
                                           "LimitT",
                                           "Duration",
                                           "Interval"};
    const struct
    {
        int type;
        std::int16_t wavelengths;
        std::vector<std::string> expected;
    } cases[] = {
        {6, 2, {"RM-7", "", "CERT-1", "0.12", "2", "279.4", "360.9", "", "", "1.5", "", "", "", "", ""}},
        {7,
         2,
         {"RM-7", "", "CERT-1", "0.1250", "2", "279.4", "360.9", "0.5999", "", "0.0020", "0.0100", "", "", "",
          ""}},
        {7, 0, {"RM-7", "", "CERT-1", "", "0", "", "", "", "", "", "", "", "", "", ""}},
        {8, 1, {"", "water", "", "", "1", "279.4", "", "", "", "", "", "0.0020", "", "10", ""}},
        {10, 1, {"", "", "", "", "1", "", "", "", "", "", "", "0.0020", "", "10", "2"}},
        {11, 1, {"", "", "", "", "1", "", "", "", "", "", "", "0.0020", "", "", ""}},
        {12, 1, {"RM-7", "", "CERT-1", "", "1", "279.4", "", "", "", "", "", "0.0020", "", "", ""}},
        {13, 9, {"", "", "", "", "9", "", "", "0.600", "0.988", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(
            results(rig, performanceMethod("P" + std::to_string(c.type), c.type, c.wavelengths), false, keys),
            c.expected);
    }
    // Transmission limits.
    method::Method m = performanceMethod("PT", 11, 1);
    steptest::stepOf<method::MF_PerformanceTest>(m)->getRecord().m_unit = ePerformanceTestUnit_Transmission;
    EXPECT_EQ(results(rig, m, false, {"LimitA", "LimitT"}), (std::vector<std::string>{"", "0.50"}));
}

TEST(PerformanceTestStep, ServiceModeTakesTheServiceStepsValues)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    method::Method m = performanceMethod("PS", 7, 1);
    auto& service = add<method::MF_Service>(m)->getRecord();
    service.m_wavelengthNum = 2;
    service.m_wavelength1 = decfloat("440.0");
    service.m_wavelength2 = decfloat("546.1");
    service.m_refAbsorbance1 = decfloat("0.25");
    service.m_refAbsorbance2 = decfloat("1.5");
    service.m_calibrationUncertainty2 = decfloat("0.003");
    service.m_refMaterial_ID = "SRV";
    service.m_certificateID = "SRV-CERT";
    const std::vector<std::string> keys = {"ReferenceMaterialID",      "CertificationID",
                                           "PerformanceWavelengthNum", "RefWavelength2",
                                           "RefAbsorbance2",           "CalibrationUncertainty2"};
    EXPECT_EQ(results(rig, m, true, keys),
              (std::vector<std::string>{"SRV", "SRV-CERT", "2", "546.1", "1.5000", "0.0030"}));
    // Outside service mode the step's own values.
    EXPECT_EQ(results(rig, m, false, keys).at(0), "RM-7");
    // In service mode without a service step: the step's own values too.
    EXPECT_EQ(results(rig, performanceMethod("PN", 7, 1), true, keys),
              (std::vector<std::string>{"RM-7", "CERT-1", "1", "", "", ""}));
}

TEST(PerformanceTestStep, ServiceTakeoverCopiesTheFieldsOfEachType)
{
    MFServiceRecord service;
    service.m_refMaterial_ID = "SRV";
    service.m_certificateID = "SRV-CERT";
    service.m_calibrationUncertainty1 = decfloat("0.33");
    service.m_minWavelength = decfloat("300.0");
    service.m_maxWavelength = decfloat("700.0");
    service.m_wavelengthNum = 2;
    service.m_wavelength1 = decfloat("450.0");
    service.m_wavelength2 = decfloat("550.0");
    service.m_refAbsorbance2 = decfloat("0.75");
    service.m_calibrationUncertainty2 = decfloat("0.0070");
    service.m_testMedia = "air";
    service.m_unit = ePerformanceTestUnit_Transmission;
    service.m_limitA = decfloat("0.0050");
    service.m_limitT = decfloat("0.20");
    service.m_duration = 9;
    service.m_interval = 3;

    using R = MFPerformanceTestRecord;
    const std::vector<std::pair<const char*, std::function<std::string(const R&)>>> fields = {
        {"reference", [](const R& r) { return r.m_refMaterial_ID + "/" + r.m_certificateID; }},
        {"uncertainty1", [](const R& r) { return r.m_calibrationUncertainty1.toString(); }},
        {"range",
         [](const R& r) { return r.m_minWavelength.toString() + "-" + r.m_maxWavelength.toString(); }},
        {"count", [](const R& r) { return std::to_string(r.m_wavelengthNum); }},
        {"wavelength1", [](const R& r) { return r.m_wavelength1.toString(); }},
        {"wavelength2", [](const R& r) { return r.m_wavelength2.toString(); }},
        {"active",
         [](const R& r) { return std::to_string(r.m_wavelength1Active + 2 * r.m_wavelength2Active); }},
        {"reference2",
         [](const R& r) {
             return r.m_refAbsorbance2.toString() + "/" + r.m_calibrationUncertainty2.toString();
         }},
        {"media", [](const R& r) { return r.m_testMedia; }},
        {"unit", [](const R& r) { return std::to_string(r.m_unit); }},
        {"limitA", [](const R& r) { return r.m_limitA.toString(); }},
        {"limitT", [](const R& r) { return r.m_limitT.toString(); }},
        {"duration", [](const R& r) { return std::to_string(r.m_duration); }},
        {"interval", [](const R& r) { return std::to_string(r.m_interval); }},
    };
    // The fields each type takes over; the others keep the step's own.
    const std::vector<std::pair<int, std::string>> cases = {
        {6, "reference uncertainty1 range count wavelength1 wavelength2 active "},
        {7, "reference uncertainty1 count wavelength1 wavelength2 active reference2 "},
        {8, "wavelength1 media unit limitA duration "},
        {10, "unit limitA duration interval "},
        {11, "limitA "},
        {12, "reference wavelength1 limitT "},
        {13, ""},
    };
    const R own;
    for (const auto& [type, expected] : cases) {
        method::MF_PerformanceTest step;
        step.takeOverServiceRecord(type, service);
        std::string changed;
        for (const auto& [name, value] : fields)
            if (value(step.getRecord()) != value(own))
                changed += std::string(name) + " ";
        EXPECT_EQ(changed, expected) << "type " << type;
    }
}
