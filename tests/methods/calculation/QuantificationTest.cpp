// Quantification over a real result rack: the measured values of a sample
// mapped to the wavelength slots, formula results with marks and verdicts,
// and calibration curves.

#include "methods/calculation/Quantification.h"
#include "SampleTexts.h"
#include "methods/calculation/SampleResults.h"
#include "result/ResultRack.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace method::calculation;

namespace {

class Quantification : public ::testing::Test
{
protected:
    void SetUp() override
    {
        in.calculation.m_calculationType = eCalculationType_formula;
        in.methodCalculationType = eCalculationType_formula;
        results.setDecimal("OpticalPath_Cal", decfloat(10));
    }

    void measured(int unit, const std::vector<std::string>& texts)
    {
        static const char* const kKeys[] = {"", "AbsorbanceResults", "TransmittanceResults", "BothResults"};
        results.setInt("Unit", unit);
        results.setTexts(kKeys[unit], texts);
    }

    // Result i: its formula with decimals, name "R<i>" and unit "u".
    void formula(int i, const std::string& text, int decimals, int limits = 0, const char* lower = "0",
                 const char* upper = "0")
    {
        const std::string n = std::to_string(i);
        results.setText("Formula" + n, text);
        results.setText("Result" + n + "Name", "R" + n);
        results.setText("Result" + n + "Unit", "u");
        results.setInt("Decimalplaces" + n, decimals);
        results.setInt("Result" + n + "Limits", limits);
        results.setDecimal("Lowerlimit" + n, decfloat(lower));
        results.setDecimal("Upperlimit" + n, decfloat(upper));
    }

    void curve(int type, const std::vector<std::string>& points, const char* a1)
    {
        in.calculation.m_calculationType = eCalculationType_curve;
        in.calculation.m_curveType = static_cast<ECurveType>(type);
        in.methodCalculationType = eCalculationType_curve;
        in.methodCurveType = type;
        std::string* fields[] = {&in.quantification.m_datapoint_1, &in.quantification.m_datapoint_2,
                                 &in.quantification.m_datapoint_3, &in.quantification.m_datapoint_4,
                                 &in.quantification.m_datapoint_5};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = i < points.size() ? points[i] : std::string();
        measured(1, {a1});
        results.setText("CurveName", "Iron");
        results.setText("CurveUnit", "mg/l");
        results.setInt("ResultLimits", 0);
    }

    bool run()
    {
        screen = ScreenReport();
        return calQuantificationResults(in, results, screen);
    }

    std::string text(const std::string& name) const { return calculationtest::resultText(results, name); }

    QStringList lines() const { return calculationtest::screenLines(screen); }

    result::ResultRack rack{"job"};
    SampleResults results{rack, "S1"};
    QuantificationInputs in;
    ScreenReport screen;
};

} // namespace

TEST_F(Quantification, ReadingsReturnToTheirWavelengthSlots)
{
    in.wavePath.m_wavelength1 = decfloat(600);
    in.wavePath.m_wavelength2 = decfloat(450);
    in.wavePath.m_wavelength3 = decfloat(600);
    in.wavePath.m_wavelength2Active = true;
    in.wavePath.m_wavelength3Active = true;
    // Delivered in ascending wavelength order; a fourth value has no slot.
    measured(1, {"0.1", "0.2", "0.3", "0.9"});
    results.setInt("ResultNum", 4);
    formula(1, "A1", 3);
    formula(2, "A2", 3);
    formula(3, "A3", 3);
    formula(4, "A4+T1", 3);
    ASSERT_TRUE(run());
    EXPECT_EQ(text("Result1Value"), "0.200 [u] [OK]");
    EXPECT_EQ(text("Result2Value"), "0.100 [u] [OK]");
    EXPECT_EQ(text("Result3Value"), "0.300 [u] [OK]");
    EXPECT_EQ(text("Result4Value"), "0.000 [u] [OK]");
    EXPECT_EQ(lines(), (QStringList{"R1,0.200,u", "R2,0.100,u", "R3,0.300,u", "R4,0.000,u"}));
    EXPECT_EQ(text("MultiHistoryStatus"), "DONE");
}

TEST_F(Quantification, NormalisationToTenMillimetres)
{
    const struct
    {
        int unit;
        const char* reading;
        const char* path;
        bool normalise;
        const char* value;
    } cases[] = {
        {1, "0.500", "16", true, "0.368"},       {1, "0.500", "10", true, "0.500"},
        {1, "0.500", "16", false, "0.500"},      {2, "50", "20", true, "70.71"},
        {2, "50", "20", false, "50.00"},         {3, "0.302/50", "20", true, "0.151"},
        {1, "not measured", "10", false, "NaN"},
    };
    results.setInt("ResultNum", 1);
    for (const auto& c : cases) {
        in.opticalPath.m_normOpticalPath = c.normalise;
        results.setDecimal("OpticalPath_Cal", decfloat(c.path));
        measured(c.unit, {c.reading});
        formula(1, c.unit == 2 ? "T1" : "A1", c.unit == 2 ? 2 : 3);
        ASSERT_TRUE(run());
        EXPECT_EQ(text("Result1Value"),
                  std::string(c.value) + (std::string(c.value) == "NaN" ? " [u] [NaN]" : " [u] [OK]"))
            << c.reading << " at " << c.path;
    }
}

