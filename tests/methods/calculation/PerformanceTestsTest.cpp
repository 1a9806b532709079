// The performance tests over a real result rack: photometric and wavelength
// accuracy, the single-value tests (noise, drift, flatness, stray light) and
// the coded check standard, with the tests that cannot be judged.

#include "methods/calculation/PerformanceTests.h"
#include "SampleTexts.h"
#include "methods/calculation/SampleResults.h"
#include "result/ResultRack.h"
#include "support/qtmessages.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace method::calculation;
using calculationtest::resultText;

namespace {

using Texts = std::vector<std::string>;

using testsupport::QtMessages;

class PerformanceTests : public ::testing::Test
{
protected:
    Texts list(const std::string& name) const
    {
        Texts values;
        results.getTexts(name, values);
        return values;
    }
    std::vector<std::string> decimals(const std::string& name) const
    {
        std::vector<decfloat> values;
        results.getDecimals(name, values);
        std::vector<std::string> out;
        for (const decfloat& v : values)
            out.push_back(v.toString());
        return out;
    }
    std::string text(const std::string& name) const { return resultText(results, name); }
    QStringList lines() const { return test.screenTexts; }
    // A new sample and a new test.
    void reset()
    {
        rack.removeSlot("S1");
        test = PerformanceTest();
        pass = true;
    }

    void expectVerdict(const char* overall, const char* status, bool passed) const
    {
        EXPECT_EQ(text("OverAllStatus"), overall);
        EXPECT_EQ(text("MultiHistoryStatus"), status);
        EXPECT_EQ(pass, passed);
    }

    result::ResultRack rack{"job"};
    SampleResults results{rack, "S1"};
    PerformanceTest test;
    bool pass = true;
};

void activate(MFPerformanceTestRecord& r, int slot, const char* reference, const char* uncertainty)
{
    bool* active[] = {&r.m_wavelength1Active, &r.m_wavelength2Active, &r.m_wavelength3Active,
                      &r.m_wavelength4Active, &r.m_wavelength5Active};
    decfloat* references[] = {&r.m_refAbsorbance1, &r.m_refAbsorbance2, &r.m_refAbsorbance3,
                              &r.m_refAbsorbance4, &r.m_refAbsorbance5};
    decfloat* uncertainties[] = {&r.m_calibrationUncertainty1, &r.m_calibrationUncertainty2,
                                 &r.m_calibrationUncertainty3, &r.m_calibrationUncertainty4,
                                 &r.m_calibrationUncertainty5};
    *active[slot - 1] = true;
    *references[slot - 1] = decfloat(reference);
    *uncertainties[slot - 1] = decfloat(uncertainty);
}

} // namespace

TEST_F(PerformanceTests, PhotometricToleranceGrowsWithTheLevelAndTheUncertainty)
{
    const struct
    {
        const char* reference;
        const char* uncertainty;
        const char* tolerance;
    } cases[] = {
        {"0.5999", "0.0010", "0.0030"}, {"0.6000", "0.0010", "0.0060"}, {"2.0999", "0", "0.0050"},
        {"2.1000", "0.0005", "0.0105"}, {"2.5999", "0", "0.0100"},      {"2.6000", "0.0040", "0.0040"},
    };
    for (const auto& c : cases) {
        MFPerformanceTestRecord record;
        activate(record, 2, c.reference, c.uncertainty);
        test.record = record;
        calPhotometricAccuracyLimits(test);
        ASSERT_EQ(test.tolerances.size(), 1u);
        EXPECT_EQ(test.tolerances[0].toString(), c.tolerance) << c.reference;
        EXPECT_EQ(test.references[0].toString(), c.reference);
    }
}

