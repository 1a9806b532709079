// Colour-scale arithmetic as plain functions: tristimulus sums on a grid, the
// scales built on them and the absorbance scales, against values computed
// independently (python3-colorspacious for CIELAB, double-precision forms of
// the standards' formulas for the rest) and the cases of the scales' rules.

#include "support/testsupport.h"
#include "util/color/AbsorbanceScales.h"
#include "util/color/ColorScales.h"
#include "util/color/Tristimulus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace util::color;

namespace {

decfloat d(const char* text)
{
    return decfloat(text);
}

Tristimulus xyz(double x, double y, double z)
{
    return Tristimulus{decfloat(x), decfloat(y), decfloat(z)};
}

WhitePoint installedWhite(int illuminant, int observer)
{
    WhitePointFile whites;
    EXPECT_TRUE(whites.load(testsupport::sourcePath("resources/uvspec/colorstandards/cielabluv.xml")));
    return whites.whitePoint(illuminant, observer);
}

// A table whose rows carry S = 1 for every illuminant and x̄ = ȳ = z̄ = 1 (so
// each of X, Y, Z is 100 times the mean normalised transmittance), at the
// given wavelengths in nm, in the order given.
TristimulusTable flatTable(const testsupport::TempDir& dir, std::initializer_list<int> wavelengths)
{
    std::string xml = "<t>";
    for (int nm : wavelengths) {
        xml += "<r value='" + std::to_string(nm) + "'>";
        for (int k = 0; k < 9; ++k)
            xml += "<v>1</v>";
        xml += "</r>";
    }
    const std::string path = dir.file("table.xml");
    EXPECT_TRUE(testsupport::writeFile(path, xml + "</t>"));
    TristimulusTable table;
    EXPECT_TRUE(table.load(path));
    return table;
}

std::vector<decfloat> values(std::initializer_list<const char*> texts)
{
    std::vector<decfloat> list;
    for (const char* text : texts)
        list.emplace_back(text);
    return list;
}

void expectNear(const decfloat& actual, double expected, double tolerance, const std::string& what)
{
    EXPECT_NEAR(actual.toDouble(), expected, tolerance) << what << ": " << actual.toString();
}

} // namespace

TEST(ColorGrid, WavelengthsInTenthsFromMinimumInWholeSteps)
{
    struct Case
    {
        const char *minimum, *maximum, *step;
        std::size_t count;
        int first, last;
    };
    const Case cases[] = {
        {"380", "780", "5", 81, 3800, 7800},   {"360", "830", "1", 471, 3600, 8300},
        {"380.04", "390", "5", 3, 3800, 3900}, // 380.04 counts as 380.0
        {"380", "392", "5", 3, 3800, 3900},    // the maximum need not be on the grid
        {"380", "780", "0.04", 1, 3800, 3800}, // a step below a tenth keeps the minimum
        {"400", "400", "5", 1, 4000, 4000},    {"780", "380", "5", 0, 0, 0},
        {"NaN", "780", "5", 0, 0, 0},          {"0", "1000000", "0.1", 0, 0, 0}, // more than kMaxPoints
    };
    for (const Case& c : cases) {
        const WavelengthGrid grid(d(c.minimum), d(c.maximum), d(c.step));
        SCOPED_TRACE(std::string(c.minimum) + " " + c.maximum + " " + c.step);
        ASSERT_EQ(grid.size(), c.count);
        if (c.count) {
            EXPECT_EQ(grid.points().front(), c.first);
            EXPECT_EQ(grid.points().back(), c.last);
        }
    }
}

TEST(ColorTristimulus, FlatSpectrumGivesTheWhiteOfTheGrid)
{
    TristimulusTable table;
    ASSERT_TRUE(table.load(testsupport::sourcePath("resources/uvspec/colorstandards/tristimulus.xml")));
    const WavelengthGrid grid(d("380"), d("780"), d("5"));
    const Tristimulus white = tristimulusOfSpectra(table, grid, std::vector<decfloat>(81, decfloat(100)), 1,
                                                   decfloat(10), kIlluminantC, kObserver2)[0];
    EXPECT_EQ(rescaled(white.Y, -3).toString(), "100.000");
    expectNear(white.X, 98.07, 0.02, "X of C/2° on 5 nm");
    expectNear(white.Z, 118.2, 0.1, "Z of C/2° on 5 nm");
}

