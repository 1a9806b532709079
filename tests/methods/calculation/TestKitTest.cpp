// Coded test kits over a real result rack: concentrations in every citation
// form, range marks, differential kits and the kits that cannot give a value.

#include "methods/calculation/TestKit.h"
#include "SampleTexts.h"
#include "methods/calculation/SampleResults.h"
#include "result/ResultRack.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace method::calculation;

namespace {

class TestKit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Iron: c = 2.5·A, 10 and 25.4 mm cuvettes, 0.1 to 2 mg/l with 10 %
        // margins, one citation form with the units mg/l and µmol/l.
        in = TestKitInputs();
        MFTervalinRecord& kit = in.kit;
        kit.m_calCoeffs = "0,2.5,";
        kit.m_pathLengths = "10,25.4,";
        kit.m_precisions = "2,3";
        kit.m_rangeLows = "0.1,0.05";
        kit.m_rangeHighs = "2,1";
        kit.m_displayLows = "10,10";
        kit.m_displayHighs = "10,10";
        kit.m_citations = "Fe";
        kit.m_resultsUnit = "mg/l,umol/l";
        kit.m_resultsValue = "1,4.427";
        kit.m_useDefaultRB = true;
        kit.m_rbValue = decfloat("0.0");
        kit.m_dilution = false;
        in.opticalPath.m_currentPathLength = decfloat(10);
        in.opticalPath.m_referencePathLength = decfloat(10);
        absorbance("0.200");
    }

    void absorbance(const std::string& text) { results.setTexts("AbsorbanceResults", {text}); }

    bool run()
    {
        screen = ScreenReport();
        return calTestKitResult(in, results, pass, screen);
    }

    std::string text(const std::string& name) const { return calculationtest::resultText(results, name); }

    std::vector<std::string> stored() const
    {
        std::vector<std::string> values;
        results.getTexts("CitationValues", values);
        return values;
    }

    QStringList lines() const { return calculationtest::screenLines(screen); }

    result::ResultRack rack{"job"};
    SampleResults results{rack, "S1"};
    TestKitInputs in;
    ScreenReport screen;
    bool pass = true;
};

} // namespace

TEST_F(TestKit, ConcentrationInEveryUnit)
{
    ASSERT_TRUE(run());
    // 2.5 · 0.200 = 0.500 mg/l; 0.5 · 4.427 = 2.2135, to 0.001 by half even.
    EXPECT_EQ(lines(), QStringList{"Fe,0.500,2.214"});
    // Every cell is judged by the base value (the first one).
    EXPECT_EQ(stored(), std::vector<std::string>{"0.500,2.214"});
    EXPECT_TRUE(pass);
    EXPECT_EQ(text("MultiHistoryStatus"), "PASS");
    EXPECT_EQ(text("ReagentBlankValue"), "None");
    decfloat a;
    ASSERT_TRUE(results.getDecimal("SampleAAbsorbance", a));
    EXPECT_EQ(a.toString(), "0.200");
    ASSERT_TRUE(screen.spectroBMeasure.has_value());
    EXPECT_TRUE(*screen.spectroBMeasure);
}