TEST_F(PerformanceTests, PhotometricAccuracyComparesEachReadingWithItsActiveSlot)
{
    // Slots 1 and 3: tolerances 0.0030 and 0.0060; the first reading lies
    // on its bound, the second just past it.
    activate(test.record, 1, "0.5000", "0.0010");
    activate(test.record, 3, "1.0000", "0.0010");
    results.setTexts("AbsorbanceResults", {"0.5030", " 0.9939 abs"});
    // A second set of limits replaces the first.
    calPhotometricAccuracyLimits(test);
    calPhotometricAccuracyLimits(test);
    calPhotometricAccuracyResult(test, results, pass);

    EXPECT_EQ(list("PhotometricAccuracyLimit"), (Texts{"\xC2\xB1 0.0030", "\xC2\xB1 0.0060"}));
    EXPECT_EQ(list("PerformanceResultValue"), (Texts{"0.0030 [OK]", "-0.0061 [Not OK]"}));
    EXPECT_EQ(list("IndivStatus"), (Texts{"OK", "Not OK"}));
    EXPECT_EQ(lines(), (QStringList{"0.0030", "-0.0061", "Failed"}));
    expectVerdict("Failed", "FAIL", false);

    test.clearSample();
    results.setTexts("AbsorbanceResults", {"0.4970", "1.0060"});
    calPhotometricAccuracyLimits(test);
    calPhotometricAccuracyResult(test, results, pass);
    EXPECT_EQ(list("PerformanceResultValue"), (Texts{"-0.0030 [OK]", "0.0060 [OK]"}));
    EXPECT_EQ(lines(), (QStringList{"-0.0030", "0.0060", "Passed"}));
    expectVerdict("Passed", "PASS", true);
}