TEST(ColorTristimulus, GridWavelengthsMatchRowsByWavelength)
{
    testsupport::TempDir dir;
    const WavelengthGrid grid(d("380"), d("390"), d("5"));
    const std::vector<decfloat> spectrum = values({"20", "50", "80"});
    // Rows in any order, with rows off the grid between them, give the mean 50.
    const TristimulusTable shuffled = flatTable(dir, {390, 383, 380, 381, 385});
    const Tristimulus t = tristimulusOfSpectra(shuffled, grid, spectrum, 1, decfloat(10), kIlluminantA, 0)[0];
    EXPECT_EQ(t.Y, decfloat(50));
    EXPECT_EQ(t.X, t.Y);
    // A grid wavelength without a row gives NaN, never a sum over shifted rows.
    const TristimulusTable gap = flatTable(dir, {380, 381, 390, 391});
    const Tristimulus missing =
        tristimulusOfSpectra(gap, grid, spectrum, 1, decfloat(10), kIlluminantA, 0)[0];
    EXPECT_TRUE(missing.X.isNaN() && missing.Y.isNaN() && missing.Z.isNaN());
}

TEST(ColorTristimulus, SpectraTakeConsecutiveBlocksAndAShortListGivesNaN)
{
    testsupport::TempDir dir;
    const TristimulusTable table = flatTable(dir, {380, 385});
    const WavelengthGrid grid(d("380"), d("385"), d("5"));
    const std::vector<decfloat> two = values({"10", "30", "60", "80"});
    const std::vector<Tristimulus> both = tristimulusOfSpectra(table, grid, two, 2, decfloat(10), 2, 1);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].Y, decfloat(20));
    EXPECT_EQ(both[1].Y, decfloat(70));
    const std::vector<Tristimulus> shortList =
        tristimulusOfSpectra(table, grid, values({"10", "30", "60"}), 2, decfloat(10), 2, 1);
    EXPECT_EQ(shortList[0].Y, decfloat(20));
    EXPECT_TRUE(shortList[1].X.isNaN() && shortList[1].Y.isNaN() && shortList[1].Z.isNaN());
    EXPECT_TRUE(tristimulusOfSpectra(table, grid, two, 0, decfloat(10), 2, 1).empty());
}

TEST(ColorTristimulus, TransmittancesAreBroughtToTenMillimetres)
{
    testsupport::TempDir dir;
    const TristimulusTable table = flatTable(dir, {500});
    const WavelengthGrid grid(d("500"), d("500"), d("1"));
    auto y = [&](const char* t, const char* path, int illuminant = kIlluminantD65,
                 int observer = kObserver10) {
        return tristimulusOfSpectra(table, grid, values({t}), 1, d(path), illuminant, observer)[0].Y;
    };
    EXPECT_EQ(y("50", "10"), decfloat(50)); // as measured
    expectNear(y("50", "50"), 87.05505632961241, 1e-12, "T^(1/5) at 50 mm");
    expectNear(y("50", "20"), 70.71067811865475, 1e-12, "T^(1/2) at 20 mm");
    EXPECT_TRUE(y("0", "50").isZero()); // log10(0) contributes nothing
    EXPECT_TRUE(y("0", "10").isZero());
    EXPECT_TRUE(y("-1", "10").isNaN()); // a negative transmittance
    EXPECT_TRUE(y("-1", "50").isNaN());
    EXPECT_TRUE(y("50", "NaN").isNaN());
    EXPECT_TRUE(y("50", "10", 3, kObserver2).isNaN()); // outside the enumerations
    EXPECT_TRUE(y("50", "10", kIlluminantC, 2).isNaN());
    EXPECT_TRUE(y("50", "10", -1, kObserver2).isNaN());
}

