// The settings steps (wavelength path, quantification, peak and valley) publish their records
// in each sample's results.

#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/step_play.h"
#include "result/ResultGroup.h"
#include "result/ResultHelper.h"
#include "result/ResultRack.h"
#include "result/ResultSlot.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <map>

using namespace steptest;
using testsupport::ScreenStandIn;

namespace {

// Every group of the sample's results with its value text.
std::map<std::string, std::string> sampleResults(StepRig& rig, std::uint64_t job)
{
    std::map<std::string, std::string> values;
    rig.run.withSavedRack(
        [&](result::ResultRack& rack) {
            std::vector<result::ResultGroup*> groups;
            if (rack.getSlot("S1") != nullptr)
                rack.getSlot("S1")->getGroups(groups);
            result::ResultHelper helper(&rack);
            for (const auto* group : groups)
                values[group->getName()] = helper.getResultText("S1", group->getName());
        },
        nullptr, job);
    return values;
}

std::uint64_t runToRemoved(StepRig& rig, const method::Method& m, ScreenStandIn& screen)
{
    const std::uint64_t id = rig.run.startOn(m, 1, &screen);
    EXPECT_TRUE(rig.run.jobs.reaches(id, job::eJobStateRemoved));
    return id;
}

} // namespace

TEST(SettingsSteps, WavePathWritesTheWavelengthsOfTheAnalysisType)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    const struct
    {
        int type;
        std::vector<std::string> wavelengths; // "Wavelength1" ...
    } cases[] = {{eAnalysisTypeid_AnalysisType_Photometric, {"400.0", "500.0", "600.0"}},
                 {eAnalysisTypeid_AnalysisType_Quantification, {"450.0", "600.0"}},
                 {eAnalysisTypeid_AnalysisType_Scan, {}}};
    for (const auto& c : cases) {
        method::Method m = testsupport::makeMethod("W", "Wave", c.type);
        MFWavePathRecord& wave = add<method::MF_WavePath>(m)->getRecord();
        wave.m_wavelengthNum = 3;
        wave.m_wavelength1 = decfloat("600.0");
        wave.m_wavelength2 = decfloat("400.0");
        wave.m_wavelength3 = decfloat("500.04");
        wave.m_wavelength4 = decfloat("450.0");
        wave.m_wavelength5 = decfloat("450.0");
        wave.m_wavelength4Active = true; // with wavelength 1: a quantification's two
        wave.m_lamdaCorrect = decfloat("839.96");
        wave.m_step = decfloat("0.50");
        add<method::MF_EndOfMethod>(m);
        ScreenStandIn screen(rig.jobs());
        const auto results = sampleResults(rig, runToRemoved(rig, m, screen));
        EXPECT_EQ(results.at("WavelengthNum"), "3") << c.type;
        for (std::size_t k = 0; k < 5; ++k) {
            const std::string key = "Wavelength" + std::to_string(k + 1);
            if (k < c.wavelengths.size())
                EXPECT_EQ(results.count(key) ? results.at(key) : "-", c.wavelengths[k]) << c.type << key;
            else
                EXPECT_EQ(results.count(key), 0u) << c.type << key;
        }
        EXPECT_EQ(results.at("ScanStep"), "0.50");
        EXPECT_EQ(results.at("BackGroundCorr"), "1");
        EXPECT_EQ(results.at("LamdaCorr"), "840.0");
        EXPECT_EQ(results.at("LamdaMeas"), "400.0");
    }
}

TEST(SettingsSteps, QuantificationPublishesFormulaOrCurveDefinitions)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    const auto quantification = [](int calculation) {
        method::Method m = testsupport::makeMethod("Q", "Quant", eAnalysisTypeid_AnalysisType_Quantification);
        MFQuantificationRecord& q = add<method::MF_Quantification>(m)->getRecord();
        q.m_resultNum = eResultNum_2;
        q.m_result_1_name = "Iron";
        q.m_result_2_name = "Iron II";
        q.m_result_2_formula = "A1*2";
        q.m_result_2_limits = true;
        q.m_result_2_upperlimit = decfloat("2.5");
        q.m_aux_x_active = false;
        q.m_aux_y_active = true;
        q.m_aux_y_name = "dilution";
        q.m_aux_y_value = decfloat("1.5");
        q.m_aux_z_active = false;
        q.m_result_curve_name = "Nitrate";
        q.m_result_curve_limits = true;
        if (calculation != 0)
            add<method::MF_Calculation>(m)->getRecord().m_calculationType =
                static_cast<ECalculationType>(calculation);
        add<method::MF_EndOfMethod>(m);
        return m;
    };
    ScreenStandIn formulaScreen(rig.jobs());
    const auto formula =
        sampleResults(rig, runToRemoved(rig, quantification(eCalculationType_formula), formulaScreen));
    const std::map<std::string, std::string> expected{
        {"ResultNum", "2"},     {"Result1Name", "Iron"}, {"Result2Name", "Iron II"}, {"Formula2", "A1*2"},
        {"Result2Limits", "1"}, {"Upperlimit2", "2.5"},  {"Decimalplaces2", "1"},    {"AuxValue", "1"},
        {"XActive", "0"},       {"YActive", "1"},        {"ZActive", "0"},           {"Yname", "dilution"},
        {"Yvalue", "1.5"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(formula.count(key) ? formula.at(key) : "-", value) << key;
    for (const char* absent : {"Result3Name", "Xname", "Zvalue", "CurveName"})
        EXPECT_EQ(formula.count(absent), 0u) << absent;

    ScreenStandIn curveScreen(rig.jobs());
    const auto curve = sampleResults(rig, runToRemoved(rig, quantification(0), curveScreen));
    EXPECT_EQ(curve.at("CurveName"), "Nitrate");
    EXPECT_EQ(curve.at("ResultLimits"), "1");
    EXPECT_EQ(curve.count("Lowerlimit"), 1u);
    for (const char* absent : {"ResultNum", "Result1Name", "AuxValue"})
        EXPECT_EQ(curve.count(absent), 0u) << absent;
}

TEST(SettingsSteps, PeakValleyPublishesItsSearchRounded)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    const struct
    {
        const char* prominence;
        std::int16_t threshold;
        std::map<std::string, std::string> written;
    } cases[] = {{"3.0",
                  20,
                  {{"PeaksValleys", "0"},
                   {"Sensitivity", "0"},
                   {"Threshold", "20"},
                   {"Prominence", "3.0"},
                   {"MinDetect", "400.0"},
                   {"MaxDetect", "500.0"}}},
                 {"2.45", -5, {{"Threshold", "-5"}, {"Prominence", "2.4"}}}};
    for (const auto& c : cases) {
        method::Method m = testsupport::makeMethod("P", "Peaks", eAnalysisTypeid_AnalysisType_Scan);
        MFPeakValleyRecord& record = add<method::MF_PeakValley>(m)->getRecord();
        record.m_prominence = decfloat(c.prominence);
        record.m_threshold = c.threshold;
        add<method::MF_EndOfMethod>(m);
        ScreenStandIn screen(rig.jobs());
        const auto results = sampleResults(rig, runToRemoved(rig, m, screen));
        for (const auto& [key, value] : c.written)
            EXPECT_EQ(results.count(key) ? results.at(key) : "-", value) << c.prominence << key;
    }
}