TEST_F(PerformanceTests, PhotometricAccuracyThatCannotBeJudgedFails)
{
    const struct
    {
        const char* name;
        int slots;
        Texts readings;
        Texts values;
    } cases[] = {
        // Counts that do not match: logged, no per-slot results.
        {"more references than readings", 3, {"1.0", "1.0"}, {}},
        {"more readings than references", 1, {"1.0", "1.0"}, {}},
        {"no reference and no reading", 0, {}, {}},
        // Readings that are no number fail their slot.
        {"a reading without a number", 2, {"1.0", "abc"}, {"0.0000 [OK]", "NaN [Not OK]"}},
        {"a NaN reading", 2, {"NaN", "1.0"}, {"NaN [Not OK]", "0.0000 [OK]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        for (int slot = 1; slot <= c.slots; ++slot)
            activate(test.record, slot, "1.0000", "0.0010");
        if (!c.readings.empty())
            results.setTexts("AbsorbanceResults", c.readings);
        QtMessages messages;
        calPhotometricAccuracyLimits(test);
        calPhotometricAccuracyResult(test, results, pass);
        expectVerdict("Failed", "FAIL", false);
        EXPECT_EQ(lines().last(), "Failed");
        EXPECT_EQ(list("PerformanceResultValue"), c.values);
        EXPECT_EQ(messages.lines().contains("MF_Calculation::calPhotometricAccuracyResult: error"),
                  c.values.empty());
    }
}

TEST(WindowPeak, LargestAbsoluteAbsorbanceInsideTheWindow)
{
    using Points = std::vector<std::pair<double, double>>;
    using Peak = std::optional<std::pair<double, double>>;
    const struct
    {
        const char* name;
        Points points;
        Peak peak;
    } cases[] = {
        {"inside", {{485.0, 0.1}, {486.0, 0.8}, {487.0, 0.3}}, std::make_pair(486.0, 0.8)},
        {"negative absorbance counts by magnitude",
         {{485.0, 0.1}, {486.0, -0.9}, {487.0, 0.3}},
         std::make_pair(486.0, -0.9)},
        {"on the first point", {{485.0, 0.9}, {486.0, 0.8}, {487.0, 0.3}}, std::nullopt},
        {"on the last point", {{485.0, 0.1}, {486.0, 0.8}, {487.0, 0.9}}, std::nullopt},
        {"two equal maxima", {{485.0, 0.1}, {486.0, 0.8}, {486.5, -0.8}, {487.0, 0.3}}, std::nullopt},
        {"within 1e-7 of each other",
         {{485.0, 0.1}, {486.0, 0.8}, {486.5, 0.80000005}, {487.0, 0.3}},
         std::nullopt},
        {"no points", {}, std::nullopt},
        {"all zero", {{485.0, 0.0}, {486.0, 0.0}, {487.0, 0.0}}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findWindowPeak(c.points), c.peak) << c.name;
}

namespace {

// Nominal 486.3 nm (window 484.0 to 489.0) and 656.1 nm (653.5 to 658.5),
// uncertainty 0.2: the limit is 1.70.
void twoLines(PerformanceTest& test)
{
    MFPerformanceTestRecord& r = test.record;
    r.m_wavelength1 = decfloat("486.3");
    r.m_wavelength1Active = true;
    r.m_wavelength4 = decfloat("656.1");
    r.m_wavelength4Active = true;
    r.m_calibrationUncertainty1 = decfloat("0.2");
    r.m_wavelengthNum = 2;
    buildWavelengthWindows(r, 2, test.searchWindows);
}

void scan(SampleResults& results, const std::vector<std::pair<const char*, const char*>>& points)
{
    std::vector<decfloat> wavelengths;
    Texts absorbances;
    for (const auto& p : points) {
        wavelengths.emplace_back(p.first);
        absorbances.emplace_back(p.second);
    }
    results.setDecimals("Wavelengths", wavelengths, 5);
    results.setTexts("AbsorbanceResults", absorbances);
}

} // namespace

TEST_F(PerformanceTests, WavelengthAccuracyJudgesEachPeakAgainstTheLimit)
{
    twoLines(test);
    // Peaks at 488.00 (+1.70, on the limit) and 657.81 (+1.71); points
    // outside both windows do not count.
    scan(results, {{"480.0", "2.0"},
                   {"485.0", "0.1"},
                   {"488.0", "0.9"},
                   {"489.0", "0.2"},
                   {"654.0", "0.1"},
                   {"657.81", "0.8"},
                   {"658.0", "0.3"},
                   {"700.0", "3.0"}});
    calWavelengthAccuracyResults(test, results, pass);

    EXPECT_EQ(test.detectedPeaks, (WavelengthWindows{{488.0, 0.9}, {657.81, 0.8}}));
    EXPECT_EQ(text("WavelengthAccuracyLimit"), "1.70");
    EXPECT_EQ(list("PerformanceResultValue"), (Texts{"1.70 [OK]", "1.71 [Not OK]"}));
    EXPECT_EQ(list("IndivStatus"), (Texts{"OK", "Not OK"}));
    EXPECT_EQ(lines(), (QStringList{"488.0,1.70", "657.8,1.71", "Failed"}));
    EXPECT_EQ(text("IsDetectedResultForSVG"), "true");
    EXPECT_EQ(decimals("DetectedRefWavelengthForSVG"), (Texts{"486.3", "656.1"}));
    EXPECT_EQ(decimals("ResultValueForSVG"), (Texts{"1.70", "1.71"}));
    EXPECT_EQ(decimals("AllRefWavelengthForSVG"), (Texts{"486.3", "656.1"}));
    expectVerdict("Failed", "FAIL", false);
}

TEST_F(PerformanceTests, WavelengthAccuracyWithoutPeaksOrWithUnreadableWindows)
{
    twoLines(test);
    // First window: the maximum lies on its last point; second window: a
    // reading without a number.
    scan(results, {{"485.0", "0.1"},
                   {"486.0", "0.5"},
                   {"489.0", "0.9"},
                   {"654.0", "0.1"},
                   {"656.0", "-"},
                   {"657.0", "0.8"},
                   {"658.0", "0.3"}});
    calWavelengthAccuracyResults(test, results, pass);

    EXPECT_EQ(test.detectedPeaks, (WavelengthWindows{{0.0, 0.0}, {0.0, 0.0}}));
    EXPECT_EQ(list("PerformanceResultValue"), (Texts{">2.50 [Not OK]", "NaN [Not OK]"}));
    EXPECT_EQ(list("IndivStatus"), (Texts{"Not OK", "Not OK"}));
    EXPECT_EQ(lines(), (QStringList{"NaN,>2.50", "NaN,NaN", "Failed"}));
    EXPECT_EQ(text("IsDetectedResultForSVG"), "false");
    EXPECT_EQ(text("DetectedRefWavelengthForSVG"), "(missing)");
    EXPECT_EQ(text("ResultValueForSVG"), "(missing)");
    EXPECT_EQ(decimals("AllRefWavelengthForSVG"), (Texts{"486.3", "656.1"}));
    expectVerdict("Failed", "FAIL", false);

    // Both found within the limit.
    test.clearSample();
    scan(results, {{"485.0", "0.1"},
                   {"486.5", "0.9"},
                   {"489.0", "0.2"},
                   {"654.0", "0.1"},
                   {"655.0", "0.8"},
                   {"658.0", "0.3"}});
    calWavelengthAccuracyResults(test, results, pass);
    EXPECT_EQ(list("PerformanceResultValue"), (Texts{"0.20 [OK]", "-1.10 [OK]"}));
    EXPECT_EQ(lines(), (QStringList{"486.5,0.20", "655.0,-1.10", "Passed"}));
    expectVerdict("Passed", "PASS", true);
}

TEST_F(PerformanceTests, WavelengthAccuracyThatCannotBeJudgedFails)
{
    const struct
    {
        const char* name;
        std::function<void(PerformanceTest&)> setUp;
        bool withScan;
    } cases[] = {
        {"window count below the active slots", [](PerformanceTest& t) { t.record.m_wavelengthNum = 1; },
         true},
        {"window count above the active slots", [](PerformanceTest& t) { t.record.m_wavelengthNum = 3; },
         true},
        {"no active slot",
         [](PerformanceTest& t) {
             t.record.m_wavelength1Active = t.record.m_wavelength4Active = false;
             t.record.m_wavelengthNum = 0;
             t.searchWindows.clear();
         },
         true},
        {"no scan", [](PerformanceTest&) {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        twoLines(test);
        c.setUp(test);
        if (c.withScan)
            scan(results, {{"485.0", "0.1"}, {"486.5", "0.9"}, {"489.0", "0.2"}});
        QtMessages messages;
        calWavelengthAccuracyResults(test, results, pass);
        expectVerdict("Failed", "FAIL", false);
        EXPECT_EQ(lines(), QStringList{"Failed"});
        EXPECT_EQ(messages.lines().size(), 1);
        EXPECT_EQ(text("PerformanceResultValue"), "(missing)");
    }
}

TEST_F(PerformanceTests, SingleValueTestsReduceTheirReadings)
{
    using Evaluation = void (*)(PerformanceTest&, SampleResults&, bool&);
    const struct
    {
        const char* name;
        Evaluation evaluate;
        bool transmission;
        Texts readings;
        const char* limit;
        const char* shown;
        const char* stored;
        bool passed;
    } cases[] = {
        {"noise A at its limit",
         calPhotometricNoiseResult,
         false,
         {"0.001", "-0.001"},
         "0.0010",
         "0.0010",
         "0.0010",
         true},
        {"noise A over its limit",
         calPhotometricNoiseResult,
         false,
         {"0.001", "-0.001"},
         "0.0009",
         "0.0010",
         "0.0010",
         false},
        {"noise T peak to peak",
         calPhotometricNoiseResult,
         true,
         {"99.8", "100.3", "100.1"},
         "0.50",
         "0.50",
         "0.50",
         true},
        {"drift T farthest from 100",
         calPhotometricDriftResult,
         true,
         {"100.1", "99.6"},
         "0.40",
         "-0.40",
         "0.40",
         true},
        {"drift A largest magnitude",
         calPhotometricDriftResult,
         false,
         {"0.0003", "-0.0012"},
         "0.0010",
         "0.0012",
         "0.0012",
         false},
        {"flatness compares the unrounded maximum",
         calBaselineFlatnessResult,
         false,
         {"0.00049", "0.0003"},
         "0.0005",
         "0.0005",
         "0.0005",
         true},
        {"flatness fails on the unrounded maximum",
         calBaselineFlatnessResult,
         false,
         {"0.00049", "0.0003"},
         "0.00048",
         "0.0005",
         "0.0005",
         false},
        {"flatness reads absorbance in transmission mode",
         calBaselineFlatnessResult,
         true,
         {"0.0002"},
         "0.0005",
         "0.0002",
         "0.0002",
         true},
        {"stray light T the last reading",
         calStrayLightResult,
         true,
         {"1.234", "0.456"},
         "0.5",
         "0.46",
         "0.46",
         true},
        {"stray light A root mean square",
         calStrayLightResult,
         false,
         {"0.3", "0.4"},
         "1",
         "0.3536",
         "0.3536",
         true},
        // Nothing to judge, or a reading without a number: NaN and "Failed".
        {"noise A without readings", calPhotometricNoiseResult, false, {}, "1", "NaN", "NaN", false},
        {"noise T without readings", calPhotometricNoiseResult, true, {}, "1", "NaN", "NaN", false},
        {"stray light T without readings", calStrayLightResult, true, {}, "1", "NaN", "NaN", false},
        {"drift A with a reading without a number",
         calPhotometricDriftResult,
         false,
         {"0.0003", "x"},
         "1",
         "NaN",
         "NaN",
         false},
        {"noise T with a NaN reading after the first",
         calPhotometricNoiseResult,
         true,
         {"99.8", "NaN", "100.3"},
         "1",
         "NaN",
         "NaN",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        test.record.m_unit =
            c.transmission ? ePerformanceTestUnit_Transmission : ePerformanceTestUnit_Absorbance;
        // The other mode's limit never decides.
        (c.transmission ? test.record.m_limitT : test.record.m_limitA) = decfloat(c.limit);
        (c.transmission ? test.record.m_limitA : test.record.m_limitT) = decfloat("-1");
        if (!c.readings.empty())
            results.setTexts(c.transmission ? "TransmittanceResults" : "AbsorbanceResults", c.readings);
        if (c.evaluate == calBaselineFlatnessResult && c.transmission) {
            test.record.m_limitA = decfloat(c.limit);
            results.setTexts("AbsorbanceResults", c.readings);
            results.setTexts("TransmittanceResults", {"50"});
        }
        c.evaluate(test, results, pass);
        EXPECT_EQ(lines(), (QStringList{c.shown, c.passed ? "Passed" : "Failed"}));
        EXPECT_EQ(list("PerformanceResultValue"), Texts{c.stored});
        expectVerdict(c.passed ? "Passed" : "Failed", c.passed ? "PASS" : "FAIL", c.passed);
    }
}

TEST_F(PerformanceTests, CheckStandardJudgesFourAbsorbances)
{
    activate(test.record, 1, "1.000", "0.020");
    activate(test.record, 2, "1.000", "0.020");
    activate(test.record, 3, "1.000", "0.020");
    activate(test.record, 4, "1.200", "0.050");
    // The active flags play no part.
    test.record.m_wavelength3Active = false;
    results.setTexts("AbsorbanceResults", {"1.0204", "1.0206", "0.98", "1.23456"}, 1);
    calCheckStandardResult(test, results, pass);

    EXPECT_EQ(list("PerformanceResultValue"), (Texts{"0.020", "0.021", "-0.020", "0.035"}));
    EXPECT_EQ(list("IndivStatus"), (Texts{"OK", "Not OK", "OK", "OK"}));
    EXPECT_EQ(lines(), (QStringList{"0.020", "0.021", "-0.020", "0.035", "Failed"}));
    Texts rewritten;
    std::uint16_t unit = 0;
    results.getTexts("AbsorbanceResults", rewritten, unit);
    EXPECT_EQ(rewritten, (Texts{"1.020", "1.021", "0.980", "1.235"}));
    EXPECT_EQ(unit, 1);
    expectVerdict("Failed", "FAIL", false);

    test.clearSample();
    results.setTexts("AbsorbanceResults", {"1.01", "0.99", "1", "1.2"}, 1);
    calCheckStandardResult(test, results, pass);
    EXPECT_EQ(list("IndivStatus"), (Texts{"OK", "OK", "OK", "OK"}));
    expectVerdict("Passed", "PASS", true);

    // A reading without a number is no 0.
    test.clearSample();
    results.setTexts("AbsorbanceResults", {"1.01", "0.99", "--", "1.2"}, 1);
    calCheckStandardResult(test, results, pass);
    EXPECT_EQ(list("PerformanceResultValue")[2], "NaN");
    EXPECT_EQ(list("AbsorbanceResults")[2], "NaN");
    expectVerdict("Failed", "FAIL", false);
}

TEST_F(PerformanceTests, CheckStandardWithoutFourAbsorbancesFails)
{
    for (const Texts& readings : {Texts{"1", "1", "1"}, Texts{"1", "1", "1", "1", "1"}, Texts{}}) {
        SCOPED_TRACE(readings.size());
        reset();
        if (!readings.empty())
            results.setTexts("AbsorbanceResults", readings);
        QtMessages messages;
        calCheckStandardResult(test, results, pass);
        expectVerdict("Failed", "FAIL", false);
        EXPECT_EQ(lines(), QStringList{"Failed"});
        EXPECT_EQ(messages.lines().size(), 1);
        EXPECT_EQ(text("PerformanceResultValue"), "(missing)");
        EXPECT_EQ(list("AbsorbanceResults"), readings);
    }
}