TEST_F(Quantification, FormulaStatusesAndVerdicts)
{
    measured(1, {"0.250", "0.000"});
    in.wavePath.m_wavelength2Active = true;
    in.wavePath.m_wavelength2 = decfloat(500);
    in.wavePath.m_wavelength1 = decfloat(400);
    results.setInt("ResultNum", 2);
    const struct
    {
        const char* first;
        int limits1;
        const char* second;
        int limits2;
        const char* status1;
        const char* status2;
        const char* verdict;
    } cases[] = {
        {"A1*4", 0, "A1*2", 0, "OK", "OK", "DONE"},  {"A1*4", 1, "A1*2", 0, "LO", "OK", "FAIL"},
        {"A1*8", 1, "A1*2", 0, "OK", "OK", "PASS"},  {"A1*4", 0, "1/A2", 0, "OK", "NaN", "FAIL"},
        {"A1*8", 1, "A1*2", -1, "OK", "OK", "PASS"},
    };
    for (const auto& c : cases) {
        formula(1, c.first, 1, c.limits1, "1.5", "2.5");
        formula(2, c.second, 2, c.limits2);
        if (c.limits2 < 0)
            rack.getSlot("S1")->removeGroup("Result2Limits");
        ASSERT_TRUE(run());
        EXPECT_EQ(text("Result1Status"), c.status1) << c.first;
        EXPECT_EQ(text("Result2Status"), c.status2) << c.second;
        EXPECT_EQ(text("MultiHistoryStatus"), c.verdict) << c.first << " " << c.second;
    }
    EXPECT_EQ(text("Result2Value"), "0.50 [u] [OK]");

    // No calculation: only the type is stored and the screen hears nothing.
    result::ResultRack other("job");
    SampleResults fresh(other, "S1");
    in.calculation.m_calculationType = eCalculationType_none;
    screen = ScreenReport();
    ASSERT_TRUE(calQuantificationResults(in, fresh, screen));
    std::vector<result::ResultGroup*> groups;
    other.getSlot("S1")->getGroups(groups);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front()->getName(), "CalculationType");
    EXPECT_FALSE(screen.results.has_value());
}

TEST_F(Quantification, FormulaSubstitution)
{
    in.calculation.m_a = decfloat(10);
    in.calculation.m_b = decfloat(-1);
    in.calculation.m_c.setNaN();
    results.setText("Xvalue", "-3");
    results.setText("Yvalue", "abc");
    results.setInt("YActive", 1);
    const std::vector<decfloat> t(5, decfloat(0));
    const struct
    {
        const char* formula;
        bool xActive;
        std::vector<const char*> a;
        const char* value;
    } cases[] = {
        {"A1*a+b", false, {"0.250"}, "1.500"}, {"A1^2", false, {"0.250"}, "0.062500"},
        {"-A1", false, {"0.250"}, "-0.250"},   {"x*2", true, {"0.250"}, "-6"},
        {"A2/A1", false, {"0", "0.5"}, "NaN"}, {"(A2)/(A1)", false, {"0", "0.5"}, "NaN"},
        {"x*2", false, {"0.250"}, "NaN"},      {"y*2", false, {"0.250"}, "NaN"},
        {"c*A1", false, {"0.250"}, "NaN"},     {"A1 + 1", false, {"0.250"}, "NaN"},
        {"A6", false, {"0.250"}, "NaN"},
    };
    for (const auto& c : cases) {
        results.setInt("XActive", c.xActive ? 1 : 0);
        std::vector<decfloat> a(5, decfloat(0));
        for (std::size_t i = 0; i < c.a.size(); ++i)
            a[i] = decfloat(c.a[i]);
        EXPECT_EQ(evaluateFormula(in.calculation, results, c.formula, a, t).toString(), c.value) << c.formula;
    }
    EXPECT_TRUE(
        evaluateFormula(in.calculation, results, "A1", std::vector<decfloat>(5), std::vector<decfloat>(4))
            .isNaN());
}

TEST_F(Quantification, SuperscriptPowersInStoredFormulas)
{
    measured(1, {"0.5"});
    results.setInt("ResultNum", 1);
    formula(1, "A1\u00B2+A1\u00B3", 3);
    ASSERT_TRUE(run());
    EXPECT_EQ(text("Result1Value"), "0.375 [u] [OK]");
}