TEST_F(TestKit, BlanksPathLengthsAndDilution)
{
    const struct
    {
        const char* name;
        std::function<void(TestKitInputs&, SampleResults&)> setup;
        const char* line;
    } cases[] = {
        {"inch cuvette matches 25.4 mm (precision code 3)",
         [](TestKitInputs& in, SampleResults&) {
             in.opticalPath.m_opticalPathUnit = eUnitid_Unit_inch;
             in.opticalPath.m_currentPathLength = decfloat(1);
             in.opticalPath.m_referencePathLength = decfloat(25.4);
         },
         "Fe,0.50,2.21"},
        {"reference path 0 means no scaling",
         [](TestKitInputs& in, SampleResults&) { in.opticalPath.m_referencePathLength = decfloat(0); },
         "Fe,0.500,2.214"},
        {"reference path twice the cuvette doubles the absorbance",
         [](TestKitInputs& in, SampleResults&) { in.opticalPath.m_referencePathLength = decfloat(20); },
         "Fe,1.000,4.427"},
        {"sample blank and turbidity come off",
         [](TestKitInputs& in, SampleResults& results) {
             in.kit.m_useSampleBlank = true;
             in.kit.m_sampleBlanks = "0.010,0.030";
             results.setInt("BackGroundCorr", 1);
             results.setDecimal("SampleTurbidityCorr", decfloat("0.020"));
         },
         "Fe,0.400,1.771"},
        {"user reagent blanks",
         [](TestKitInputs& in, SampleResults&) {
             in.kit.m_useDefaultRB = false;
             in.kit.m_reagentBlanks = "0.040,0.060";
         },
         "Fe,0.375,1.660"},
        // A blank that is no number (a failed measurement's "---", an
        // older store's entry) is none: neither counted nor added.
        {"blanks that are no number",
         [](TestKitInputs& in, SampleResults& results) {
             in.kit.m_useSampleBlank = true;
             in.kit.m_sampleBlanks = "0.010,---,0.030,";
             in.kit.m_useDefaultRB = false;
             in.kit.m_reagentBlanks = "0.040,x,0.060";
             results.setInt("BackGroundCorr", 1);
             results.setDecimal("SampleTurbidityCorr", decfloat("0.020"));
         },
         "Fe,0.275,1.217"},
        {"no blank a number",
         [](TestKitInputs& in, SampleResults&) {
             in.kit.m_useSampleBlank = true;
             in.kit.m_sampleBlanks = "---";
             in.kit.m_useDefaultRB = false;
             in.kit.m_reagentBlanks = "N/A";
         },
         "Fe,0.500,2.214"},
        {"dilution",
         [](TestKitInputs& in, SampleResults&) {
             in.kit.m_dilution = true;
             in.kit.m_dilutionfactor = decfloat(2);
         },
         "Fe,1.000,4.427"},
    };
    for (const auto& c : cases) {
        SetUp();
        rack.removeSlot("S1");
        absorbance("0.200");
        c.setup(in, results);
        ASSERT_TRUE(run()) << c.name;
        EXPECT_EQ(lines(), QStringList{c.line}) << c.name;
    }
    EXPECT_EQ(text("ReagentBlankValue"), "None");
}

TEST_F(TestKit, MeasuringRange)
{
    const struct
    {
        const char* absorbance;
        const char* line;
        const char* cells;
        bool pass;
    } cases[] = {
        // Range 0.1 to 2, shown from 0.09 to 2.2.
        {"0.200", "Fe,0.500,2.214", "0.500,2.214", true}, {"0.038", "Fe,0.095,0.421", "0.095,0.421", false},
        {"0.030", "Fe,0.075,0.332", "LO,LO", false},      {"0.840", "Fe,2.100,9.297", "2.100,9.297", false},
        {"0.900", "Fe,2.250,9.961", "HI,HI", false},
    };
    for (const auto& c : cases) {
        pass = true;
        absorbance(c.absorbance);
        ASSERT_TRUE(run());
        EXPECT_EQ(lines(), QStringList{c.line}) << c.absorbance;
        EXPECT_EQ(stored(), std::vector<std::string>{c.cells}) << c.absorbance;
        EXPECT_EQ(pass, c.pass) << c.absorbance;
        EXPECT_EQ(text("MultiHistoryStatus"), c.pass ? "PASS" : "FAIL") << c.absorbance;
    }
}

TEST_F(TestKit, KitsThatCannotGiveAValue)
{
    const struct
    {
        const char* name;
        std::function<void(TestKitInputs&, SampleResults&)> setup;
    } cases[] = {
        {"no absorbance", [](TestKitInputs&, SampleResults& r) { r.setTexts("AbsorbanceResults", {}); }},
        {"absorbance not a number",
         [](TestKitInputs&, SampleResults& r) { r.setTexts("AbsorbanceResults", {"E"}); }},
        {"no coefficients", [](TestKitInputs& in, SampleResults&) { in.kit.m_calCoeffs = ""; }},
        {"no precision for the path", [](TestKitInputs& in, SampleResults&) { in.kit.m_precisions = "2"; }},
        {"no range for the path", [](TestKitInputs& in, SampleResults&) { in.kit.m_rangeHighs = "2"; }},
        {"fewer factors than units", [](TestKitInputs& in, SampleResults&) { in.kit.m_resultsValue = "1"; }},
        {"no unit group", [](TestKitInputs& in, SampleResults&) { in.kit.m_citations = "Fe,Fe2O3"; }},
        {"turbidity measured but missing",
         [](TestKitInputs&, SampleResults& r) { r.setInt("BackGroundCorr", 1); }},
    };
    for (const auto& c : cases) {
        SetUp();
        rack.removeSlot("S1");
        absorbance("0.200");
        pass = true;
        // The inch cuvette selects the second path length's entries.
        in.opticalPath.m_opticalPathUnit = eUnitid_Unit_inch;
        in.opticalPath.m_referencePathLength = decfloat(0);
        c.setup(in, results);
        ASSERT_TRUE(run()) << c.name;
        EXPECT_FALSE(pass) << c.name;
        EXPECT_EQ(text("MultiHistoryStatus"), "FAIL") << c.name;
        ASSERT_FALSE(lines().isEmpty()) << c.name;
        EXPECT_EQ(lines().front(), "Fe,NaN,NaN") << c.name;
        EXPECT_EQ(stored().front(), "NaN,NaN") << c.name;
    }
}

