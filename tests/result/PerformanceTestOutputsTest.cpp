// The performance-test output records as the report step makes them up from a
// run's results; a value text that is no number gives NaN, never 0.

#include <gtest/gtest.h>

#include <map>

#include "result/PerformanceTestOutputs.h"

using result::measuredValue;

namespace {

struct FakeRun
{
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> lists;

    result::PerformanceRunResults results() const
    {
        return {[this](const std::string& name) {
                    auto it = texts.find(name);
                    return it == texts.end() ? std::string() : it->second;
                },
                [this](const std::string& name) {
                    auto it = lists.find(name);
                    return it == lists.end() ? std::vector<std::string>() : it->second;
                }};
    }
};

std::string text(const decfloat& value)
{
    return value.toString();
}

} // namespace

TEST(PerformanceTestOutputs, ValueTextsAreRoundedOrNaN)
{
    struct Case
    {
        const char* text;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {"0.0012", 4, "0.0012"},   {"546.074", 2, "546.07"}, {"0", 2, "0.00"},        {"340", 1, "340.0"},
        {"-0.0004", 4, "-0.0004"}, {" 12.5 nm", 1, "12.5"},  {"abc", 4, "NaN"},       {"", 2, "NaN"},
        {"1e999", 2, "NaN"},       {"nm 3", 2, "NaN"},       {"0.01250", 3, "0.012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(measuredValue(c.text, c.decimals)), c.expected) << c.text;

    EXPECT_EQ(result::valueBeforeBracket("0.0012 [OK]"), "0.0012");
    EXPECT_EQ(result::valueBeforeBracket("-0.31 [Not OK]"), "-0.31");
    EXPECT_EQ(result::valueBeforeBracket("0.30"), "0.30");
    EXPECT_EQ(result::valueBeforeBracket("[OK]"), "");
}

TEST(PerformanceTestOutputs, WavelengthAccuracyPointsKeepUnreadableDeviationsAsNaN)
{
    FakeRun run;
    run.texts = {{"ReferenceMaterialID", "HO-1"},     {"CertificationID", "C-9"},
                 {"CalibrationUncertainty1", "0.1"},  {"InstrumentSpecification1", "1.5"},
                 {"WavelengthAccuracyLimit", "1.64"}, {"OverAllStatus", "Passed"},
                 {"PerformanceWavelengthNum", "4"},   {"RefWavelength1", "241.13"},
                 {"RefWavelength2", "287.18"},        {"RefWavelength3", "361.3"}};
    run.lists = {{"PerformanceResultValue", {"0.12 [nm]", ">2.50 [nm]", "n/a [nm]"}},
                 {"IndivStatus", {"OK", "Not OK", "ok"}}};
    const MFWavelengthAccuracyOutputRecord output = result::makeWavelengthAccuracyOutput(run.results());
    EXPECT_EQ(output.method_id, "VORTLAKPTWA");
    ASSERT_EQ(output.chart_section_list.size(), 2u);
    EXPECT_EQ(output.chart_section_list[1].chart_caption, "Wavelength Accuracy Result");
    const auto& main = output.main_results;
    EXPECT_EQ(main.ref_material_id, "HO-1");
    EXPECT_EQ(text(main.calib_uncertainty), "0.10");
    EXPECT_EQ(text(main.ins_specification), "1.50");
    EXPECT_EQ(main.overall_status, eStatus_Passed);
    ASSERT_EQ(main.output_list.size(), 4u);
    EXPECT_EQ(text(main.output_list[0].wavelength), "241.13");
    EXPECT_EQ(text(main.output_list[0].deviation), "0.12");
    EXPECT_EQ(main.output_list[0].indiv_status, eStatus_Passed);
    EXPECT_EQ(text(main.output_list[1].deviation), "NaN"); // only known to lie beyond 2.50
    EXPECT_EQ(main.output_list[1].indiv_status, eStatus_Failed);
    EXPECT_EQ(text(main.output_list[2].wavelength), "361.30");
    EXPECT_EQ(text(main.output_list[2].deviation), "NaN"); // unreadable, not 0.00
    EXPECT_EQ(main.output_list[2].indiv_status, eStatus_Failed);
    EXPECT_EQ(text(main.output_list[3].wavelength), "NaN"); // no such result
    EXPECT_EQ(text(main.output_list[3].deviation), "NaN");
    EXPECT_EQ(WavelengthAccuracyOutputRecord_Converter()
                  .exportRecord(main.output_list[2])
                  ->getParam("deviation")
                  .getValue(),
              "NaN");

    run.texts["PerformanceWavelengthNum"] = "12";
    EXPECT_EQ(result::makeWavelengthAccuracyOutput(run.results()).main_results.output_list.size(), 10u);
    run.texts["OverAllStatus"] = "passed";
    EXPECT_EQ(result::makeWavelengthAccuracyOutput(run.results()).main_results.overall_status,
              eStatus_Failed);
}

TEST(PerformanceTestOutputs, PhotometricAccuracyEntriesFromTheEvaluationTexts)
{
    FakeRun run;
    run.texts = {{"PerformanceWavelengthNum", "7"},
                 {"OverAllStatus", "Failed"},
                 {"RefWavelength1", "440"},
                 {"RefAbsorbance1", "0.5012"},
                 {"CalibrationUncertainty1", "0.004"},
                 {"InstrumentSpecification1", "0.005"},
                 {"RefAbsorbance2", "certified"}};
    run.lists = {{"AbsorbanceResults", {"0.5024", "1.0"}},
                 {"PerformanceResultValue", {"0.0012 [OK]", "-0.0100 [Not OK]"}},
                 {"IndivStatus", {"OK", "Not OK"}},
                 {"PhotometricAccuracyLimit", {"\xC2\xB1 0.0084", "\xC2\xB1 0.0090"}}};
    const auto output = result::makePhotometricAccuracyOutput(run.results());
    EXPECT_EQ(output.method_id, "VORTLAKPTPA");
    ASSERT_EQ(output.chart_section_list.size(), 1u);
    EXPECT_EQ(output.chart_section_list[0].chart_src, "chart-photometricaccuracy.svg");
    const auto& list = output.main_results.output_list;
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(text(list[0].wavelength), "440.0");
    EXPECT_EQ(text(list[0].ref_abs), "0.5012");
    EXPECT_EQ(text(list[0].calib_uncertainty), "0.0040");
    EXPECT_EQ(text(list[0].meas_abs), "0.5024");
    EXPECT_EQ(text(list[0].deviation), "0.0012");
    EXPECT_EQ(text(list[0].limit), "0.0084");
    EXPECT_EQ(list[0].indiv_status, eStatus_Passed);
    EXPECT_EQ(list[0].wavelength_unit, eCommonUnit_nm);
    EXPECT_EQ(text(list[1].ref_abs), "NaN"); // a certified value that cannot be read
    EXPECT_EQ(text(list[1].deviation), "-0.0100");
    EXPECT_EQ(list[1].indiv_status, eStatus_Failed);
    EXPECT_EQ(text(list[4].meas_abs), "NaN");

    for (const char* count : {"0", "x", "-2"}) {
        run.texts["PerformanceWavelengthNum"] = count;
        EXPECT_TRUE(result::makePhotometricAccuracyOutput(run.results()).main_results.output_list.empty())
            << count;
    }
}

TEST(PerformanceTestOutputs, NoiseDriftBaselineAndStrayLightFollowTheRunsUnit)
{
    FakeRun run;
    run.texts = {{"Unit", "2"},        {"LimitA", "0.001"},        {"LimitT", "0.25"},
                 {"Duration", "600"},  {"Interval", "30"},         {"RefWavelength1", "500"},
                 {"TestMedia", "air"}, {"OverAllStatus", "Passed"}};
    run.lists = {{"PerformanceResultValue", {"0.117"}},
                 {"TransmittanceResults", {"99.951", "-"}},
                 {"AbsorbanceResults", {"0.00012"}}};
    const auto noise = result::makePhotometricNoiseOutput(run.results());
    EXPECT_EQ(noise.method_id, "VORTLAKPTPN");
    EXPECT_EQ(noise.main_results.test_media, "air");
    EXPECT_EQ(noise.main_results.duration, 600);
    EXPECT_EQ(text(noise.main_results.wavelength), "500.0");
    EXPECT_EQ(text(noise.main_results.photometric_noise), "0.12");
    EXPECT_EQ(noise.main_results.photometric_noise_unit, eCommonUnit_transmittance);
    EXPECT_EQ(text(noise.main_results.limit), "0.25");
    ASSERT_EQ(noise.raw_results.size(), 2u);
    EXPECT_EQ(text(noise.raw_results[0].measured_value), "99.95");
    EXPECT_EQ(text(noise.raw_results[1].measured_value), "NaN");
    EXPECT_EQ(noise.raw_results[1].measured_value_unit, eCommonUnit_transmittance);

    run.texts["Unit"] = "1";
    const auto drift = result::makePhotometricDriftOutput(run.results());
    EXPECT_EQ(drift.method_id, "VORTLAKPTDF");
    EXPECT_EQ(drift.main_results.interval, 30);
    EXPECT_EQ(text(drift.main_results.photometric_drift), "0.1170");
    EXPECT_EQ(text(drift.main_results.limit), "0.0010");
    EXPECT_EQ(drift.main_results.limit_unit, eCommonUnit_absorbance);
    ASSERT_EQ(drift.raw_results.size(), 1u);
    EXPECT_EQ(text(drift.raw_results[0].measured_value), "0.0001");
    // A run without its unit measured absorbance.
    run.texts.erase("Unit");
    EXPECT_EQ(result::makePhotometricNoiseOutput(run.results()).main_results.limit_unit,
              eCommonUnit_absorbance);

    // The calculation step stores the largest deviation as the list's first entry.
    run.lists["PerformanceResultValue"] = {"0.00345 [OK]"};
    run.lists["Wavelengths"] = {"340.4", "400", "500"};
    run.lists["AbsorbanceResults"] = {"0.0010", "x"};
    const auto baseline = result::makeBaselineFlatnessOutput(run.results());
    EXPECT_EQ(baseline.method_id, "VORTLAKPTBF");
    EXPECT_EQ(text(baseline.main_results.max_deviation), "0.0034");
    ASSERT_EQ(baseline.raw_results.size(), 3u);
    EXPECT_EQ(text(baseline.raw_results[0].wavelength), "340");
    EXPECT_EQ(text(baseline.raw_results[0].measured_value), "0.0010");
    EXPECT_EQ(text(baseline.raw_results[1].measured_value), "NaN");
    EXPECT_EQ(text(baseline.raw_results[2].measured_value), "NaN");

    const auto stray = result::makeStrayLightOutput(run.results());
    EXPECT_EQ(stray.method_id, "VORTLAKPTSL");
    EXPECT_EQ(text(stray.main_results.wavelength), "500.0");
    EXPECT_EQ(text(stray.main_results.stray_light), "99.95");
    EXPECT_EQ(text(stray.main_results.limit), "0.25");
    EXPECT_EQ(stray.main_results.overall_status, eStatus_Passed);
}