TEST_F(Quantification, LinearCurve)
{
    translator::UVTranslator translator(false);
    curve(0, {"0,0.000", "5,0.500", "10,1.000"}, "0.300");
    ASSERT_TRUE(run());
    EXPECT_EQ(text("FormulaP1"), "1.000E+01");
    EXPECT_EQ(text("FormulaP0"), "0.000");
    EXPECT_EQ(text("Formula"), "c(A)=1.000E+01A+0.000");
    EXPECT_EQ(text("CurveValue"), "3.0 [mg/l] [OK]");
    EXPECT_EQ(text("CurveStatus"), "OK");
    EXPECT_EQ(text("Force"), translator.getBoolNoStr().toStdString());
    EXPECT_EQ(text("R2"), "1.0000");
    EXPECT_EQ(text("MultiHistoryStatus"), "DONE");
    EXPECT_EQ(lines(), QStringList{"Iron,3.0,mg/l"});
    int stored = -1;
    ASSERT_TRUE(results.getInt("CalculationCurve", stored));
    EXPECT_EQ(stored, 0);

    // A reading not taken is not counted: (0.410 + 0.390) / 2.
    curve(0, {"0,0.000", "4,0.410,N/A,0.390"}, "0.2");
    results.setInt("ResultLimits", 1);
    results.setDecimal("Lowerlimit", decfloat(0));
    results.setDecimal("Upperlimit", decfloat(5));
    ASSERT_TRUE(run());
    EXPECT_EQ(text("CurveValue"), "2.0 [mg/l] [OK]");
    EXPECT_EQ(text("MultiHistoryStatus"), "PASS");

    in.calculation.m_forceZero = true;
    curve(0, {"2,1.000", "4,2.000"}, "1");
    ASSERT_TRUE(run());
    EXPECT_EQ(text("Formula"), "c(A)=2.000A");
    EXPECT_EQ(text("FormulaP0"), "0.000");
    EXPECT_EQ(text("Force"), translator.getBoolYesStr().toStdString());

    in.calculation.m_forceZero = false;
    curve(0, {"0,0.250", "1,0.750"}, "1");
    ASSERT_TRUE(run());
    EXPECT_EQ(text("Formula"), "c(A)=2.000A-5.000E-01");
    EXPECT_EQ(text("CurveValue"), "1.5 [mg/l] [OK]");
}

TEST_F(Quantification, CurvesThatCannotBeDetermined)
{
    // All standards at one absorbance: no line.
    curve(0, {"1,0.500", "2,0.500"}, "0.5");
    ASSERT_TRUE(run());
    EXPECT_EQ(text("Formula"), "A = 0.500");
    EXPECT_EQ(text("FormulaP1"), "##");
    EXPECT_EQ(text("CurveValue"), "NaN [mg/l] [NaN]");
    EXPECT_EQ(text("CurveStatus"), "NaN");
    EXPECT_EQ(text("MultiHistoryStatus"), "FAIL");

    // Three points for a cubic: a NaN result, a NaN line, "FAIL".
    curve(2, {"0,0.1", "1,0.2", "2,0.3"}, "0.2");
    ASSERT_TRUE(run());
    EXPECT_EQ(text("CurveValue"), "NaN [mg/l] [NaN]");
    EXPECT_EQ(text("CurveStatus"), "NaN");
    EXPECT_EQ(text("MultiHistoryStatus"), "FAIL");
    EXPECT_EQ(lines(), QStringList{"Iron,NaN,mg/l"});

    // A standard without readings counts for nothing: two standards are too
    // few for a parabola.
    rack.removeSlot("S1");
    curve(1, {"0,0.1", "1,0.2", "7"}, "0.2");
    ASSERT_TRUE(run());
    EXPECT_EQ(text("CurveStatus"), "NaN");
    EXPECT_EQ(text("MultiHistoryStatus"), "FAIL");
}

TEST_F(Quantification, ParabolaThroughSymmetricStandards)
{
    curve(1, {"2,0.1", "1,0.2", "2,0.3"}, "0.3");
    ASSERT_TRUE(run());
    EXPECT_EQ(text("Formula"), "c(A)=1.000E+02A\u00B2-4.000E+01A+5.000");
    EXPECT_EQ(text("FormulaP2"), "1.000E+02");
    EXPECT_EQ(text("CurveValue"), "2.0 [mg/l] [OK]");
    EXPECT_EQ(text("R2"), "1.0000");
}

TEST_F(Quantification, StandardsMeasurementStopsTheRun)
{
    curve(0, {"0,0.000", "5,0.500"}, "0.3");
    in.curveParamMeasure = true;
    EXPECT_FALSE(run());
    ASSERT_TRUE(screen.analysisFinished.has_value());
    EXPECT_FALSE(*screen.analysisFinished);
    EXPECT_FALSE(screen.results.has_value());
    EXPECT_EQ(text("Formula"), "(missing)");
    int type = -1;
    EXPECT_TRUE(results.getInt("Curve", type));
}