TEST_F(TestKit, BlankRunWritesNothing)
{
    in.blankSRMeasure = true;
    EXPECT_FALSE(run());
    ASSERT_TRUE(screen.analysisFinished.has_value());
    EXPECT_FALSE(*screen.analysisFinished);
    EXPECT_EQ(text("MultiHistoryStatus"), "(missing)");
    EXPECT_TRUE(stored().empty());
}

TEST_F(TestKit, ResultOverrideReplacesTheScreenLineOnly)
{
    in.resultOverride.enabled = true;
    in.resultOverride.texts = {"1.1", "2.2", "0", "4", "5", "6"};
    ASSERT_TRUE(run());
    EXPECT_EQ(lines(), QStringList{"Fe,1.1,2.2,0"});
    EXPECT_EQ(stored(), std::vector<std::string>{"0.500,2.214"});
}

TEST_F(TestKit, DifferentialKitInTwoRuns)
{
    // Sample A, sample B and their difference, each with precision code 2.
    MFTervalinRecord& kit = in.kit;
    kit.m_allowDifferential = true;
    kit.m_differentiation = true;
    kit.m_citations = "A,B,A-B";
    kit.m_resultsUnit = "mg/l;mg/l;mg/l";
    kit.m_resultsValue = "1;1;1";
    kit.m_precisions = "2,2,2;3,3,3";
    kit.m_rangeLows = "0.1,0.1,0;0.1,0.1,0";
    kit.m_rangeHighs = "2,2,2;2,2,2";
    in.differential.m_Ids = "10,20";
    in.differential.m_resultsExpression = "10;20;10-20";

    absorbance("0.400");
    ASSERT_TRUE(run());
    EXPECT_EQ(lines(), (QStringList{"A,1.000", "B,1.000", "A-B,1.000"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"1.000", "1.000", "1.000"}));
    EXPECT_TRUE(*screen.spectroBMeasure);

    in.spectroBMeasure = true;
    absorbance("0.100");
    ASSERT_TRUE(run());
    EXPECT_EQ(lines(), (QStringList{"A,1.000", "B,0.250", "A-B,0.750"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"1.000", "0.250", "0.750"}));
    EXPECT_FALSE(*screen.spectroBMeasure);
    EXPECT_TRUE(pass);
    decfloat b;
    ASSERT_TRUE(results.getDecimal("SampleBAbsorbance", b));
    EXPECT_EQ(b.toString(), "0.100");

    // Sample A out of range: the difference has no value.
    results.setTexts("CitationValues", {"3.000", "3.000", "3.000"});
    ASSERT_TRUE(run());
    EXPECT_EQ(lines(), (QStringList{"A,3.000", "B,0.250", "A-B,NaN"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"HI", "0.250", "NaN"}));
    EXPECT_FALSE(pass);

    // A second run without the first run's values cannot give any.
    pass = true;
    rack.removeSlot("S1");
    absorbance("0.100");
    ASSERT_TRUE(run());
    EXPECT_EQ(stored(), (std::vector<std::string>{"NaN", "NaN", "NaN"}));
    EXPECT_FALSE(pass);
}

TEST_F(TestKit, ConfiguredArticleNumbers)
{
    testsupport::TempDir dir;
    const std::string path = dir.file("testkits.xml");
    std::ofstream(path) << "<testkits><ShiftedFactorArticle>4711</ShiftedFactorArticle>"
                           "<BlankCellsArticle></BlankCellsArticle></testkits>";
    const TestKitArticles read = TestKitArticles::load(path);
    EXPECT_EQ(read.shiftedFactor, 4711);
    EXPECT_FALSE(read.blankCells.has_value());
    EXPECT_FALSE(TestKitArticles::load(dir.file("none.xml")).shiftedFactor.has_value());

    // The shipped file names no kit.
    EXPECT_FALSE(TestKitArticles::load(testsupport::sourcePath("resources/config/testkits.xml"))
                     .shiftedFactor.has_value());

    // The kit whose cells (1, 2) and (2, 1) stay blank.
    in.kit.m_articalNo = 815;
    in.articles.blankCells = 815;
    in.kit.m_citations = "Fe,Fe2O3";
    in.kit.m_resultsUnit = "mg/l,umol/l;mg/l";
    in.kit.m_resultsValue = "1,4.427;1.43";
    ASSERT_TRUE(run());
    EXPECT_EQ(lines(), (QStringList{"Fe,0.500,2.214", "Fe2O3,0.715"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"0.500, ", " "}));
}
