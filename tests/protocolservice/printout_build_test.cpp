// Building printouts: rows by mode, the spectrum heading, the photometric
// printout, the header and the display rows.

#include "printout_rig.h"

#include "protocolservice/PrintoutResults.h"
#include "util/Spreadsheet.h"

#include <gtest/gtest.h>

using protocolservice::component::PrintoutPoints;
using protocolservice::component::PrintoutRows;
using protocolservice::component::ProtocolService;
using namespace printouttest;

namespace {

struct PrintoutBuild : ::testing::Test
{
    testsupport::StepFactoryScope steps;
    EnglishTexts english;
    ProtocolService service{nullptr};
    std::unique_ptr<result::ResultRack> rack = makeRack({}, 2);

    void SetUp() override { photometricSample(*rack, "S1"); }
    // The CSV lines of the service's table as written.
    std::string csv() const
    {
        return service.spreadsheet() ? service.spreadsheet()->toText() : std::string();
    }
    QStringList display(bool longForm, int index = 0)
    {
        PrintoutRows rows;
        PrintoutPoints points;
        EXPECT_TRUE(service.displayHistoryAnalysisImpl(rack.get(), index, rows, points, longForm).isOK());
        return joined(rows);
    }
};

} // namespace

TEST_F(PrintoutBuild, RowsBecomeValueItemsOrCsvLinesByMode)
{
    const std::string value = "v", third = "t";
    std::vector<std::string> cells;
    auto section = std::make_shared<protocolservice::Section>();

    ASSERT_TRUE(service.prepareData(rack.get(), 0, ProtocolService::kModePrint));
    service.addValueRow(cells, section, "a", nullptr);
    service.addValueRow(cells, section, "b", &value, &third);
    service.addTrailingBlankRows();
    EXPECT_EQ(flatten(section->m_items), (QStringList{"a|", "b|v"}));
    EXPECT_EQ(flatten(service.items()), (QStringList{"{", "|", "|", "|", "|", "}"}));

    ASSERT_TRUE(service.prepareData(rack.get(), 0, ProtocolService::kModeExport));
    section->m_items.clear();
    service.addValueRow(cells, section, "a", &value, &third);
    service.addValueRow(cells, section, "b", nullptr, &third); // a third without a value is not written
    service.addValueRow(cells, section, "c", &value);
    service.addTrailingBlankRows();
    EXPECT_TRUE(cells.empty());
    EXPECT_TRUE(section->m_items.empty());
    EXPECT_TRUE(service.items().empty());
    EXPECT_EQ(csv(), "a\tv\tt\t\r\nb\t\r\nc\tv\t\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(PrintoutBuild, SpectrumSectionNamesTheColumnsOfTheUnit)
{
    struct Case
    {
        bool heading;
        int unit;
        QStringList rows;
    };
    const Case cases[] = {
        {true, 1, {"{", "Spectrum|", "Wavelength [nm]|Absorbance", "}"}},
        {true, 2, {"{", "Spectrum|", "Wavelength [nm]|Transmittance [%]", "}"}},
        {false, 2, {"{", "Wavelength [nm]|Transmittance [%]", "}"}},
        {false, 3, {"{", "Wavelength [nm]|Absorbance | Transmittance [%]", "}"}},
        {true, 0, {"{", "Spectrum|", "Wavelength [nm]|", "}"}},
        {false, 6, {"{", "Wavelength [nm]|", "}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        SlotWriter(*rack, "S1").integer("Unit", c.unit);
        ASSERT_TRUE(service.prepareData(rack.get(), 0, ProtocolService::kModeDisplay));
        service.addSpectrumSection(c.heading);
        EXPECT_EQ(flatten(service.items()), c.rows);
    }
    // Export: two CSV lines, and the empty section is appended all the same.
    SlotWriter(*rack, "S1").integer("Unit", 1);
    ASSERT_TRUE(service.prepareData(rack.get(), 0, ProtocolService::kModeExport));
    service.addSpectrumSection(true);
    EXPECT_EQ(flatten(service.items()), (QStringList{"{", "}"}));
    EXPECT_EQ(csv(), "Spectrum\t\t\r\nWavelength [nm]\tAbsorbance\t\r\n");
}

TEST_F(PrintoutBuild, PhotometricPrintoutSections)
{
    const auto build = [this](bool longForm) {
        EXPECT_TRUE(service.prepareData(rack.get(), 0, ProtocolService::kModeDisplay));
        service.addPhotometricPrintout(longForm);
        return flatten(service.items());
    };
    const QStringList spectrum = {"{", "Wavelength [nm]|Absorbance", "}"};
    const QStringList values = {"{", "410.0|0.123", "546.0|1.250", "}"};

    EXPECT_EQ(build(false), spectrum + values);
    EXPECT_EQ(build(true), QStringList({"{", "Result|A", "Background corr.|No", "}"}) + spectrum + values);

    // Background correction with both units: the three correction rows, the
    // group's unit directly after the value.
    SlotWriter(*rack, "S1")
        .integer("Unit", 3)
        .integer("BackGroundCorr", 1)
        .decimal("LamdaCorr", "750.0")
        .decimal("AbsorbanceCorr", "0.012", 1)
        .decimal("TransmittanceCorr", "97.3", 2)
        .decimals("BothResults", {"0.123", "1.250"});
    EXPECT_EQ(build(true), QStringList({"{", "Result|Both", "Background corr.|Yes", "\u03BB corr. [nm]|750.0",
                                        "Absorbance corr.|0.012A", "Transmittance corr. [%]|97.3%T", "}", "{",
                                        "Wavelength [nm]|Absorbance | Transmittance [%]", "}"}) +
                               values);
    SlotWriter(*rack, "S1").integer("Unit", 2).decimals("TransmittanceResults", {"75.3"});
    const QStringList transmittance = build(true);
    EXPECT_FALSE(transmittance.join(";").contains("Absorbance corr."));
    EXPECT_TRUE(transmittance.contains("Transmittance corr. [%]|97.3%T"));
    // Fewer results than wavelengths: the missing one reads "--".
    EXPECT_TRUE(transmittance.contains("546.0|--"));
}

TEST_F(PrintoutBuild, PhotometricRowsFollowTheWavelengthCount)
{
    struct Case
    {
        int count;
        int rows;
    };
    std::vector<std::string> seven;
    for (int k = 1; k <= 7; ++k) {
        SlotWriter(*rack, "S1").decimal("Wavelength" + std::to_string(k), std::to_string(400 + k));
        seven.push_back("0." + std::to_string(k));
    }
    SlotWriter(*rack, "S1").decimals("AbsorbanceResults", seven, 1);
    for (const Case& c : {Case{7, 5}, Case{3, 3}, Case{0, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(c.count);
        SlotWriter(*rack, "S1").integer("WavelengthNum", c.count);
        ASSERT_TRUE(service.prepareData(rack.get(), 0, ProtocolService::kModeDisplay));
        service.addPhotometricPrintout(false);
        ASSERT_EQ(service.items().size(), 2u);
        const auto& values = static_cast<const protocolservice::Section&>(*service.items()[1]);
        EXPECT_EQ(values.m_items.size(), static_cast<std::size_t>(c.rows));
        if (c.rows == 3) {
            EXPECT_EQ(flatten(values.m_items), (QStringList{"401|0.1", "402|0.2", "403|0.3"}));
        }
    }
    // A missing wavelength names its row "--".
    SlotWriter(*rack, "S1").integer("WavelengthNum", 3);
    rack->getSlot("S1")->removeGroup("Wavelength2");
    ASSERT_TRUE(service.prepareData(rack.get(), 0, ProtocolService::kModeDisplay));
    service.addPhotometricPrintout(false);
    EXPECT_EQ(flatten(static_cast<const protocolservice::Section&>(*service.items()[1]).m_items),
              (QStringList{"401|0.1", "--|0.2", "403|0.3"}));
}

TEST_F(PrintoutBuild, ResultsThatCannotBeShownReadAsTwoDashes)
{
    SlotWriter(*rack, "S1")
        .text("stored", "-")
        .decimal("nan", "NaN")
        .decimal("mm", "10", 6)
        .integer("count", 3);
    rack->getSlot("S1")->createGroup("empty", result::eResultTypeDecimal, result::eResultGroupSingle);
    const protocolservice::PrintoutResults results(rack.get(), "S1");
    EXPECT_EQ(results.text("stored"), "-");
    EXPECT_EQ(results.text("nan", 1), "--");
    EXPECT_EQ(results.text("missing"), "--");
    EXPECT_EQ(results.text("empty"), "");
    EXPECT_EQ(results.text("mm", 1), "10 mm");
    EXPECT_EQ(results.text("mm", 2), "10mm");
    EXPECT_EQ(results.value("count"), 3);
    EXPECT_EQ(results.value("missing", -5), -5);
    EXPECT_EQ(protocolservice::PrintoutResults(rack.get(), "S9").text("count"), "--");
    EXPECT_EQ(protocolservice::PrintoutResults(nullptr, "S1").text("count"), "--");
}

TEST_F(PrintoutBuild, HeaderMethodNamesAndPathLength)
{
    struct Case
    {
        int type;
        std::string methodId;
        std::string name;
    };
    const Case cases[] = {
        {1, "101", "Nitrate"},
        {7, "703", "Photometric Accuracy 3"},
        {13, "D02", "Tervalin\u00AE Nivora \u2013 525 nm"},
        {8, "801", "Photometric Noise"},
        {8, "999", "Nitrate"}, // not in the table: the stored name stays
        {1, "601", "Nitrate"}, // a fixed name only for performance tests
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.methodId);
        SlotWriter(*rack, "S1").integer("ApplicationCatalog", c.type).text("MethodID", c.methodId);
        ASSERT_TRUE(service.prepareData(rack.get(), 0, ProtocolService::kModeDisplay));
        service.addHeader(false);
        ASSERT_EQ(service.items().size(), 1u);
        const auto& header = static_cast<const protocolservice::Header&>(*service.items()[0]);
        EXPECT_EQ(header.m_methodName, c.name);
        const bool shortForm = c.type >= 6;
        EXPECT_EQ(header.m_sampleIdLabel.empty(), shortForm);
    }

    // Coded test kit: the test name directly followed by the article number.
    SlotWriter(*rack, "S1")
        .integer("ApplicationCatalog", 5)
        .text("EntityName", "$Ammonium")
        .integer("ArticalNo", 9876);
    ASSERT_TRUE(service.prepareData(rack.get(), 0, ProtocolService::kModeDisplay));
    service.addHeader(true);
    const auto& kit = static_cast<const protocolservice::Header&>(*service.items()[0]);
    EXPECT_EQ(kit.m_methodName, "Ammonium9876");
    EXPECT_EQ(kit.m_pathLength, "10 mm");
    EXPECT_EQ(kit.m_operatorMode, "Routine");

    SlotWriter(*rack, "S1").decimal("OpticalPath", "16.0", 6).integer("OperatorName", 1);
    ASSERT_TRUE(service.prepareData(rack.get(), 0, ProtocolService::kModeDisplay));
    service.addHeader(true);
    const auto& round = static_cast<const protocolservice::Header&>(*service.items()[0]);
    EXPECT_EQ(round.m_pathLength, "\u00D816.0 mm");
    EXPECT_EQ(round.m_operatorMode, "Expert");
}

TEST_F(PrintoutBuild, HeaderInExportModeWritesLines)
{
    SlotWriter(*rack, "S1")
        .integer("InstrumentType", 2)
        .text("InstrumentSNR", "SN1")
        .text("FWVersion", "1.1.04");
    ASSERT_TRUE(service.prepareData(rack.get(), 0, ProtocolService::kModeExport));
    service.addHeader(true);
    EXPECT_TRUE(service.items().empty());
    EXPECT_EQ(csv(), "Application category\tPhotometric\t\r\n"
                     "Method name\tNitrate\t\r\n"
                     "Date/Time\t\t\r\n"
                     "Instrument type\tKova UV\t\r\n"
                     "Instrument SNR\tSN1\t\r\n"
                     "FW version\t1.1.04\t\r\n"
                     "Operator\tRoutine\t\r\n"
                     "Sample ID\tA,1\t\r\n"
                     "Path length\t10 mm\t\r\n"
                     "\r\n");
}

TEST_F(PrintoutBuild, DisplayRowsOfHeaderAndSections)
{
    const QStringList shortHeader = {"Application category|Photometric", "Method name|Nitrate", "Date/Time|",
                                     "Sample ID|A,1", "Path length|10 mm"};
    const QStringList sections = {"Wavelength [nm]|Absorbance", "410.0|0.123", "546.0|1.250"};
    EXPECT_EQ(display(false), shortHeader + sections);

    QStringList longRows = display(true);
    EXPECT_EQ(longRows.mid(3, 4), (QStringList{"Instrument type|Undefined", "Instrument SNR|", "FW version|",
                                               "Operator|Routine"}));
    EXPECT_EQ(longRows.size(), 9 + 2 + 3);

    // A performance test shows no sample rows.
    auto test = makeRack({8}, 1);
    photometricSample(*test, "S1");
    SlotWriter(*test, "S1").integer("ApplicationCatalog", 8);
    PrintoutRows rows;
    PrintoutPoints points;
    int index = 0;
    ASSERT_TRUE(service.displayHistoryAnalysisImpl(test.get(), index, rows, points, false).isOK());
    EXPECT_EQ(joined(rows).mid(0, 3), shortHeader.mid(0, 3).replaceInStrings("Photometric", "Performance test"));
    EXPECT_EQ(joined(rows)[3], "Test media|--"); // the noise printout follows
    // The items stay until the next prepare step: the header and the noise section.
    EXPECT_EQ(service.items().size(), 2u);
}

TEST_F(PrintoutBuild, NestedSectionsAndTitlesInDisplayRows)
{
    auto inner = std::make_shared<protocolservice::Section>("Inner");
    inner->m_items.push_back(std::make_shared<protocolservice::Value>("b", "2"));
    auto outer = std::make_shared<protocolservice::Section>();
    outer->m_items.push_back(std::make_shared<protocolservice::Value>("a", "1"));
    outer->m_items.push_back(inner);
    outer->m_items.push_back(std::make_shared<protocolservice::Value>("c", "3"));
    PrintoutRows rows;
    service.convertItemsToRows({outer}, rows, false);
    EXPECT_EQ(joined(rows), (QStringList{"a|1", "Inner", "b|2", "c|3"}));
}

TEST_F(PrintoutBuild, NoSampleGivesNoRowsAndAnError)
{
    auto empty = makeRack({}, 0);
    struct Case
    {
        result::ResultRack* rack;
        int index;
    };
    for (const Case& c :
         {Case{nullptr, 0}, Case{empty.get(), 0}, Case{rack.get(), 2}, Case{rack.get(), -3}}) {
        PrintoutRows rows;
        PrintoutPoints points;
        int index = c.index;
        const errorhandling::ErrInfo error =
            service.displayHistoryAnalysisImpl(c.rack, index, rows, points, true);
        EXPECT_TRUE(error.equals(ProtocolService::kErrorGroup, ProtocolService::kErrorNoSample)) << c.index;
        EXPECT_TRUE(rows.empty());
        EXPECT_TRUE(service.items().empty());
    }
}
