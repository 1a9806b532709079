// The colour printout: the frame (short and long forms, spectrum table and
// its points, result limits, limit rows, norm), the labels of the 10°
// observer, and the row lists of the scales, as display rows and CSV lines.

#include "printout_cases.h"

using namespace printouttest;

namespace {

struct ColourPrintout : PrintoutCases
{
    SlotWriter colour(int scale, int observer = 0)
    {
        auto writer =
            sample(4, 2).integer("ColorScale", scale).integer("Observer", observer).integer("Illuminant", 1);
        writer.decimal("MinWavelength", "380.0", 5)
            .decimal("MaxWavelength", "780.0", 5)
            .text("Norm", "ISO 7887");
        texts("Wavelengths", {"450", "452.36"});
        texts("TransmittanceResults", {"87.12345", "86.5"});
        return writer;
    }
    QStringList build(bool longForm, PrintoutPoints* points = nullptr)
    {
        PrintoutPoints ignored;
        return display([&](ProtocolService& s) {
            s.addColorPrintout(longForm, points != nullptr ? *points : ignored, points != nullptr);
        });
    }
};

} // namespace

TEST_F(ColourPrintout, ShortAndLongFormsOfCielabUnderEachObserver)
{
    colour(6, 1).text("ResultLimits", "0");
    texts("ColorLserise", {"95.123456"});
    texts("Colora", {"-0.5"});
    texts("Colorb", {"2.25"});
    texts("Cab", {"2.3"});
    EXPECT_EQ(build(false), (QStringList{"{", "L*₁₀|95.123456", "a*₁₀|-0.5", "b*₁₀|2.25", "C*ab,₁₀|2.3",
                                         "Illuminant|D65", "Observer|10°", "}"}));

    PrintoutPoints points{{1.0, 2.0}};
    EXPECT_EQ(build(true, &points),
              (QStringList{"{", "Spectrum|", "Wavelength [nm]|Transmittance [%]", "}", "{", "450.0|87.12345",
                           "452.4|86.5", "L*₁₀|95.123456", "a*₁₀|-0.5", "b*₁₀|2.25", "C*ab,₁₀|2.3",
                           "Illuminant|D65", "Observer|10°", "λ min.|380.0 nm", "λ max.|780.0 nm",
                           "Result limits|No", "Norm|ISO 7887", "}"}));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_DOUBLE_EQ(points[1].first, 450.0);
    EXPECT_DOUBLE_EQ(points[1].second, 87.12345);
    EXPECT_DOUBLE_EQ(points[2].first, 452.4);

    // The 2° observer (and an unknown one) keeps the plain labels.
    for (int observer : {0, 2}) {
        colour(6, observer);
        const QStringList rows = rowsOf(build(false));
        EXPECT_EQ(rows[3], "C*ab|--");
        EXPECT_EQ(rows[5], observer == 0 ? "Observer|2°" : "Observer|");
    }

    // The CSV line of the 10° label is quoted for its comma.
    colour(6, 1);
    texts("Cab", {"2.3"});
    EXPECT_NE(exported([](ProtocolService& s) {
                  PrintoutPoints p;
                  s.addColorPrintout(false, p, false);
              }).find("\"C*ab,₁₀\",2.3,\r\n"),
              std::string::npos);
}

TEST_F(ColourPrintout, LimitRowsInPairsThenTheNormAndTheColourDifferenceSpectrum)
{
    auto limits = [this](int pairs) {
        SlotWriter writer{*rack, "S1"};
        writer.text("ResultLimits", "1");
        for (int k = 1; k <= pairs; ++k) {
            const std::string n = std::to_string(k);
            writer.text("Lowerlimit" + n + "_Name", "lower " + n)
                .decimal("Lowerlimit" + n, "-" + n)
                .text("Upperlimit" + n + "_Name", "upper " + n)
                .decimal("Upperlimit" + n, n + "0");
        }
    };
    colour(6);
    limits(4);
    QStringList rows = rowsOf(build(true));
    int at = rows.indexOf("Result limits|Yes");
    ASSERT_GE(at, 0);
    EXPECT_EQ(rows.mid(at + 1),
              (QStringList{"lower 1|-1", "upper 1|10", "lower 2|-2", "upper 2|20", "lower 3|-3", "upper 3|30",
                           "lower 4|-4", "upper 4|40", "Norm|ISO 7887"}));

    // Saybolt: positive limits carry "+"; zero and a text that is no number keep theirs.
    colour(21).text("ResultLimits", "1").decimal("Lowerlimit1", "-10").decimal("Upperlimit1", "20");
    rows = rowsOf(build(true));
    EXPECT_EQ(rows.mid(rows.indexOf("Result limits|Yes") + 1),
              (QStringList{"--|-10", "--|+20", "Norm|ISO 7887"}));
    colour(21).text("ResultLimits", "1").decimal("Lowerlimit1", "0").text("Upperlimit1", "n.a.");
    rows = rowsOf(build(true));
    EXPECT_EQ(rows.mid(rows.indexOf("Result limits|Yes") + 1),
              (QStringList{"--|0", "--|n.a.", "Norm|ISO 7887"}));

    // Colour difference: ten limit rows, the norm, then its own spectrum table.
    colour(5);
    limits(5);
    rows = rowsOf(build(true));
    at = rows.indexOf("Result limits|Yes");
    EXPECT_EQ(rows.mid(at + 11),
              (QStringList{"Norm|ISO 7887", "Spectrum|", "Wavelength [nm]|Transmittance [%]",
                           "450.0|87.12345", "452.4|86.5"}));

    // Glories and the sugar scales have no norm; a switch that is no number is off.
    for (int scale : {12, 22, 25}) {
        colour(scale).text("ResultLimits", "--");
        EXPECT_EQ(rowsOf(build(true)).last(), "Result limits|No");
    }
    // An unknown scale: nothing in the short form, the limits switch and the norm in the long form.
    for (int scale : {0, 31}) {
        colour(scale);
        limits(1);
        EXPECT_EQ(build(false), (QStringList{"{", "}"}));
        EXPECT_EQ(rowsOf(build(true)), (QStringList{"Result limits|Yes", "Norm|ISO 7887"}));
    }
    sample(4, 2); // no "ColorScale" at all
    EXPECT_EQ(build(false), (QStringList{"{", "}"}));
}

