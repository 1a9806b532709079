// Colour scales over a real result rack: each scale's evaluation with its
// marks and display rounding, the illuminant-C/2° pass, the verdict, and the
// output builders' screen rows and write-backs.

#include "methods/calculation/Colour.h"
#include "SampleTexts.h"
#include "methods/MFEnums.h"
#include "methods/calculation/SampleResults.h"
#include "result/ResultRack.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace method::calculation;
using calculationtest::resultText;

namespace {

std::vector<std::string> repeated(const std::string& text, std::size_t n)
{
    return std::vector<std::string>(n, text);
}

class Colour : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(english.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish));
        reset();
    }

    // A new sample: 380 to 780 nm in 5 nm steps (81 points), 10 mm, D65/2°,
    // the unit "u".
    void reset()
    {
        in = ColourInputs();
        rack = std::make_unique<result::ResultRack>("job");
        sample = std::make_unique<SampleResults>(*rack, "S1");
        in.wavePath.m_minWavelength = decfloat(380);
        in.wavePath.m_maxWavelength = decfloat(780);
        in.wavePath.m_step = decfloat(5);
        in.opticalPath.m_currentPathLength = decfloat(10);
        in.illuminant = eIlluminant_D65;
        in.observer = eObserver_2;
        results().setText("ColorResultUnit", "u");
        results().setDecimal("OpticalPath_Cal", decfloat(10));
    }

    SampleResults& results() { return *sample; }

    void evaluate(int scale)
    {
        in.colourScale = scale;
        calColourScaleResults(in, *sample);
    }

    void spectrum(const std::vector<std::string>& transmittances)
    {
        results().setTexts("TransmittanceResults", transmittances);
    }

    QStringList output(int scale)
    {
        ScreenReport screen;
        outputColourResults(scale, *sample, screen);
        return calculationtest::screenLines(screen);
    }

    std::string text(const std::string& name) const { return resultText(*sample, name); }

    std::string first(const std::string& name) const
    {
        std::vector<std::string> texts;
        sample->getTexts(name, texts);
        return texts.empty() ? "(missing)" : texts.front();
    }

    bool verdict(int scale, bool before = true) const
    {
        bool pass = before;
        checkColorResultLimits(scale, *sample, pass);
        return pass;
    }

    translator::UVTranslator english{false};
    std::unique_ptr<result::ResultRack> rack;
    std::unique_ptr<SampleResults> sample;
    ColourInputs in;
};

// The number in front of a mark, and how many decimals it was written with.
int decimalsOf(const std::string& marked)
{
    const std::string number = marked.substr(0, marked.find(' '));
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

} // namespace

