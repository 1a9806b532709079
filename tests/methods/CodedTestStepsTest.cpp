// The coded-test steps (kit settings, difference test, measurement) run in
// jobs against the simulated cell and barcode reader, with a synthetic iron
// kit; the recording stand-in plays the coded-test screens.

#include "methods/steps/MF_TervalinDiff.h"
#include "methods/step_play.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

using namespace steptest;
using testsupport::ScreenStandIn;

namespace {

MFTervalinRecord ironKitRecord()
{
    MFTervalinRecord kit;
    kit.m_entityName = "$Eisen";
    kit.m_entityNo = 101;
    kit.m_entityVersion = "1.2";
    kit.m_articalNo = 114761;
    kit.m_bundleCode = "B7";
    kit.m_LotNo = "None";
    kit.m_citations = "Fe,,Fe2O3,";
    kit.m_resultsUnit = ";mg/l,,umol/l;g/l";
    kit.m_dilutionfactor = decfloat("2.5");
    kit.m_expiredDate = "2027/5/31";
    return kit;
}

std::string single(StepRig& rig, std::uint64_t job, const std::string& key)
{
    const std::vector<std::string> values = rig.run.savedValues({"S1"}, key, nullptr, job);
    return values.empty() ? std::string("<none>") : values.front();
}

} // namespace

TEST(CodedTestSteps, ValueTextsInTheKitsUnitAndDecimals)
{
    const struct
    {
        EUnit unit;
        const char* text;
        const char* result;
    } cases[] = {{eUnitid_Unit_absorbance, "0.85049", "0.850"},
                 {eUnitid_Unit_transmittance, "14.125", "14.12"},
                 {eUnitid_Unit_both, "0.1234/75.02", "0.123/75.02"},
                 {eUnitid_Unit_both, "0.1234", "0.123/NaN"},
                 {eUnitid_Unit_absorbance, "E12", "NaN"},
                 {static_cast<EUnit>(0), "0.5", ""}};
    for (const auto& c : cases) {
        method::MF_TervalinPhotometric step;
        step.getRecord().m_unit = c.unit;
        step.addMeasuredValue(0, c.text);
        EXPECT_EQ(step.results(), std::vector<std::string>{c.result}) << c.text;
    }
}

TEST(CodedTestSteps, MeasuresTheKitAndPublishesItsSettings)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    method::Method m = codedTestMethod("501", ironKitRecord());
    MFTervalinDiffRecord& diff = add<method::MF_TervalinDiff>(m)->getRecord();
    diff.m_entityNo = 7;
    diff.m_articalNo = 8;
    ScreenStandIn screen(rig.jobs());
    playMeasuringScreen(screen);
    const JobRun run = runMethod(rig, m, screen);
    EXPECT_EQ(run.status, "0");
    EXPECT_TRUE(rig.reactions.popups().empty());

    // The correction wavelength first; the kit's value is not corrected by the step.
    const auto sent = rig.cellCommands("MSPL");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rfind("MSPL<1,8400,", 0), 0u) << sent[0];
    const Stored values = storedList(rig, run.job, "AbsorbanceResults");
    ASSERT_EQ(values.values.size(), 1u);
    EXPECT_NEAR(std::stod(values.values[0]), modelAbsorbance(546.0), 0.002);
    EXPECT_EQ(values.unit, 1u);
    EXPECT_NEAR(std::stod(single(rig, run.job, "SampleTurbidityCorr")), modelAbsorbance(840.0), 0.002);
    EXPECT_EQ(lastArgs(screen, "update_wavelength_A_value_1").value(0).toString().toStdString(),
              values.values[0]);
    EXPECT_FALSE(lastArgs(screen, "signal_stopButtonEnable").value(0).toBool());

    const std::pair<const char*, std::string> written[] = {
        {"DiffMeasure", "1"},
        {"Unit", "1"},
        {"EntityName", "$Eisen"},
        {"EntityName_Translated", MethodHelper::getAnalyteTitle("$Eisen").toStdString()},
        {"EntityNo", "7"}, // the difference test's, written after the kit's
        {"EntityVer", ""},
        {"ArticalNo", "8"},
        {"BundleCode", "B7"},
        {"TurbidityCorr", "1"},
        {"ReagentBlankUseCustom", "0"},
        {"SampleBlankFlag", "0"},
        {"LotId", translator::UVTranslator::current().getSpectroNoneStr().toStdString()},
        {"AllowTurbidityCorr", "1"},
        {"TestKitExpired", "0"},
        {"StandardTestKitExpiredTime", "2027/5/31"},
        {"DilutionFactor", "2.500"},
        {"Dilution", "1"},
    };
    for (const auto& [key, value] : written)
        EXPECT_EQ(single(rig, run.job, key), value) << key;
    EXPECT_EQ(storedList(rig, run.job, "Citations").values, (std::vector<std::string>{"Fe", "Fe2O3"}));
    EXPECT_EQ(storedList(rig, run.job, "CitationUnits").values, (std::vector<std::string>{"mg/l", "umol/l"}));
}

TEST(CodedTestSteps, TheBMeasurementOfAKitWithoutDifferenceMeasuresNothing)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1"));
    const struct
    {
        bool differential;
        const char* diffMeasure;
        std::size_t runs;
    } cases[] = {{false, "0", 0}, {true, "1", 1}};
    std::size_t sent = 0;
    for (const auto& c : cases) {
        MFTervalinRecord kit = ironKitRecord();
        kit.m_allowDifferential = c.differential;
        ScreenStandIn screen(rig.jobs());
        screen.setSpectroBMeasure(true);
        playMeasuringScreen(screen);
        const JobRun run = runMethod(rig, codedTestMethod(c.differential ? "503" : "502", kit), screen);
        EXPECT_EQ(run.status, "0") << c.differential;
        EXPECT_EQ(single(rig, run.job, "DiffMeasure"), c.diffMeasure) << c.differential;
        EXPECT_EQ(storedList(rig, run.job, "AbsorbanceResults").values.size(), c.runs) << c.differential;
        EXPECT_EQ(rig.cellCommands("MSPL").size(), sent + c.runs) << c.differential;
        sent = rig.cellCommands("MSPL").size();
        if (!c.differential) {
            EXPECT_EQ(single(rig, run.job, "Unit"), "-") << "nothing of the measurement";
        }
    }
}