TEST(ColorScales, ChromaticityAndFilterTransmittances)
{
    const Chromaticity c = chromaticity(xyz(20, 30, 50));
    EXPECT_EQ(c.x, d("0.2"));
    EXPECT_EQ(c.y, d("0.3"));
    EXPECT_EQ(c.z, d("0.5"));
    const Chromaticity none = chromaticity(xyz(0, 0, 0));
    EXPECT_TRUE(none.x.isNaN() && none.y.isNaN() && none.z.isNaN());

    // Already on a 10 mm path: no further exponent.
    const FilterTransmittances t = filterTransmittances(xyz(80, 85, 90));
    expectNear(t.Tz, 76.1292505498, 5e-9, "Tz");
    EXPECT_EQ(t.Ty, decfloat(85));
    expectNear(t.Tx, 82.9474885296, 5e-9, "Tx");
    EXPECT_TRUE(filterTransmittances(xyz(80, 85, NAN)).Tx.isNaN());
}

TEST(ColorScales, AstmColourAndItsHalfUnits)
{
    expectNear(astmColor(xyz(80, 85, 70)), 1.590767841799, 1e-11, "ASTM of 80, 85, 70");
    expectNear(astmColor(xyz(60, 55, 20)), 2.966530865696, 1e-11, "ASTM of 60, 55, 20");
    EXPECT_EQ(astmColor(xyz(98.072, 100, 118.225)), decfloat(0.0991));
    EXPECT_TRUE(astmColor(xyz(0, 85, 70)).isSpecial());

    const std::pair<const char*, const char*> halfUnits[] = {
        {"0.4", "0.4"}, {"2.0", "2.0"}, {"2.3", "2.5"}, {"2.5", "2.5"},   {"2.7", "3"},   {"2.8", "3"},
        {"8.3", "8.3"}, {"8.0", "8.0"}, {"0.5", "0.5"}, {"2.96", "2.96"}, {"2.949", "3"}, {"7.1", "7.5"},
    };
    for (const auto& [value, shown] : halfUnits)
        EXPECT_EQ(astmHalfUnits(d(value)), d(shown)) << value;
    EXPECT_TRUE(astmHalfUnits(d("NaN")).isNaN());
}

TEST(ColorScales, CieLabAndCieLuvAgainstIndependentValues)
{
    struct Case
    {
        int illuminant, observer;
        double X, Y, Z;
        double L, a, b, C, h; // colorspacious 1.1.2 (XYZ100 to CIELab and CIELCh)
        double u, v, Cuv, s;  // CIE 15 in double precision
    };
    // With the whites of cielabluv.xml (u′n, v′n to six decimals).
    const Case cases[] = {
        {kIlluminantD65, kObserver2, 50, 50, 50, 76.06926101, 6.77703867, 4.43985236, 8.10188510, 33.23007595,
         12.54550267, 5.28884749, 13.61475468, 0.17897840},
        {kIlluminantC, kObserver2, 80, 85, 70, 93.88311551, -6.45649077, 21.51486626, 22.46276348,
         106.70420595, 4.37034961, 34.09276976, 34.37174574, 0.36611211},
        {kIlluminantA, kObserver10, 30, 20, 10, 51.83721153, 30.73155034, -14.51608519, 33.98742290,
         334.71623484, 50.11561134, -16.34033317, 52.71224704, 1.01688045},
        {kIlluminantC, kObserver2, 0.5, 0.4, 0.3, 3.61318519, 4.27582763, 2.27788880, 4.84473727, 28.04585037,
         3.25879500, 1.20258482, 3.47360837, 0.96137015},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + " " + std::to_string(c.Y) + " " + std::to_string(c.Z));
        const WhitePoint white = installedWhite(c.illuminant, c.observer);
        const CieLab lab = cieLab(xyz(c.X, c.Y, c.Z), white);
        expectNear(lab.L, c.L, 1e-7, "L*");
        expectNear(lab.a, c.a, 1e-7, "a*");
        expectNear(lab.b, c.b, 1e-7, "b*");
        expectNear(lab.C, c.C, 1e-7, "C*ab");
        expectNear(hueAngle(lab.a, lab.b), c.h, 1e-7, "hab");
        const Chromaticity xy = chromaticity(xyz(c.X, c.Y, c.Z));
        const CieLuv luv = cieLuv(xy.x, xy.y, decfloat(c.Y), white);
        EXPECT_EQ(luv.L, lab.L);
        expectNear(luv.u, c.u, 1e-7, "u*");
        expectNear(luv.v, c.v, 1e-7, "v*");
        expectNear(luv.C, c.Cuv, 1e-7, "C*uv");
        expectNear(luv.s, c.s, 1e-7, "s_uv");
    }
    // The reading of the first case, as the scale shows it.
    const CieLab grey = cieLab(xyz(50, 50, 50), installedWhite(kIlluminantD65, kObserver2));
    EXPECT_EQ(rescaled(grey.L, -2).toString(), "76.07");
    EXPECT_EQ(rescaled(grey.a, -1).toString(), "6.8");
    EXPECT_EQ(rescaled(grey.b, -1).toString(), "4.4");
    EXPECT_EQ(rescaled(grey.C, -2).toString(), "8.10");

    const CieLuv blind = cieLuv(d("NaN"), d("0.3"), d("50"), installedWhite(kIlluminantC, kObserver2));
    EXPECT_FALSE(blind.L.isNaN()); // L* depends on Y alone
    EXPECT_TRUE(blind.u.isNaN() && blind.v.isNaN() && blind.C.isNaN() && blind.s.isNaN());
}