TEST_F(Colour, AbsorbanceScales)
{
    const struct
    {
        const char* name;
        int scale;
        std::vector<std::string> absorbances;
        std::function<void(SampleResults&)> setup;
        const char* result;
        const char* text;
    } cases[] = {
        {"SAC 254", eColorScale_sacu254, {"0.123"}, nullptr, "SACMuon254", "12.3 [u] [OK]"},
        {"16 mm counts as 13.6",
         eColorScale_saca254,
         {"0.123"},
         [](SampleResults& r) { r.setDecimal("OpticalPath_Cal", decfloat("16.0000")); },
         "SACAlpha254",
         "9.0 [u] [OK]"},
        {"15.99 mm stands",
         eColorScale_saca436,
         {"0.123"},
         [](SampleResults& r) { r.setDecimal("OpticalPath_Cal", decfloat("15.99")); },
         "SACAlpha436",
         "7.7 [u] [OK]"},
        {"turbidity corrected, negative kept",
         eColorScale_sacu254corr,
         {"0.050", "0.250"},
         nullptr,
         "SACMuon254Corr",
         "-20.0 [u] [OK]"},
        {"a text that is no number counts 0",
         eColorScale_sacu254,
         {"abc"},
         nullptr,
         "SACMuon254",
         "0.0 [u] [OK]"},
        {"UV absorption, half even",
         eColorScale_uvabs254,
         {"0.12325"},
         [](SampleResults& r) { r.setDecimal("DilutionFactor", decfloat(2)); },
         "UVAbs254",
         "0.246 [u] [OK]"},
        {"organic constituents",
         eColorScale_orgconst,
         {"0.1234"},
         [](SampleResults& r) { r.setDecimal("DilutionFactor", decfloat(2)); },
         "UVAbsOrgConst",
         "0.247 [u] [OK]"},
        {"EBC",
         eColorScale_ebc,
         {"0.2"},
         [](SampleResults& r) { r.setDecimal("DilutionFactor", decfloat(1)); },
         "EBCColor",
         "5.0 [u] [OK]"},
        {"EBC without dilution factor", eColorScale_ebc, {"0.2"}, nullptr, "EBCColor", "NaN [u] [NaN]"},
        {"iodine of clear water", eColorScale_iodine, {"0.0"}, nullptr, "Iodine", "1 [u] [OK]"},
        {"iodine", eColorScale_iodine, {"1.0"}, nullptr, "Iodine", "17 [u] [OK]"},
        {"colour 410",
         eColorScale_color410,
         {"0.5"},
         [](SampleResults& r) { r.setDecimal("a", decfloat("0.000054")); },
         "Color410",
         "926 [u] [OK]"},
        {"colour 410 from 2500 counts in tens",
         eColorScale_color410,
         {"1.3527"},
         [](SampleResults& r) { r.setDecimal("a", decfloat("0.000054")); },
         "Color410",
         "2510 [u] [OK]"},
        {"colour 410 at 2500",
         eColorScale_color410,
         {"1.35"},
         [](SampleResults& r) { r.setDecimal("a", decfloat("0.000054")); },
         "Color410",
         "2500 [u] [OK]"},
        {"sugar GS1/3-7 in tens",
         eColorScale_sugar137,
         {"0.1"},
         [](SampleResults& r) { r.setDecimal("RDS", decfloat(50)); },
         "SugarGS137",
         "160 [u] [OK]"},
        {"sugar GS2/3-10",
         eColorScale_sugar2310,
         {"0.1"},
         [](SampleResults& r) { r.setDecimal("RDS", decfloat(50)); },
         "SugarGS2310",
         "163 [u] [OK]"},
        {"sugar GS2/3-9",
         eColorScale_sugar239,
         {"0.1"},
         [](SampleResults& r) { r.setDecimal("RDS", decfloat(50)); },
         "SugarGS239",
         "165 [u] [OK]"},
        {"sugar GS9/1/2/3-8, 10 g",
         eColorScale_sugar91238,
         {"0.5"},
         [](SampleResults& r) { r.setText("SampleWeightType", "10.0 ± 0.02 g"); },
         "SugarGS91238",
         "5000 [u] [OK]"},
        {"sugar GS9/1/2/3-8, 20 g",
         eColorScale_sugar91238,
         {"0.5"},
         [](SampleResults& r) { r.setText("SampleWeightType", "20.0 ± 0.04 g"); },
         "SugarGS91238",
         "2500 [u] [OK]"},
        {"sugar GS9/1/2/3-8, any other size is 5 g",
         eColorScale_sugar91238,
         {"0.5"},
         [](SampleResults& r) { r.setText("SampleWeightType", "10.0 g"); },
         "SugarGS91238",
         "10000 [u] [OK]"},
        {"Hess-Ives", eColorScale_hessives, {"0.1", "0.2", "0.3"}, nullptr, "ColorHI", "28.7 [u] [OK]"},
        {"water colour 436",
         eColorScale_color7887,
         {"0.123", "0.050", "0.010"},
         nullptr,
         "Alpha436",
         "12.3 [u] [OK]"},
        {"water colour 620",
         eColorScale_color7887,
         {"0.123", "0.050", "0.010"},
         nullptr,
         "Alpha620",
         "1.0 [u] [OK]"},
        {"water colour, half even",
         eColorScale_color7887,
         {"0.0025", "0", "0"},
         nullptr,
         "Alpha436",
         "0.2 [u] [OK]"},
        {"Glories intensity per centimetre",
         eColorScale_glories,
         {"0.500", "0.400", "0.100"},
         nullptr,
         "ColorCalculate_I",
         "1.000 [u] [OK]"},
        {"Glories tint",
         eColorScale_glories,
         {"0.500", "0.400", "0.100"},
         nullptr,
         "ColorCalculate_T",
         "1.25 [u] [OK]"},
        {"Glories tint of A520 0",
         eColorScale_glories,
         {"0.500", "0", "0.100"},
         nullptr,
         "ColorCalculate_T",
         "NaN [u] [NaN]"},
        {"Glories with two absorbances",
         eColorScale_glories,
         {"0.500", "0.400"},
         nullptr,
         "ColorCalculate_I",
         "NaN [u] [NaN]"},
        {"anisidine value",
         eColorScale_av,
         {"0.050", "0.200", "0.600"},
         [](SampleResults& r) { r.setDecimal("SampleWeight", decfloat("2.0")); },
         "AnisidineValue",
         "5.2 [u] [OK]"},
        {"anisidine value in the 16 mm position",
         eColorScale_av,
         {"0.050", "0.200", "0.600"},
         [](SampleResults& r) {
             r.setDecimal("SampleWeight", decfloat("2.0"));
             r.setDecimal("OpticalPath_Cal", decfloat(16));
         },
         "AnisidineValue",
         "3.9 [u] [OK]"},
        {"beer colour SRM",
         eColorScale_asbc,
         {"0.500", "0.010"},
         [](SampleResults& r) { r.setDecimal("DilutionFactor", decfloat(1)); },
         "BeerColor",
         "6.4 [u] [OK]"},
        {"beer colour EBC with its own unit",
         eColorScale_asbc,
         {"0.500", "0.010"},
         [](SampleResults& r) {
             r.setDecimal("DilutionFactor", decfloat(1));
             r.setText("ColorResultUnit", "°SRM,EBC units");
         },
         "EBCColor",
         "12.5 [EBC units] [OK]"},
        {"free of turbidity",
         eColorScale_asbc,
         {"1.000", "0.039"},
         [](SampleResults& r) { r.setDecimal("DilutionFactor", decfloat(1)); },
         "TurbidityCheck",
         "Passed"},
        {"turbid",
         eColorScale_asbc,
         {"0.500", "0.030"},
         [](SampleResults& r) { r.setDecimal("DilutionFactor", decfloat(1)); },
         "TurbidityCheck",
         "Failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        results().setTexts("AbsorbanceResults", c.absorbances);
        if (c.setup)
            c.setup(results());
        evaluate(c.scale);
        EXPECT_EQ(text(c.result), c.text);
    }
}

TEST_F(Colour, LimitsAreComparedOnlyWithResultLimitsOn)
{
    results().setTexts("AbsorbanceResults", {"1.25", "0.2", "0.3"});
    results().setDecimal("Lowerlimit1", decfloat(0));
    results().setDecimal("Upperlimit1", decfloat(10));
    for (const int scale : {eColorScale_sacu254, eColorScale_hessives}) {
        SCOPED_TRACE(scale);
        results().setInt("ResultLimits", 1);
        evaluate(scale);
        EXPECT_FALSE(verdict(scale));
        results().setInt("ResultLimits", 0);
        evaluate(scale);
        EXPECT_TRUE(verdict(scale));
    }
    EXPECT_EQ(text("SACMuon254"), "125.0 [u] [OK]");
    results().setInt("ResultLimits", 1);
    evaluate(eColorScale_sacu254);
    EXPECT_EQ(text("SACMuon254"), "125.0 [u] [HI]");
}

TEST_F(Colour, ResultOverrideReplacesTheValueBeforeItsRounding)
{
    in.resultOverride.enabled = true;
    in.resultOverride.texts = {"42.25", "x", "0", "0", "0", "0"};
    results().setTexts("AbsorbanceResults", {"0.5", "0.4", "0.1"});
    results().setDecimal("RDS", decfloat(50));
    evaluate(eColorScale_sacu254);
    EXPECT_EQ(text("SACMuon254"), "42.2 [u] [OK]");
    evaluate(eColorScale_glories);
    EXPECT_EQ(text("ColorCalculate_I"), "42.250 [u] [OK]");
    EXPECT_EQ(text("ColorCalculate_T"), "NaN [u] [NaN]");
    in.resultOverride.texts[0] = "1234";
    evaluate(eColorScale_sugar137);
    EXPECT_EQ(text("SugarGS137"), "1230 [u] [OK]");
    evaluate(eColorScale_sugar2310);
    EXPECT_EQ(text("SugarGS2310"), "1234 [u] [OK]");
}

TEST_F(Colour, TristimulusValuesOfAFlatSpectrumAreTheWhiteOfTheGrid)
{
    spectrum(repeated("100", 81));
    evaluate(eColorScale_tv);
    EXPECT_EQ(first("TristimulusY"), "100.000 [u] [OK]");
    EXPECT_EQ(decimalsOf(first("TristimulusX")), 3);
    // Its CIELAB lightness is 100, and the grid's white lies close to the
    // tabulated one.
    evaluate(eColorScale_cielab);
    EXPECT_EQ(first("ColorLserise"), "100.00 [u] [OK]");
    for (const char* name : {"Colora", "Colorb"}) {
        const double value = std::stod(first(name));
        EXPECT_LT(std::fabs(value), 0.5) << name;
    }
    // Other scales keep the full digits.
    evaluate(eColorScale_yellowness);
    EXPECT_GT(decimalsOf(first("TristimulusX")), 3);
}

TEST_F(Colour, ResultOverrideOfTheSpectralScales)
{
    spectrum(repeated("100", 81));
    in.resultOverride.enabled = true;
    in.resultOverride.texts = {"50", "1", "2", "3", "12.345", "0"};
    // The override need not be consistent: C*ab 3 although a* 1 and b* 2.
    evaluate(eColorScale_cielab);
    EXPECT_EQ(first("ColorLserise"), "50.00 [u] [OK]");
    EXPECT_EQ(first("Colora"), "1.0 [u] [OK]");
    EXPECT_EQ(first("Cab"), "3.00 [u] [OK]");
    evaluate(eColorScale_oivwine);
    EXPECT_EQ(text("ColorHab10"), "12.34 [u] [OK]");
    // Every stage on the way takes its override texts.
    evaluate(eColorScale_gardner);
    EXPECT_EQ(text("ChromaticityX"), "50 [u] [OK]");
    EXPECT_EQ(text("Gardner"), "50.0 [u] [OK]");
}

TEST_F(Colour, PathLengthOfTheSpectra)
{
    const auto percent = [](double b) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", 100.0 * std::pow(0.5, 10.0 / b));
        return std::string(text) + " [u] [OK]";
    };
    const struct
    {
        const char* name;
        std::function<void(ColourInputs&, SampleResults&)> setup;
        std::string y;
    } cases[] = {
        {"20 mm brought to 10 mm",
         [](ColourInputs& in, SampleResults&) { in.opticalPath.m_currentPathLength = decfloat(20); },
         "70.711 [u] [OK]"},
        {"normalisation off: as measured",
         [](ColourInputs& in, SampleResults& r) {
             in.opticalPath.m_currentPathLength = decfloat(20);
             r.setInt("ColorNormalization", 0);
         },
         "50.000 [u] [OK]"},
        {"a path in inches is 25.4 mm",
         [](ColourInputs& in, SampleResults&) {
             in.opticalPath.m_currentPathLength = decfloat(1);
             in.opticalPath.m_opticalPathUnit = eUnitid_Unit_inch;
         },
         percent(25.4)},
        {"the 16 mm position is 13.6 mm",
         [](ColourInputs& in, SampleResults&) { in.opticalPath.m_cuvettePosition = eCuvettePosition_16mm; },
         percent(13.6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        spectrum(repeated("50", 81));
        c.setup(in, results());
        evaluate(eColorScale_tv);
        EXPECT_EQ(first("TristimulusY"), c.y);
    }
}

TEST_F(Colour, SpectraThatCannotBeSummedGiveNaN)
{
    const struct
    {
        const char* name;
        std::function<void(ColourInputs&, SampleResults&)> setup;
    } cases[] = {
        {"no illuminant", [](ColourInputs& in, SampleResults&) { in.illuminant = -1; }},
        {"illuminant outside the enumeration", [](ColourInputs& in, SampleResults&) { in.illuminant = 3; }},
        {"observer outside the enumeration", [](ColourInputs& in, SampleResults&) { in.observer = 2; }},
        {"a list shorter than the grid",
         [](ColourInputs&, SampleResults& r) { r.setTexts("TransmittanceResults", repeated("100", 80)); }},
        {"a grid wavelength without a row",
         [](ColourInputs& in, SampleResults&) { in.wavePath.m_maxWavelength = decfloat(900); }},
        {"a negative transmittance",
         [](ColourInputs&, SampleResults& r) {
             std::vector<std::string> t = repeated("100", 81);
             t[40] = "-1";
             r.setTexts("TransmittanceResults", t);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        spectrum(repeated("100", 81));
        c.setup(in, results());
        evaluate(eColorScale_tv);
        EXPECT_EQ(first("TristimulusY"), "NaN [u] [NaN]");
        EXPECT_FALSE(verdict(eColorScale_tv));
    }
    // Illuminant A has no yellowness coefficients: no index, no Hazen colour.
    reset();
    spectrum(repeated("100", 81));
    in.illuminant = eIlluminant_A;
    evaluate(eColorScale_hazen);
    EXPECT_EQ(text("Yellowness"), "NaN [u] [NaN]");
    EXPECT_EQ(text("Hazen"), "NaN [u] [NaN]");
}

TEST_F(Colour, IlluminantC2PassWritesTheNineScalesAndRoundsOnlyTheChosenOne)
{
    // A yellowish spectrum: 20 % at 380 nm rising to 100 % at 780 nm.
    std::vector<std::string> t;
    for (int i = 0; i <= 80; ++i)
        t.push_back(std::to_string(20 + i));
    spectrum(t);
    in.illuminant = eIlluminant_C;
    in.colourScale = eColorScale_gardner;
    calAllColorScaleResults(in, results());
    for (const char* name :
         {"ChromaticityX", "ColorL", "Suv", "Yellowness", "Hazen", "ASTM", "Gardner", "ColorS"})
        EXPECT_NE(text(name), "(missing)") << name;
    EXPECT_NE(first("TristimulusX"), "(missing)");
    EXPECT_NE(first("Cab"), "(missing)");
    EXPECT_EQ(decimalsOf(text("Gardner")), 1);
    EXPECT_GT(decimalsOf(text("Yellowness")), 1);
    EXPECT_GT(decimalsOf(text("Hazen")), 0);

    // Hazen works from the stored yellowness, rounded when yellowness is the
    // chosen scale.
    in.colourScale = eColorScale_yellowness;
    calAllColorScaleResults(in, results());
    const std::string yellowness = text("Yellowness");
    EXPECT_EQ(decimalsOf(yellowness), 1);
    char hazen[64];
    std::snprintf(hazen, sizeof hazen, "%.6f", (std::stod(yellowness) - 0.0435) / 0.0516);
    EXPECT_EQ(text("Hazen").substr(0, 10), std::string(hazen).substr(0, 10));
}

TEST_F(Colour, SayboltIsAtMostThirtyAndTheVerdictReadsTheMarkAtTheEnd)
{
    spectrum(repeated("100", 81));
    in.illuminant = eIlluminant_C;
    in.colourScale = eColorScale_saybolt;
    calAllColorScaleResults(in, results());
    EXPECT_EQ(text("ColorS"), "30 [u] [OK]");
    EXPECT_TRUE(verdict(eColorScale_saybolt, false));
    // Its limits run downwards: the lower limit is the larger number.
    results().setInt("ResultLimits", 1);
    results().setDecimal("Lowerlimit1", decfloat(25));
    results().setDecimal("Upperlimit1", decfloat(10));
    calAllColorScaleResults(in, results());
    EXPECT_EQ(text("ColorS"), "30 [u] [LO]");

    const struct
    {
        const char* text;
        bool pass;
    } marks[] = {
        {"12 [u] [OK]", true},
        {"12 [OK units] [HI]", false},
        {"NaN [OK] [NaN]", false},
        {"12 [u] [LO]", false},
        {"", false},
    };
    for (const auto& m : marks) {
        SCOPED_TRACE(m.text);
        results().setText("Hazen", m.text);
        EXPECT_EQ(verdict(eColorScale_hazen), m.pass);
    }
    // Every result of the scale counts; a missing one fails.
    reset();
    results().setText("ChromaticityX", "0.3 [] [OK]");
    results().setText("ChromaticityY", "0.3 [] [OK]");
    EXPECT_FALSE(verdict(eColorScale_chromaticity));
    results().setText("ChromaticityZ", "0.4 [] [OK]");
    EXPECT_TRUE(verdict(eColorScale_chromaticity, false));
    // No scale: the flag stays as it was.
    EXPECT_FALSE(verdict(eColorScale_none, false));
    EXPECT_TRUE(verdict(eColorScale_sum, true));
}

TEST_F(Colour, ColourDifferenceOfReferenceAndSample)
{
    std::vector<std::string> t = repeated("100", 81);
    const std::vector<std::string> darker = repeated("50", 81);
    t.insert(t.end(), darker.begin(), darker.end());
    spectrum(t);
    std::vector<decfloat> wavelengths;
    for (int round = 0; round < 2; ++round)
        for (int nm = 380; nm <= 780; nm += 5)
            wavelengths.emplace_back(nm);
    results().setDecimals("Wavelengths", wavelengths, eUnitid_Unit_nm);
    evaluate(eColorScale_ciecolordiff);
    // 116 · 0.5^(1/3) − 16 − 100.
    EXPECT_EQ(text("ColordetaL"), "-23.93 [u] [OK]");
    EXPECT_EQ(text("DetaEab").substr(0, 3), "23.");

    output(eColorScale_ciecolordiff);
    std::vector<decfloat> reference, sample;
    results().getDecimals("Wavelengths_Reference", reference);
    results().getDecimals("Wavelengths_Sample", sample);
    ASSERT_EQ(reference.size(), 81u);
    ASSERT_EQ(sample.size(), 81u);
    EXPECT_EQ(sample.front().toString(), "380");
    std::vector<std::string> referenceT, sampleT;
    results().getTexts("TransmittanceResults_Reference", referenceT);
    results().getTexts("TransmittanceResults_Sample", sampleT);
    EXPECT_EQ(referenceT, repeated("100", 81));
    EXPECT_EQ(sampleT, darker);
}

TEST_F(Colour, ColourFilesAreReadOncePerSample)
{
    testsupport::TempDir empty;
    in.standardsFolder = empty.path() + "/";
    in.illuminant = eIlluminant_C;
    in.colourScale = eColorScale_tv;
    spectrum(repeated("100", 81));
    const std::string log = testsupport::stdoutLogOf(core::log::log_channel_METHODS(),
                                                     [&] { calAllColorScaleResults(in, results()); });
    for (const char* file : {"tristimulus.xml", "cielabluv.xml", "gardner.xml"}) {
        std::size_t count = 0;
        for (std::size_t at = log.find(file); at != std::string::npos; at = log.find(file, at + 1))
            ++count;
        EXPECT_EQ(count, 1u) << file;
    }
    EXPECT_EQ(text("Gardner"), "NaN [u] [NaN]");
    EXPECT_EQ(text("ColorS"), "NaN [u] [NaN]");
}

TEST_F(Colour, BuildersShowTheRowsAndWriteTheShownValueBack)
{
    results().setInt("Observer", eObserver_10);
    results().setTexts("TristimulusX", {"95.047 [] [OK]"});
    results().setTexts("TristimulusY", {"100.0004 [] [OK]"});
    results().setTexts("TristimulusZ", {"NaN [] [NaN]"});
    EXPECT_EQ(output(eColorScale_tv),
              (QStringList{"X₁₀,95.047 ,Black", "Y₁₀,100.000 ,Black", "Z₁₀,NaN ,Red"}));
    EXPECT_EQ(first("TristimulusY"), "100.000 [] [OK]");
    EXPECT_EQ(first("TristimulusZ"), "NaN [] [NaN]");

    // Single-absorbance scale with its unit: out of the display range.
    results().setText("ColorResultUnit", "m⁻¹");
    results().setText("SACMuon254", "300.0 [m⁻¹] [OK]");
    EXPECT_EQ(output(eColorScale_sacu254), QStringList{"SAC µ(254),HI m⁻¹,Red"});
    EXPECT_EQ(text("SACMuon254"), "HI [m⁻¹] [OK]");

    // Iodine shows no unit; a text that is no number reads 0.
    results().setText("Iodine", " [m⁻¹] [OK]");
    EXPECT_EQ(output(eColorScale_iodine), QStringList{"ICN,0 ,Black"});

    // ASTM shows "RealASTM" in half units, named by the scale.
    results().setDecimal("RealASTM", decfloat("2.3"));
    results().setText("ASTM", "2.5 [] [OK]");
    EXPECT_EQ(output(eColorScale_astm), QStringList{"ASTM color,L2.5 ASTM color,Black"});
    EXPECT_EQ(text("ASTM"), "L2.5 [] [OK]");

    // User limits: Gardner 12 between 10 and 15.
    results().setInt("ResultLimits", 1);
    results().setDecimal("Lowerlimit1", decfloat(10));
    results().setDecimal("Upperlimit1", decfloat(15));
    results().setText("Gardner", "12.0 [] [OK]");
    EXPECT_EQ(output(eColorScale_gardner), QStringList{"Gardner color,12.0 ,Green"});
    results().setText("Gardner", "18.5 [] [HI]");
    EXPECT_EQ(output(eColorScale_gardner), QStringList{"Gardner color,↑HI ,Red"});
    EXPECT_EQ(text("Gardner"), "HI [] [HI]");
}

TEST_F(Colour, BuildersWithRowsOfTheirOwn)
{
    // Anisidine: the three absorbances first.
    results().setTexts("AbsorbanceResults", {"0.0500", "0.200", "0.600"});
    results().setText("AnisidineValue", "5.2 [u] [OK]");
    EXPECT_EQ(output(eColorScale_av),
              (QStringList{"1. Sample blank (A₂),0.050,Black", "2. Unreacted solution (A₀),0.200,Black",
                           "3. Reacted solution (A₁),0.600,Black", "Anisidine value,5.2 u,Black"}));

    // Beer colour: the SRM unit is the first row's label; a failed turbidity
    // check adds the advice to measure again.
    results().setText("ColorResultUnit", "°SRM,EBC");
    results().setText("BeerColor", "6.4 [°SRM] [OK]");
    results().setText("EBCColor", "12.5 [EBC] [OK]");
    results().setText("TurbidityCheck", "Passed");
    EXPECT_EQ(output(eColorScale_asbc),
              (QStringList{"°SRM,6.4 °SRM,Black", "EBC,12.5 EBC,Black", "Turbidity check,Passed,Green"}));
    results().setText("TurbidityCheck", "Failed");
    const QStringList failed = output(eColorScale_asbc);
    ASSERT_EQ(failed.size(), 4);
    EXPECT_EQ(failed[2], "Turbidity check,Failed,Red");
    EXPECT_EQ(failed[3], "Turbidity check failed. Filter the sample and measure again.");

    // OIV: always the 10° labels; the hue is written back with a degree sign.
    results().setInt("Observer", eObserver_2);
    results().setText("ColorResultUnit", "");
    for (const char* list : {"ColorLserise", "Colora", "Colorb", "Cab"})
        results().setTexts(list, {"50.004 [] [OK]"});
    results().setText("ColorHab10", "225.004 [] [OK]");
    const QStringList oiv = output(eColorScale_oivwine);
    ASSERT_EQ(oiv.size(), 5);
    EXPECT_EQ(oiv[0], "L*₁₀,50.00 ,Black");
    EXPECT_EQ(oiv[4], "Hab__₁₀,225.00 ,Black");
    EXPECT_EQ(text("ColorHab10"), "225.00° [] [OK]");
    EXPECT_EQ(first("Colora"), "50.00 [] [OK]");
    results().setText("ColorHab10", "NaN [] [NaN]");
    output(eColorScale_oivwine);
    EXPECT_EQ(text("ColorHab10"), "NaN [] [NaN]");

    // CIELUV with the 2° labels: five rows, s_uv with three decimals.
    const char* luv[] = {"ColorL", "Coloru", "Colorv", "Cuv", "Suv"};
    for (const char* name : luv)
        results().setText(name, "0.12345 [] [OK]");
    EXPECT_EQ(output(eColorScale_cieluv), (QStringList{"L*,0.12 ,Black", "u*,0.1 ,Black", "v*,0.1 ,Black",
                                                       "C*uv,0.12 ,Black", "S*uv,0.123 ,Black"}));
}
