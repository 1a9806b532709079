// The printouts of the other analysis types through the protocol service's
// proxy to the simulated "L-43" (English, code page 51): the bytes it
// receives from the request on.

#include "print_rig.h"

using namespace printouttest;

namespace {

const std::string kBlank(24, ' ');

struct PrintoutsPrint : PrintRig
{
    std::unique_ptr<result::ResultRack> rack;

    SlotWriter sample(int analysisType, int unit = 1)
    {
        MethodSettings settings;
        settings.analysisType = analysisType;
        settings.printoutType = 1;
        rack = makeRack(settings, 1);
        SlotWriter writer{*rack, "S1"};
        writer.integer("Unit", unit)
            .integer("ApplicationCatalog", analysisType)
            .text("MethodName", "M1")
            .decimal("OpticalPath", "10", 6)
            .text("StandardDateTimeAnalysis", "2026-12-13 10:20:30")
            .text("SampleID", "A,1");
        return writer;
    }
    void texts(const std::string& key, const std::vector<std::string>& values, std::uint16_t unit = 0)
    {
        result::ResultHelper(rack.get()).setResultStrings("S1", key, values, unit);
    }
    // The text lines printed after the code page selection.
    std::vector<std::string> printed()
    {
        PrinterLease lease(*this);
        std::int32_t index = 0;
        bool skip = false;
        EXPECT_TRUE(answer(proxy->printAnalysis(rack.get(), index, skip, lease.lease.session())).isOK());
        const std::string bytes = lease.received();
        const std::string codePage = "\x1b"
                                     "CS3\r\n";
        EXPECT_EQ(bytes.substr(0, codePage.size()), codePage);
        return printedLines(bytes.substr(codePage.size()));
    }
    static bool has(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

} // namespace

TEST_F(PrintoutsPrint, WavelengthAccuracyLimitAndStatus)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    sample(6)
        .text("ReferenceMaterialID", "Ho")
        .text("CertificationID", "C1")
        .integer("PerformanceWavelengthNum", 1)
        .text("RefWavelength1", "241.0")
        .text("CalibrationUncertainty1", "0.14")
        .text("InstrumentSpecification1", "1.5")
        .text("WavelengthAccuracyLimit", "0.50")
        .text("OverAllStatus", "Passed");
    texts("PerformanceResultValue", {"0.12 [OK]"});
    const std::vector<std::string> lines = printed();
    // "±" is B1 in code page 51.
    EXPECT_TRUE(has(lines, "Limit [nm]  \xb1 0.50      ")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(has(lines, "Status      Passed      "));
}

TEST_F(PrintoutsPrint, CielabLabelOfTheTenDegreeObserver)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    sample(4, 2).integer("ColorScale", 6).integer("Observer", 1).integer("Illuminant", 1);
    texts("ColorLserise", {"95.1"});
    texts("Colora", {"-0.5"});
    texts("Colorb", {"2.25"});
    texts("Cab", {"2.3"});
    PrinterLease lease(*this);
    std::int32_t index = 0;
    bool skip = false;
    EXPECT_TRUE(answer(proxy->printAnalysis(rack.get(), index, skip, lease.lease.session())).isOK());
    const std::string bytes = lease.received();
    EXPECT_NE(bytes.find("C*ab,\x1bSN1\x1bSN0"), std::string::npos) << ::testing::PrintToString(bytes);
}

TEST_F(PrintoutsPrint, ScanShortFormByteForByte)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    sample(2, 1)
        .decimal("MaxWavelength", "256.0")
        .decimal("MinWavelength", "254.0")
        .integer("ScanSpeed", 1)
        .decimal("ScanStep", "1.0")
        .integer("PeaksValleys", 0);
    texts("Wavelengths", {"254", "255.06", "256"});
    texts("AbsorbanceResults", {"0.512", "0.498", "NaN"});
    EXPECT_EQ(printed(), (std::vector<std::string>{"Application category    ",
                                                   "            Scan        ",
                                                   "Method name M1          ",
                                                   "Date/Time   13/12/2026 |",
                                                   "             10:20:30   ",
                                                   "Sample ID   A,1         ",
                                                   "Path length 10 mm       ",
                                                   "Max. wavelength [nm]    ",
                                                   "            256.0       ",
                                                   "Min. wavelength [nm]    ",
                                                   "            254.0       ",
                                                   "Scan speed  High        ",
                                                   "Step [nm]   1.0         ",
                                                   "Spectrum                ",
                                                   "Wavelength [nm]         ",
                                                   "            Absorbance  ",
                                                   "254.0       0.512       ",
                                                   "255.1       0.498       ",
                                                   "256.0       NaN         ",
                                                   kBlank,
                                                   kBlank,
                                                   kBlank,
                                                   kBlank}));
}