TEST(ColorScales, CieLabFunctionBranchesAndTheWhite)
{
    EXPECT_EQ(cieLabFunction(d("100"), d("100")), decfloat(1));
    const WhitePoint white = installedWhite(kIlluminantC, kObserver2);
    const CieLab lab = cieLab(Tristimulus{white.X, white.Y, white.Z}, white);
    EXPECT_EQ(lab.L, decfloat(100));
    EXPECT_TRUE(lab.a.isZero() && lab.b.isZero() && lab.C.isZero());
    // Below (6/29)³ the linear branch: 116 · (7.787037 · 0.008856 + 4/29) − 16 ≈ 8.0.
    expectNear(decfloat(116.0) * cieLabFunction(d("0.8856"), d("100")) - decfloat(16.0), 7.999592, 1e-6,
               "L*");
    EXPECT_TRUE(cieLabFunction(d("NaN"), d("100")).isNaN());
    EXPECT_TRUE(cieLabFunction(d("50"), d("Infinity")).isNaN());
    const CieLab none = cieLab(xyz(50, 50, 50), WhitePointFile().whitePoint(kIlluminantC, kObserver2));
    EXPECT_TRUE(none.L.isNaN() && none.a.isNaN() && none.b.isNaN() && none.C.isNaN());
}

TEST(ColorScales, ColourDifferenceOfSampleAgainstReference)
{
    const WhitePoint d65 = installedWhite(kIlluminantD65, kObserver2);
    const ColorDifference measured =
        colorDifference(cieLab(xyz(50, 50, 50), d65), cieLab(xyz(45, 48, 60), d65));
    expectNear(measured.dE, 14.64531988, 1e-7, "ΔE*ab (colorspacious deltaE)");
    expectNear(measured.dL, -1.24433174, 1e-7, "ΔL*");
    expectNear(measured.da, -8.5659277, 1e-7, "Δa*");
    expectNear(measured.db, -11.81363262, 1e-7, "Δb*");
    expectNear(measured.dC, -0.51421357, 1e-7, "ΔC*ab");

    auto lab = [](const char* L, const char* a, const char* b) {
        const decfloat A(a), B(b);
        return CieLab{decfloat(L), A, B, pow(A * A + B * B, decfloat(0.5))};
    };
    const ColorDifference rule = colorDifference(lab("50", "10", "10"), lab("53", "14", "10"));
    EXPECT_EQ(rule.dL, decfloat(3));
    EXPECT_EQ(rule.da, decfloat(4));
    EXPECT_TRUE(rule.db.isZero());
    EXPECT_EQ(rescaled(rule.dE, -2).toString(), "5.00");
    EXPECT_EQ(rescaled(rule.dC, -2).toString(), "3.06"); // the difference of the chromas
}

