// The scan printout (parameters, peak and valley tables with their heads,
// the spectrum and its points) and the coded test-kit printout (citation
// rules, the fixed rows and the expiry), as display rows and CSV lines.

#include "printout_cases.h"

using namespace printouttest;

namespace {

struct ScanPrintout : PrintoutCases
{
    SlotWriter scan(int unit, int search)
    {
        auto writer = sample(2, unit)
                          .decimal("MaxWavelength", "700.0")
                          .decimal("MinWavelength", "200.0")
                          .integer("ScanSpeed", 3)
                          .decimal("ScanStep", "1.0")
                          .integer("PeaksValleys", search)
                          .integer("Sensitivity", 1)
                          .decimal("Threshold", "5")
                          .decimal("Prominence", "0.1")
                          .decimal("MinDetect", "220.0")
                          .decimal("MaxDetect", "680.0");
        texts("Wavelengths", {"254", "254.06", "1100.04", "--"});
        texts("AbsorbanceResults", {"0.5", "NaN", "0.7"});
        texts("TransmittanceResults", {"31.6", "30.0", "20.0", "10.0"});
        return writer;
    }
    QStringList build(bool longForm, PrintoutPoints* points = nullptr)
    {
        PrintoutPoints ignored;
        return display([&](ProtocolService& s) {
            s.createScanData(longForm, points != nullptr ? *points : ignored, points != nullptr);
        });
    }
};

struct KitPrintout : PrintoutCases
{
    SlotWriter kit(int twoAbsorbances)
    {
        auto writer = sample(5)
                          .integer("DiffMeasure", twoAbsorbances)
                          .text("Dilution", "5")
                          .text("DilutionFactor", "1:5")
                          .decimal("SampleAAbsorbance", "0.321", 1)
                          .decimal("SampleBAbsorbance", "0.123", 1)
                          .text("AllowTurbidityCorr", "1")
                          .integer("BackGroundCorr", 1)
                          .text("SampleTurbidityCorr", "0.01")
                          .text("SampleATurbidityCorr", "0.02")
                          .text("SampleBTurbidityCorr", "0.03")
                          .integer("ReagentBlankUseCustom", 0)
                          .integer("SampleBlankFlag", 0)
                          .text("LotId", "L42")
                          .text("TestKitExpired", "0")
                          .text("StandardTestKitExpiredTime", "");
        texts("Citations", {"NO3", "NO3-N", "°dH"});
        texts("CitationValues", {"4.4,0.44", "1.0,0.1", "7.0,1.25"});
        texts("CitationUnits", {"mg/l", "mmol/l"});
        return writer;
    }
    QStringList build(bool longForm)
    {
        return rowsOf(display(builder(&ProtocolService::createTervalinData, longForm)));
    }
};

} // namespace

TEST_F(ScanPrintout, ShortFormHasTheParametersAndTheSpectrumWithItsPoints)
{
    scan(1, 3).integer("PeaksStat", 2);
    PrintoutPoints points{{0.5, 0.5}};
    EXPECT_EQ(
        build(false, &points),
        (QStringList{"{", "Max. wavelength [nm]|700.0", "Min. wavelength [nm]|200.0", "Scan speed|Medium",
                     "Step [nm]|1.0", "}", "{", "Spectrum|", "Wavelength [nm]|Absorbance", "}", "{",
                     "254.0|0.5", "254.1|NaN", "1100.0|0.7", "0.0|--", "}"}));
    ASSERT_EQ(points.size(), 5u);
    EXPECT_DOUBLE_EQ(points[2].first, 254.1);
    EXPECT_TRUE(std::isnan(points[2].second));
    EXPECT_DOUBLE_EQ(points[4].first, 0.0);
    EXPECT_DOUBLE_EQ(points[4].second, 0.0);

    // Without collecting, the caller's points stay as they are.
    PrintoutPoints untouched;
    display([&](ProtocolService& s) { s.createScanData(false, untouched, false); });
    EXPECT_TRUE(untouched.empty());
}