TEST_F(ColourPrintout, RowListsOfTheScales)
{
    const struct
    {
        int scale;
        QStringList shortRows;
        QStringList longOnly; // the long form's rows after the short ones, before the result limits
    } cases[] = {
        {1,
         {"Absorbance A₀|0.2 A", "Absorbance A₁|0.3 A", "Absorbance A₂|0.1 A", "Sample weight|--",
          "Anisidine value|--"},
         {"λ measure|350.0 nm"}},
        {3, {"ASTM color|L1.5"}, {"Illuminant|D65", "Observer|2°", "λ min.|380.0 nm", "λ max.|780.0 nm"}},
        {8,
         {"Color 410|7 [mg l⁻¹ Pt] [x]", "Color 410|7 [mg/l Pt/Co] [x]", "Color 410|7 [CU] [x]"},
         {"λ measure|350.0 nm", "Absorbance|0.1"}},
        {9,
         {"α(436)|--", "α(525)|--", "α(620)|--"},
         {"λ 1|--", "λ 2|--", "λ 3|--", "Absorbance λ 1|0.1", "Absorbance λ 2|0.2", "Absorbance λ 3|0.3"}},
        {12,
         {"I|--", "T|--"},
         {"λ 1|--", "λ 2|--", "λ 3|--", "Absorbance λ 1|0.1", "Absorbance λ 2|0.2", "Absorbance λ 3|0.3"}},
        {15, {"Iodine color number|--"}, {"λ measure|350.0nm", "Absorbance at 445 nm|0.1"}},
        {16,
         {"L*₁₀|--", "a*₁₀|--", "b*₁₀|--", "C*ab,₁₀|--", "Hab,₁₀|12.3 [°] x", "Illuminant|D65",
          "Observer|2°"},
         {"λ min.|380.0 nm", "λ max.|780.0 nm"}},
        {17,
         {"SAC µ(254) corr.|--"},
         {"λ measure|350.0 nm", "Absorbance at 254 nm|0.1", "Absorbance at 550 nm|0.2"}},
        {20, {"SAC α(436)|--"}, {"λ measure|350.0 nm", "Absorbance at 436 nm|0.1"}},
        {25, {"Sample weight|--", "Sugar Color GS9-8|--"}, {"λ measure|350.0 nm", "Absorbance|0.1"}},
        {26,
         {"Tristimulus X|--", "Tristimulus Y|--", "Tristimulus Z|--", "Illuminant|D65", "Observer|2°"},
         {}},
        {29,
         {"UV Abs. Org. Const.|--", "Dilution factor f|--"},
         {"λ measure|--", "Absorbance at 254 nm|0.1"}},
        {30, {"Yellowness Index|--", "Illuminant|D65", "Observer|2°"}, {"λ min.|380.0 nm", "λ max.|780.0 nm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        colour(c.scale)
            .decimal("LamdaMeas", "350.0", 5)
            .text("ASTM", "L1.5")
            .text("Color410", "7 [x]")
            .text("ColorHab10", "12.3 ° x");
        texts("AbsorbanceResults", {"0.1", "0.2", "0.3"});
        EXPECT_EQ(rowsOf(build(false)), c.shortRows);

        QStringList longRows = rowsOf(build(true));
        longRows = longRows.mid(0, longRows.indexOf("Result limits|No"));
        const bool spectrum = longRows.startsWith("Spectrum|");
        if (spectrum)
            longRows = longRows.mid(4); // heading, column names, two spectrum rows
        if (c.scale == 26) {
            // The long form drops Illuminant and Observer for the wavelength range.
            EXPECT_EQ(longRows, c.shortRows.mid(0, 3) + QStringList({"λ min.|380.0 nm", "λ max.|780.0 nm"}));
            continue;
        }
        EXPECT_EQ(longRows, c.shortRows + c.longOnly);
    }
}