TEST_F(PrintoutsPrint, StrayLightByteForByte)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    sample(12, 2)
        .text("ReferenceMaterialID", "KI-1")
        .text("CertificationID", "C-9")
        .decimal("RefWavelength1", "220.0")
        .decimal("LimitT", "1.0")
        .text("OverAllStatus", "Failed");
    texts("TransmittanceResults", {"1.25"}, 2);
    // "≤" is not in code page 51: the L-43 prints "?".
    EXPECT_EQ(printed(), (std::vector<std::string>{
                             "Application category    ",
                             "            Performance ",
                             "             test       ",
                             "Method name M1          ",
                             "Date/Time   13/12/2026 |",
                             "             10:20:30   ",
                             kBlank,
                             kBlank,
                             "Reference material ID   ",
                             "            KI-1        ",
                             "Certificate ID          ",
                             "            C-9         ",
                             "Wavelength [nm]         ",
                             "            220.0       ",
                             "Stray Light [%]         ",
                             "            1.25        ",
                             "Limit [%]   ? 1.0       ",
                             "Status      Failed      ",
                             kBlank,
                             kBlank,
                             kBlank,
                             kBlank,
                         }));
}

TEST_F(PrintoutsPrint, CodedKitShortFormByteForByte)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    sample(5)
        .integer("DiffMeasure", 0)
        .text("SpectroSelectedCitation", "NO3-N")
        .text("SpectroSelectedUnit", "mg/l")
        .text("Dilution", "0")
        .text("AllowTurbidityCorr", "0")
        .integer("ReagentBlankUseCustom", 0)
        .integer("SampleBlankFlag", 0)
        .text("LotId", "L42")
        .text("TestKitExpired", "0")
        .text("StandardTestKitExpiredTime", "2024/05/31");
    texts("Citations", {"NO3", "NO3-N"});
    texts("CitationValues", {"4.4,0.07", "1.0,0.07"});
    texts("CitationUnits", {"mg/l", "mmol/l"});
    // The expiry in the general settings' day/month/year order.
    EXPECT_EQ(printed(), (std::vector<std::string>{"Application category    ",
                                                   "            Tervalin    ",
                                                   "Method name             ",
                                                   "Date/Time   13/12/2026 |",
                                                   "             10:20:30   ",
                                                   "Sample ID   A,1         ",
                                                   "Path length 10 mm       ",
                                                   "Citation 1  NO3-N       ",
                                                   "Result 1    1.0 [mg/l]  ",
                                                   "Dilution factor         ",
                                                   "            None        ",
                                                   "User reagent blank      ",
                                                   "            None        ",
                                                   "Sample blank            ",
                                                   "            None        ",
                                                   "Test kit lot            ",
                                                   "            L42         ",
                                                   "Test kit expiry date    ",
                                                   "            31/05/2024  ",
                                                   kBlank,
                                                   kBlank,
                                                   kBlank,
                                                   kBlank}));

    // The other orders, and none for an order the settings do not know.
    const struct
    {
        int order;
        const char* date; // nullptr: no date printed
    } orders[] = {{1, "05/31/2024"}, {2, "2024/05/31"}, {7, nullptr}};
    for (const auto& o : orders) {
        resource::GeneralSettingsRecord_EditSession edit("GeneralSettings");
        serviceProxy->requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        edit.getRecord().m_dateFormat = static_cast<EDateFormat>(o.order);
        ASSERT_TRUE(edit.commit());
        serviceProxy->releaseSession(edit);
        const std::vector<std::string> lines = printed();
        const bool dated = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("2024") != std::string::npos;
        });
        if (o.date == nullptr)
            EXPECT_FALSE(dated) << o.order;
        else
            EXPECT_TRUE(has(lines, "            " + std::string(o.date) + "  ")) << o.order;
    }
}