TEST_F(ScanPrintout, LongFormAddsTheSearchAndTheTablesOfWhatItFound)
{
    const struct
    {
        int search;
        int peaks;
        int valleys;
        QStringList found; // the rows between the search parameters and the spectrum head
    } cases[] = {
        {0, 2, 2, {}},
        {1, 0, 2, {"Peaks|n.a."}},
        {3, 2, 0, {"Peaks|", "Wavelength [nm]|Transmittance [%]", "254.0|31.6", "486.1|--", "Valleys|n.a."}},
        {2, 0, 1, {"Valleys|", "Wavelength [nm]|Transmittance [%]", "300.0|12.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        scan(2, c.search).integer("PeaksStat", c.peaks).integer("ValleysStat", c.valleys);
        texts("PeakWavelengths", {"254", "486.06"});
        texts("PeakResults", {"31.6"});
        texts("ValleyWavelengths", {"300"});
        texts("ValleyResults", {"12.5"});
        const QStringList rows = rowsOf(build(true));
        EXPECT_EQ(rows.mid(0, 6),
                  (QStringList{"Result|%T", "Max. wavelength [nm]|700.0", "Min. wavelength [nm]|200.0",
                               "Scan speed|Medium", "Step [nm]|1.0",
                               c.search == 0 ? "Peaks/Valleys|No" : rows[5]}));
        const int searchRows = c.search == 0 ? 1 : 6;
        if (c.search != 0) {
            EXPECT_EQ(rows.mid(6, 5), (QStringList{"Sensitivity|High", "Threshold [%]|5", "Prominence|0.1",
                                                   "Detect min. [nm]|220.0", "Detect max. [nm]|680.0"}));
        }
        const int spectrum = rows.indexOf("Spectrum|");
        EXPECT_EQ(rows.mid(5 + searchRows, spectrum - 5 - searchRows), c.found);
        EXPECT_EQ(rows.mid(spectrum + 1, 2),
                  (QStringList{"Wavelength [nm]|Transmittance [%]", "254.0|31.6"}));
    }
    // Missing speed and sensitivity read as nothing and "Low".
    sample(2, 1).integer("PeaksValleys", 1);
    const QStringList rows = rowsOf(build(true));
    EXPECT_EQ(rows[3], "Scan speed|");
    EXPECT_EQ(rows[6], "Sensitivity|Low");
    EXPECT_EQ(rows[7], "Threshold [%]|--");

    scan(1, 0);
    const std::string csv = exported([](ProtocolService& s) {
        PrintoutPoints points;
        s.createScanData(false, points, true);
    });
    EXPECT_NE(csv.find("Spectrum,,\r\nWavelength [nm],Absorbance,\r\n254.0,0.5,\r\n254.1,NaN,\r\n"),
              std::string::npos)
        << csv;
}
TEST_F(KitPrintout, CitationRowsOfTheShortAndLongForms)
{
    const struct
    {
        int diff;
        const char* form;
        const char* unit;
        bool longForm;
        QStringList citations;
    } cases[] = {
        // Only the selected form, with the selected unit.
        {0, "NO3-N", "mg/l", false, {"Citation 1|NO3-N", "Result 1|1.0 [mg/l]"}},
        {0, "NO3-N", "mmol/l", false, {"Citation 1|NO3-N", "Result 1|0.1 [mmol/l]"}},
        {0, "°dH", "mmol/l", false, {"Citation 1|°dH", "Result 1|7.0"}},
        // A unit the results do not hold gives no value.
        {0, "NO3", "g/l", false, {"Citation 1|NO3", "Result 1|--"}},
        {0, "Cl", "mg/l", false, {}},
        // Two absorbances: every form in its first unit.
        {1,
         "NO3",
         "mg/l",
         false,
         {"Citation 1|NO3", "Result 1|4.4 [mg/l]", "Citation 2|NO3-N", "Result 2|1.0 [mg/l]",
          "Citation 3|°dH", "Result 3|7.0"}},
        // Long: every unit; a hardness form its first value with empty brackets.
        {0,
         "NO3",
         "mg/l",
         true,
         {"Citation 1|NO3", "Result 1 Unit 1|4.4 [mg/l]", "Result 1 Unit 2|0.44 [mmol/l]", "Citation 2|NO3-N",
          "Result 2 Unit 1|1.0 [mg/l]", "Result 2 Unit 2|0.1 [mmol/l]", "Citation 3|°dH",
          "Result 3 Unit 1|7.0 []"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + c.unit + (c.longForm ? " long" : ""));
        kit(c.diff).text("SpectroSelectedCitation", c.form).text("SpectroSelectedUnit", c.unit);
        const QStringList rows = build(c.longForm);
        EXPECT_EQ(rows.mid(0, rows.indexOf("Dilution factor|1:5")), c.citations);
    }

    // The hydroxide kit: "OH" its first value and unit, other forms their second.
    kit(0).integer("ArticalNo", 101758);
    texts("Citations", {"OH", "CaCO3"});
    texts("CitationValues", {"1.5,0.9", "2.5,1.1"});
    EXPECT_EQ(build(true).mid(0, 4), (QStringList{"Citation 1|OH", "Result 1 Unit 1|1.5 [mg/l]",
                                                  "Citation 2|CaCO3", "Result 2 Unit 1|1.1 [mmol/l]"}));
    // A form whose values are fewer than its units.
    kit(0);
    texts("Citations", {"pH"});
    texts("CitationValues", {"7.2"});
    EXPECT_EQ(build(true).mid(0, 3),
              (QStringList{"Citation 1|pH", "Result 1 Unit 1|7.2 []", "Result 1 Unit 2|-- []"}));
    // Values stay in the places of their units: an empty place has none.
    const struct
    {
        const char* values;
        QStringList rows;
    } places[] = {
        {",0.44", {"Result 1 Unit 1|-- [mg/l]", "Result 1 Unit 2|0.44 [mmol/l]"}},
        {"4.4,", {"Result 1 Unit 1|4.4 [mg/l]", "Result 1 Unit 2|-- [mmol/l]"}},
        {"", {"Result 1 Unit 1|-- [mg/l]", "Result 1 Unit 2|-- [mmol/l]"}},
    };
    for (const auto& p : places) {
        kit(0);
        texts("Citations", {"NO3"});
        texts("CitationValues", {p.values});
        EXPECT_EQ(build(true).mid(1, 2), p.rows) << p.values;
    }
}

TEST_F(KitPrintout, FixedRowsAndTheExpiry)
{
    kit(1).text("SpectroSelectedCitation", "x").text("StandardBlankSaveTime", "2024-05-31 12:00");
    const QStringList longRows = build(true);
    EXPECT_EQ(longRows.mid(longRows.indexOf("Dilution factor|1:5")),
              (QStringList{"Dilution factor|1:5", "Zero adjustment time|", "Analyte absorbance A|0.321 A",
                           "Analyte absorbance B|0.123 A", "Turbidity correction value A|0.02",
                           "Turbidity correction value B|0.03", "User reagent blank|None",
                           "User reagent blank lot|L42", "User reagent blank time|None", "Sample blank|None",
                           "Test kit lot|L42", "Test kit expiry date|None"}));

    const struct
    {
        const char* dilution;
        const char* turbidity;
        int measured;
        const char* lot;
        const char* expired;
        QStringList rows;
    } cases[] = {
        {"0",
         "1",
         0,
         "L42",
         "1",
         {"Dilution factor|None", "Turbidity correction value|None", "User reagent blank|0.05",
          "Sample blank|0.2", "Test kit lot|L42", "Test kit expiry date|EXPIRED"}},
        {"--",
         "0",
         1,
         "None",
         "1",
         {"Dilution factor|None", "User reagent blank|0.05", "Sample blank|0.2", "Test kit lot|None",
          "Test kit expiry date|None"}},
        {"2",
         "--",
         1,
         "L1",
         "--",
         {"Dilution factor|1:5", "User reagent blank|0.05", "Sample blank|0.2", "Test kit lot|L1",
          "Test kit expiry date|None"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dilution);
        kit(0)
            .text("SpectroSelectedCitation", "x")
            .text("Dilution", c.dilution)
            .text("AllowTurbidityCorr", c.turbidity)
            .integer("BackGroundCorr", c.measured)
            .integer("ReagentBlankUseCustom", 1)
            .text("ReagentBlankValue", "0.05")
            .integer("SampleBlankFlag", 1)
            .text("SampleBlank", "0.2")
            .text("LotId", c.lot)
            .text("TestKitExpired", c.expired);
        EXPECT_EQ(build(false), c.rows);
    }
    const std::string csv = exported(builder(&ProtocolService::createTervalinData));
    EXPECT_EQ(csv.substr(0, 26), "Dilution factor,1:5,\r\nUser");

    // An expiry date needs the user's date order: without readable settings it is empty.
    kit(0).text("StandardTestKitExpiredTime", "2024/05/31");
    EXPECT_EQ(build(false).last(), "Test kit expiry date|");
}