TEST(ColorScales, HueAngleInDegreesFromZeroToUnder360)
{
    const struct
    {
        const char *a, *b, *h;
    } cases[] = {{"1", "1", "45.00"},   {"-1", "1", "135.00"}, {"-1", "-1", "225.00"}, {"1", "-1", "315.00"},
                 {"-1", "0", "180.00"}, {"0", "5", "90.00"},   {"0", "0", "0.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(rescaled(hueAngle(d(c.a), d(c.b)), -2).toString(), c.h) << c.a << ", " << c.b;
    EXPECT_EQ(rescaled(hueAngle(d("1"), d("-0")), -2).toString(), "0.00");
    EXPECT_TRUE(hueAngle(d("NaN"), d("1")).isNaN());
    EXPECT_TRUE(hueAngle(d("1"), d("-Infinity")).isNaN());
}

TEST(ColorScales, YellownessHazenAndSaybolt)
{
    const Tristimulus sample = xyz(80, 85, 70);
    expectNear(yellownessIndex(sample, kIlluminantC, kObserver2), 32.95058823529412, 1e-13, "YI C/2°");
    expectNear(yellownessIndex(sample, kIlluminantD65, kObserver10), 27.78588235294118, 1e-13, "YI D65/10°");
    expectNear(yellownessIndex(sample, kIlluminantC, kObserver10), 100 * (1.2871 * 80 - 1.0781 * 70) / 85,
               1e-12, "YI C/10°");
    expectNear(yellownessIndex(sample, kIlluminantD65, kObserver2), 100 * (1.2985 * 80 - 1.1335 * 70) / 85,
               1e-12, "YI D65/2°");
    // No coefficients: not available rather than 0.
    EXPECT_TRUE(yellownessIndex(sample, kIlluminantA, kObserver2).isNaN());
    EXPECT_TRUE(yellownessIndex(sample, kIlluminantA, kObserver10).isNaN());
    EXPECT_TRUE(yellownessIndex(sample, 3, kObserver2).isNaN());
    EXPECT_TRUE(yellownessIndex(xyz(80, 0, 70), kIlluminantC, kObserver2).isSpecial());

    expectNear(hazenColor(decfloat(32.95058823529412)), 637.7342681258550, 1e-10, "Hazen");
    expectNear(hazenColor(d("33.0")), 638.6918604651163, 1e-10, "Hazen of 33.0");
    expectNear(hazenColor(d("0")), -0.8430232558139535, 1e-13, "Hazen of 0");
    EXPECT_TRUE(hazenColor(d("NaN")).isNaN());

    expectNear(sayboltColor(d("95"), d("-1"), d("5")), -3.33092796693623, 1e-12, "Saybolt");
    expectNear(sayboltColor(d("99"), d("0"), d("1")), 21.02768858086705, 1e-12, "Saybolt");
    // The ideal white reaches the lightest point of the scale, +30, not 32.359.
    EXPECT_EQ(sayboltColor(d("100"), d("0"), d("0")), decfloat(30));
    EXPECT_TRUE(sayboltColor(d("NaN"), d("0"), d("0")).isNaN());
}

TEST(ColorScales, GardnerProjectsBetweenNeighbouringStandards)
{
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::writeFile(dir.file("g.xml"),
                                       "<g>"
                                       "<s value='4'><x>0.3300</x><y>0.3600</y><T>75</T></s>"
                                       "<s value='5'><x>0.3500</x><y>0.3800</y><T>74</T></s>"
                                       "<s value='6'><x>0.3700</x><y>0.4000</y><T>71</T></s>"
                                       "<s value='7'><x>0.3700</x><y>0.4000</y><T>70</T></s>"
                                       "<s value='8'><x>0.4000</x><y>0.4300</y><T>64</T></s>"
                                       "</g>"));
    GardnerTable table;
    ASSERT_TRUE(table.load(dir.file("g.xml")));
    EXPECT_EQ(gardnerColor(d("0.3600"), d("0.3950"), table), d("5.625"));
    EXPECT_EQ(gardnerColor(d("0.3500"), d("0.3900"), table),
              d("5.25")); // x of a standard: it is the lower one
    EXPECT_EQ(gardnerColor(d("0.3299"), d("0.36"), table), decfloat(-100));
    EXPECT_EQ(gardnerColor(d("0.4000"), d("0.43"), table), decfloat(100));
    EXPECT_TRUE(gardnerColor(d("NaN"), d("0.38"), table).isNaN());
    EXPECT_TRUE(gardnerColor(d("0.36"), d("Infinity"), table).isNaN());
    EXPECT_TRUE(gardnerColor(d("0.36"), d("0.39"), GardnerTable()).isNaN());
    // Standards 6 and 7 share x: the lower one is the last with x not above the sample's.
    EXPECT_EQ(gardnerColor(d("0.3700"), d("0.4000"), table), decfloat(7));

    GardnerTable installed;
    ASSERT_TRUE(installed.load(testsupport::sourcePath("resources/uvspec/colorstandards/gardner.xml")));
    expectNear(gardnerColor(d("0.3600"), d("0.3880"), installed), 5.2, 0.05, "between standards 5 and 6");
}

TEST(ColorAbsorbanceScales, PathLengthAndMeasuredTexts)
{
    EXPECT_EQ(absorbancePathLength(d("16")), d("13.6"));
    EXPECT_EQ(absorbancePathLength(d("16.0000")), d("13.6"));
    EXPECT_EQ(absorbancePathLength(d("15.99")), d("15.99"));
    EXPECT_TRUE(absorbancePathLength(d("NaN")).isNaN());

    const std::pair<const char*, const char*> texts[] = {
        {"0.123", "0.123"}, {"  0.5abc", "0.5"}, {"1.5E-3", "0.0015"}, {"-2", "-2"}, {"+3", "3"},
        {"abc", "0"},       {"", "0"},           {"1e400", "0"},       {"+-1", "0"}, {"0x10", "0"},
    };
    for (const auto& [text, value] : texts)
        EXPECT_EQ(numberFromText(text), d(value)) << text;
    EXPECT_TRUE(numberFromText("nan").isNaN());
    EXPECT_TRUE(numberFromText("-inf").isInfinite());
}

TEST(ColorAbsorbanceScales, WaterWineAndAnisidine)
{
    const WaterColor7887 water = waterColor7887(d("0.123"), d("0.050"), d("0.010"), d("10"));
    EXPECT_EQ(water.alpha436, d("12.3"));
    EXPECT_EQ(water.alpha525, d("5"));
    EXPECT_EQ(water.alpha620, d("1"));
    expectNear(waterColor7887(d("0.123"), d("0"), d("0"), d("13.6")).alpha436, 9.044117647058824, 1e-13,
               "α436");

    // Colour intensity per centimetre: 1.000 at 10 mm.
    const GloriesColor wine = gloriesColor(d("0.500"), d("0.400"), d("0.100"), d("10"));
    EXPECT_EQ(wine.intensity, d("1"));
    EXPECT_EQ(wine.tint, d("1.25"));
    expectNear(gloriesColor(d("0.5"), d("0.4"), d("0.1"), d("13.6")).intensity, 0.7352941176470588, 1e-15,
               "I");
    const GloriesColor noTint = gloriesColor(d("0.5"), d("0"), d("0.1"), d("10"));
    EXPECT_TRUE(noTint.tint.isInfinite());
    EXPECT_EQ(noTint.intensity, d("0.6"));

    EXPECT_EQ(anisidineValue(d("0.050"), d("0.200"), d("0.600"), d("2.0"), d("10")), d("5.25"));
    expectNear(anisidineValue(d("0.050"), d("0.200"), d("0.600"), d("2.0"), d("13.6")), 3.860294117647059,
               1e-14, "AV at 13.6 mm");
    // Absorbances count with three decimals: 0.0505 enters as 0.050.
    EXPECT_EQ(anisidineValue(d("0.0505"), d("0.200"), d("0.600"), d("2.0"), d("10")), d("5.25"));
    EXPECT_TRUE(anisidineValue(d("0.05"), d("0.2"), d("0.6"), d("0"), d("10")).isInfinite());
}

TEST(ColorAbsorbanceScales, BeerColourAndTurbidity)
{
    const struct
    {
        const char *a430, *a700, *dilution, *b;
        double srm, ebc;
        bool free;
    } cases[] = {
        {"0.500", "0.010", "1", "10", 6.35, 12.5, true},
        {"0.500", "0.030", "1", "10", 6.35, 12.5, false},
        {"1.000", "0.039", "1", "10", 12.7, 25, true}, // reference equal to the share: free
        {"0.500", "0.030", "2", "10", 12.7, 25, true},
        {"0.500", "0.010", "1", "13.6", 4.669117647058824, 9.191176470588235, true},
        {"0.500", "0.010", "NaN", "10", NAN, NAN, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a430) + " " + c.a700 + " " + c.dilution + " " + c.b);
        const BeerColor beer = beerColor(d(c.a430), d(c.a700), d(c.dilution), d(c.b));
        if (std::isnan(c.srm)) {
            EXPECT_TRUE(beer.srm.isNaN() && beer.ebc.isNaN());
        } else {
            expectNear(beer.srm, c.srm, 1e-14, "SRM");
            expectNear(beer.ebc, c.ebc, 1e-14, "EBC");
        }
        EXPECT_EQ(beer.turbidityFree, c.free);
    }
}

TEST(ColorAbsorbanceScales, SingleAbsorbanceScales)
{
    const decfloat ten("10");
    expectNear(color410(d("0.5"), d("0.000054"), ten), 925.9259259259259, 1e-12, "colour 410");
    EXPECT_EQ(color410(d("1.35"), d("0.000054"), ten), d("2500"));
    const std::pair<const char*, const char*> tens[] = {
        {"2500", "2500"}, {"2505", "2510"}, {"2515", "2520"}, {"2499.6", "2499.6"}, {"926", "926"}};
    for (const auto& [value, counted] : tens)
        EXPECT_EQ(color410Tens(d(value)), d(counted)) << value;
    EXPECT_EQ(color410Tens(color410(d("1.3527"), d("0.000054"), ten)), d("2510"));
    EXPECT_TRUE(color410Tens(d("NaN")).isNaN());
    EXPECT_TRUE(color410Tens(d("Infinity")).isInfinite());

    EXPECT_EQ(ebcColor(d("0.2"), d("1"), ten), d("5"));
    expectNear(iodineColor(d("0"), ten), 0.900497512437811, 1e-14, "iodine of 0");
    expectNear(iodineColor(d("1.0"), ten), 17.48424543946932, 1e-12, "iodine of 1");
    EXPECT_EQ(correctedAbsorptionCoefficient(d("0.250"), d("0.050"), ten), d("20"));
    EXPECT_EQ(correctedAbsorptionCoefficient(d("0.050"), d("0.250"), ten), d("-20"));
    EXPECT_EQ(spectralAbsorptionCoefficient(d("0.123"), ten), d("12.3"));
    EXPECT_EQ(uvAbsorption(d("0.1234"), d("2"), ten), d("0.2468"));
    EXPECT_TRUE(spectralAbsorptionCoefficient(d("0.1"), d("0")).isInfinite());
    EXPECT_TRUE(color410(d("0.1"), d("NaN"), ten).isNaN());
}

TEST(ColorAbsorbanceScales, SugarAndHessIves)
{
    const decfloat ten("10");
    expectNear(sugarColor(d("0.1"), ten, d("50")), 162.6373268928952, 1e-11, "GS2/3-10");
    EXPECT_EQ(roundToTens(sugarColor(d("0.1"), ten, d("50"))), d("160"));
    EXPECT_EQ(roundToTens(d("165")), d("160")); // 16.5 rounds half even
    EXPECT_EQ(roundToTens(d("175")), d("180"));
    EXPECT_TRUE(roundToTens(d("NaN")).isNaN());
    expectNear(sugarColor239(d("0.1"), ten, d("50")), 164.8517525898798, 1e-11, "GS2/3-9");
    EXPECT_EQ(sugarColorOfConcentration(d("0.5"), ten, d("0.1")), d("5000"));
    EXPECT_EQ(sugarColorOfConcentration(d("0.5"), ten, d("0.2")), d("2500"));
    EXPECT_EQ(sugarColorOfConcentration(d("0.5"), ten, d("0.05")), d("10000"));
    expectNear(sugarColorOfConcentration(d("0.5"), d("13.6"), d("0.1")), 3676.470588235294, 1e-10,
               "GS9/1/2/3-8");
    EXPECT_TRUE(sugarColor(d("0.1"), ten, d("0")).isInfinite());
    EXPECT_TRUE(sugarColor(d("0"), ten, d("0")).isNaN());

    EXPECT_EQ(hessIvesColor(d("0.1"), d("0.2"), d("0.3"), ten), d("28.68079644"));
    expectNear(hessIvesColor(d("0.1"), d("0.2"), d("0.3"), d("13.6")), 21.08882091176471, 1e-12, "Hess-Ives");
    EXPECT_TRUE(hessIvesColor(d("0.1"), d("0.2"), d("0.3"), d("NaN")).isNaN());
}
