// A kit's 2D code, its expiry, citation texts and the fill of the coded-test
// step records from definition files: the installed synthetic kits and small
// documents that show one rule each.

#include "context/testkits/TestKitDefinition.h"
#include "setup/InstrumentEdition.h"
#include "support/testsupport.h"
#include "support/edition.h"

#include <QByteArray>
#include <QDate>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

std::string b64(const std::string& text)
{
    return QByteArray::fromStdString(text).toBase64().toStdString();
}

// One entry in the positions the fill reads; pathGroup is the inner XML of
// the path-length group.
struct Entry
{
    std::string name = "Kit 501";
    std::string devices = "C";
    std::string entity = "501";
    std::string version = "3";
    std::string article = "900501";
    std::string categories = "Metals";
    std::string bundle;
    std::string hidden = "false";
    std::string pathGroup;
    std::string measure = "565";
    std::string turbidity = "0";
    std::string reagentBlank = "0.012";
    std::string degree = "258";
    std::string citation = "Fe";
    std::string unit = "mg/l";
    std::string userBlank = "true";
    std::string sipper = "false";
    std::string differential = "false";
};

std::string range(const std::string& length, const std::string& low, const std::string& high)
{
    return "<Range><Length>" + b64(length) + "</Length><RangeLow>" + b64(low) + "</RangeLow><RangeHigh>" +
           b64(high) + "</RangeHigh><DisplayLow>" + b64("0") + "</DisplayLow><DisplayHigh>" + b64(high) +
           "</DisplayHigh><Precision>" + b64("2") + "</Precision></Range>";
}

std::string document(const std::vector<Entry>& entries)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<TestKits>";
    for (const Entry& e : entries) {
        const std::string paths =
            e.pathGroup.empty() ? range("10", "0.05", "4.00") + "<Reference>" + b64("10") + "</Reference>"
                                : e.pathGroup;
        xml += "<Test><Group><Entity><Name>" + b64(e.name) + "</Name><EntityNo>" + b64(e.entity) +
               "</EntityNo><Version>" + b64(e.version) + "</Version><Devices>" + b64(e.devices) +
               "</Devices><ArticleNo>" + b64(e.article) + "</ArticleNo><Categories>" + b64(e.categories) +
               "</Categories><BundleCode>" + b64(e.bundle) + "</BundleCode><Hidden>" + b64(e.hidden) +
               "</Hidden></Entity><PathLength>" + paths + "</PathLength><Method/><Wavelengths><Measure>" +
               b64(e.measure) + "</Measure><Turbidity>" + b64(e.turbidity) +
               "</Turbidity></Wavelengths><Calibration><ReagentBlank>" + b64(e.reagentBlank) +
               "</ReagentBlank><Degree>" + b64(e.degree) + "</Degree><Coefficients><Coefficient>" + b64("0.1") +
               "</Coefficient><Coefficient>" + b64("2.5") +
               "</Coefficient></Coefficients></Calibration><ResultRendering><Result><Id>1</Id><Name/>"
               "<Expression/><Format/><Citation>" +
               e.citation + "</Citation><Units><Unit><Text>" + b64(e.unit) + "</Text><Value>" + b64("1") +
               "</Value></Unit><Unit><Text>" + b64("mmol/l") + "</Text><Value>" + b64("0.5") +
               "</Value></Unit></Units></Result></ResultRendering><Switches><UserBlank>" + b64(e.userBlank) +
               "</UserBlank><Reserved/><Sipper>" + b64(e.sipper) + "</Sipper><Differential>" +
               b64(e.differential) + "</Differential></Switches></Group></Test>";
    }
    return xml + "</TestKits>\n";
}

class TestKitFill : public ::testing::Test
{
protected:
    testsupport::EditionFor edition;

    context::testkit::FillRequest request(const std::vector<Entry>& entries, std::uint32_t number = 501)
    {
        const std::string file = dir.file("kits.xml");
        EXPECT_TRUE(testsupport::writeFile(file, document(entries)));
        context::testkit::FillRequest r;
        r.testFile = file;
        r.testNumber = number;
        r.lot = QStringLiteral("L0815A");
        return r;
    }

    testsupport::TempDir dir;
    context::testkit::KitSteps steps;
};

} // namespace

TEST(TestKitCode, PayloadFieldsAndShortPayloads)
{
    QByteArray payload("\x01\x39\x27LOT12345\x02\x18", 13);
    const auto code = context::testkit::parseKitCode(payload);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->testNumber, 0x2739u);
    EXPECT_EQ(code->lot, QStringLiteral("LOT12345"));
    EXPECT_EQ(code->expiryMonth, 2u);
    EXPECT_EQ(code->expiryYear, 24u);
    EXPECT_FALSE(context::testkit::parseKitCode(payload.left(12)));
    EXPECT_FALSE(context::testkit::parseKitCode(QByteArray()));
    // A month outside 1 to 12 names no expiry: the code is unreadable.
    for (const int month : {0, 1, 12, 13, 255}) {
        payload[11] = char(month);
        EXPECT_EQ(context::testkit::parseKitCode(payload).has_value(), month >= 1 && month <= 12) << month;
    }
}

TEST(TestKitCode, ExpiryRuleAndDateText)
{
    const QDate today(2026, 5, 14);
    struct Case
    {
        std::uint32_t year, month;
        bool expired;
    } cases[] = {{26, 5, false}, {26, 4, true}, {26, 6, false}, {25, 12, true}, {27, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(context::testkit::isReagentExpired(c.year, c.month, today), c.expired) << c.year << "/" << c.month;
    // A clock that was never set expires nothing.
    EXPECT_FALSE(context::testkit::isReagentExpired(0, 1, QDate(1970, 1, 1)));

    EXPECT_EQ(context::testkit::expiryDateText(24, 2), "2024/2/29");
    EXPECT_EQ(context::testkit::expiryDateText(25, 2), "2025/2/28");
    EXPECT_EQ(context::testkit::expiryDateText(26, 11), "2026/11/30");
}

TEST(TestKitCode, CitationsAndKitGroups)
{
    using context::testkit::convertCitation;
    EXPECT_EQ(convertCitation(QStringLiteral("NO_3-N")), QString::fromUtf8("NO₃-N"));
    EXPECT_EQ(convertCitation(QStringLiteral("C_6H_5OH")), QString::fromUtf8("C₆H₅OH"));
    EXPECT_EQ(convertCitation(QStringLiteral("Ca_CO_3,_Mg")), QString::fromUtf8("CacO₃,mg"));
    EXPECT_EQ(convertCitation(QStringLiteral("_0 x_")), QStringLiteral("_0 x_"));

    using context::testkit::KitGroup;
    EXPECT_EQ(context::testkit::groupOf(742385), KitGroup::Hardness);
    EXPECT_EQ(context::testkit::groupOf(759026), KitGroup::Hardness);
    EXPECT_EQ(context::testkit::groupOf(795203), KitGroup::OhCaco3);
    EXPECT_EQ(context::testkit::groupOf(783592), KitGroup::Microgram);
    EXPECT_EQ(context::testkit::groupOf(910001), KitGroup::Other);
}

// The installed kit 10007 with its differentiation: every field the fill
// writes, as the synthetic files give them.
TEST_F(TestKitFill, InstalledKitWithDifferentiation)
{
    context::testkit::FillRequest r;
    r.testFile = testsupport::sourcePath("resources/uvspec/watertest/TK20240115_norm.xml");
    r.differentiationFolder = testsupport::sourcePath("resources/uvspec/watertest_differetiation/");
    r.testNumber = 10007;
    r.combined = true;
    ASSERT_TRUE(context::testkit::fillFromDefinitions(r, steps));

    const MFTervalinRecord& kit = steps.kit;
    EXPECT_EQ(kit.m_entityName, "Synthetic Chromium");
    EXPECT_EQ(kit.m_entityNo, 10007);
    EXPECT_EQ(kit.m_articalNo, 910007);
    EXPECT_EQ(kit.m_LotNo, "None");
    EXPECT_EQ(kit.m_pathLengths, "10,");
    EXPECT_EQ(kit.m_rangeLows, "0.03,");
    EXPECT_EQ(kit.m_rangeHighs, "3.00,");
    EXPECT_EQ(kit.m_precisions, "2,");
    EXPECT_EQ(kit.m_citations, "Cr");
    EXPECT_EQ(kit.m_resultsUnit, "mg/l");
    EXPECT_EQ(kit.m_resultsValue, "1");
    EXPECT_EQ(steps.wavePath.m_wavelength1.toDouble(), 540.0);
    EXPECT_FALSE(kit.m_allTurbidityCorr);
    // The differentiation makes the differential measurement allowed.
    EXPECT_TRUE(kit.m_allowDifferential);

    const MFTervalinDiffRecord& diff = steps.diff;
    EXPECT_EQ(diff.m_entityNo, 10007);
    EXPECT_EQ(diff.m_pathLengths, ",10");
    EXPECT_EQ(diff.m_Ids, "Cr6,Cr3");
    EXPECT_EQ(diff.m_resultsExpression, "x1;x-x1");
    EXPECT_EQ(diff.m_citations, "Cr(VI),Cr(III)");
    EXPECT_EQ(diff.m_resultsUnit, "mg/l;mg/l;");
    EXPECT_EQ(diff.m_rangeLows, "0.03");
    EXPECT_EQ(diff.m_rangeHighs, "3.00");
}

// A kit filled over the records of another (kit 10007 with its
// differentiation, and values an entry of another kit may give): what its
// own definition lacks is none, not the other kit's. A kit without a
// differentiation entry has no difference test, one without "Reference" no
// reference path length; switches, turbidity wavelength and bundle code
// without a text are off or empty.
TEST_F(TestKitFill, AKitTakesNothingOfTheKitFilledBefore)
{
    context::testkit::FillRequest chromium;
    chromium.testFile = testsupport::sourcePath("resources/uvspec/watertest/TK20240115_norm.xml");
    chromium.differentiationFolder = testsupport::sourcePath("resources/uvspec/watertest_differetiation/");
    chromium.testNumber = 10007;
    chromium.combined = true;
    ASSERT_TRUE(context::testkit::fillFromDefinitions(chromium, steps));
    ASSERT_EQ(steps.diff.m_articalNo, 910007);
    ASSERT_EQ(steps.opticalPath.m_referencePathLength.toDouble(), 10.0);
    steps.kit.m_bundleCode = "B-7";
    steps.kit.m_allowSipper = true;
    steps.wavePath.m_lamdaCorrect = decfloat("840.0");
    steps.kit.m_allTurbidityCorr = true;

    Entry bare;
    bare.pathGroup = range("10", "0.05", "4.00");
    bare.turbidity = bare.userBlank = bare.sipper = bare.differential = "";
    context::testkit::FillRequest r = request({bare});
    r.differentiationFolder = chromium.differentiationFolder;
    ASSERT_TRUE(context::testkit::fillFromDefinitions(r, steps));
    EXPECT_EQ(steps.kit.m_entityNo, 501);
    EXPECT_EQ(steps.kit.m_articalNo, 900501);
    EXPECT_TRUE(steps.diff == MFTervalinDiffRecord()) << steps.diff.m_entityNo << " " << steps.diff.m_Ids;
    EXPECT_EQ(steps.opticalPath.m_referencePathLength.toDouble(), 0.0);
    EXPECT_EQ(steps.kit.m_bundleCode, "");
    EXPECT_EQ(steps.wavePath.m_lamdaCorrect.toDouble(), 0.0);
    EXPECT_FALSE(steps.kit.m_allTurbidityCorr);
    EXPECT_FALSE(steps.kit.m_allowSipper);
    EXPECT_FALSE(steps.kit.m_allowUserRB);
    EXPECT_FALSE(steps.kit.m_allowDifferential);

    // Combined, the kit's own differentiation entry is its difference test;
    // the differential measurement is allowed without a switch of its own.
    bare.entity = "10007";
    r = request({bare}, 10007);
    r.differentiationFolder = chromium.differentiationFolder;
    r.combined = true;
    ASSERT_TRUE(context::testkit::fillFromDefinitions(r, steps));
    EXPECT_EQ(steps.diff.m_entityNo, 10007);
    EXPECT_EQ(steps.opticalPath.m_referencePathLength.toDouble(), 10.0) << "the differentiation's reference";
    EXPECT_TRUE(steps.kit.m_allowDifferential);
}

// Each value an entry may lack is none after a fill from an entry without
// it, whatever the kit filled before gave: a kit without a calibration
// degree computes with no curve of another kit. An entry without its number
// is found as number 0.
TEST_F(TestKitFill, EachValueAnEntryLacksIsNone)
{
    using Steps = context::testkit::KitSteps;
    const struct
    {
        const char* value;
        std::string Entry::*lacked;
        std::function<bool(const Steps&)> none;
    } cases[] = {
        {"name", &Entry::name, [](const Steps& s) { return s.kit.m_entityName.empty(); }},
        {"number", &Entry::entity, [](const Steps& s) { return s.kit.m_entityNo == 0; }},
        {"version", &Entry::version, [](const Steps& s) { return s.kit.m_entityVersion.empty(); }},
        {"devices", &Entry::devices, [](const Steps& s) { return s.kit.m_devices.empty(); }},
        {"categories", &Entry::categories, [](const Steps& s) { return s.kit.m_categories.empty(); }},
        {"bundle code", &Entry::bundle, [](const Steps& s) { return s.kit.m_bundleCode.empty(); }},
        {"hidden", &Entry::hidden, [](const Steps& s) { return s.kit.m_hidden.empty(); }},
        {"reagent blank", &Entry::reagentBlank, [](const Steps& s) { return s.kit.m_rbValue.isZero(); }},
        {"calibration degree", &Entry::degree, [](const Steps& s) { return s.kit.m_calDegree == 0; }},
        {"measuring wavelength", &Entry::measure,
         [](const Steps& s) { return s.wavePath.m_wavelength1.isZero(); }},
        {"turbidity wavelength", &Entry::turbidity,
         [](const Steps& s) { return s.wavePath.m_lamdaCorrect.isZero(); }},
    };
    Entry before;
    before.bundle = "B-7";
    before.turbidity = "840";
    for (const auto& c : cases) {
        Steps filled;
        ASSERT_TRUE(context::testkit::loadTestDefinition(request({before}), filled));
        ASSERT_FALSE(c.none(filled)) << c.value << " given by the kit before";
        Entry lacking;
        lacking.*c.lacked = "";
        const std::uint32_t number = lacking.entity.empty() ? 0 : 501;
        ASSERT_TRUE(context::testkit::loadTestDefinition(request({lacking}, number), filled)) << c.value;
        EXPECT_TRUE(c.none(filled)) << c.value << " of the kit before kept";
    }
}

TEST_F(TestKitFill, EntryFieldsListsAndResets)
{
    steps.kit.m_dilution = true;
    steps.kit.m_differentiation = true;
    steps.blank.m_remeasureBlank = false;
    Entry e;
    e.pathGroup = range("10", "0.05", "4.00") + range("50", "0.01", "0.80") + "<Reference>" + b64("20") +
                  "</Reference>";
    e.turbidity = "840";
    e.citation = "Fe_2O_3";
    ASSERT_TRUE(context::testkit::loadTestDefinition(request({e}), steps));
    const MFTervalinRecord& kit = steps.kit;
    EXPECT_EQ(kit.m_LotNo, "L0815A");
    EXPECT_EQ(kit.m_pathLengths, "10,50,");
    EXPECT_EQ(kit.m_rangeLows, "0.05,0.01,");
    EXPECT_EQ(kit.m_displayHighs, "4.00,0.80,");
    EXPECT_EQ(steps.opticalPath.m_referencePathLength.toDouble(), 20.0);
    EXPECT_EQ(kit.m_calDegree, 2); // 258 modulo 256
    EXPECT_EQ(kit.m_calCoeffs, "0.1,2.5,");
    EXPECT_EQ(kit.m_rbValue.toDouble(), 0.012);
    EXPECT_EQ(kit.m_citations, QString::fromUtf8("Fe₂O₃").toStdString());
    EXPECT_EQ(kit.m_resultsUnit, "mg/l,mmol/l");
    EXPECT_EQ(kit.m_resultsValue, "1,0.5");
    EXPECT_EQ(steps.wavePath.m_lamdaCorrect.toDouble(), 840.0);
    EXPECT_TRUE(kit.m_allTurbidityCorr);
    EXPECT_TRUE(kit.m_allowUserRB);
    EXPECT_FALSE(kit.m_allowSipper);
    // The run's own choices start anew.
    EXPECT_FALSE(kit.m_dilution);
    EXPECT_FALSE(kit.m_differentiation);
    EXPECT_TRUE(steps.blank.m_remeasureBlank);
    EXPECT_EQ(steps.report.m_printoutType, ePrintoutTypeid_PrintoutType_Short);
}

TEST_F(TestKitFill, ReferenceEndsThePathGroupAndMicrogramUnits)
{
    Entry e;
    e.article = "783592";
    e.unit = "?g/l";
    e.pathGroup = range("10", "1", "5") + "<Reference>" + b64("10") + "</Reference>" + range("50", "0.1", "1");
    ASSERT_TRUE(context::testkit::loadTestDefinition(request({e}), steps));
    EXPECT_EQ(steps.kit.m_pathLengths, "10,");
    EXPECT_EQ(steps.kit.m_resultsUnit, QString::fromUtf8("µg/l,mmol/l").toStdString());

    e.article = "900501";
    ASSERT_TRUE(context::testkit::loadTestDefinition(request({e}), steps));
    EXPECT_EQ(steps.kit.m_resultsUnit, "?g/l,mmol/l");
}

TEST_F(TestKitFill, InstrumentFilter)
{
    struct Case
    {
        std::string devices;
        std::uint32_t type;
        bool taken;
    } cases[] = {{"C", 1, true}, {"C", 2, true}, {"AB", 1, true}, {"AB", 2, true},
                 {"A", 1, true}, {"A", 2, false}, {"B", 0, true}};
    for (const Case& c : cases) {
        edition.set(static_cast<std::int32_t>(c.type));
        Entry e;
        e.devices = c.devices;
        context::testkit::KitSteps fresh;
        EXPECT_EQ(context::testkit::loadTestDefinition(request({e}), fresh), c.taken)
            << c.devices << " on type " << c.type;
    }
}

TEST_F(TestKitFill, RestartKeepsTheRunsChoicesAndSwitches)
{
    Entry e;
    e.turbidity = "840";
    e.userBlank = "false";
    e.sipper = "true";
    e.differential = "true";
    steps.kit.m_dilution = true;
    steps.kit.m_allowUserRB = true;
    steps.kit.m_allowDifferential = false;
    steps.kit.m_allTurbidityCorr = false;
    steps.wavePath.m_backgroundCorrect = true;
    steps.blank.m_remeasureBlank = false;
    context::testkit::FillRequest r = request({e});
    r.restart = true;
    ASSERT_TRUE(context::testkit::loadTestDefinition(r, steps));
    EXPECT_TRUE(steps.kit.m_dilution);
    EXPECT_TRUE(steps.kit.m_allowUserRB);
    EXPECT_FALSE(steps.kit.m_allowDifferential);
    EXPECT_FALSE(steps.kit.m_allTurbidityCorr);
    EXPECT_TRUE(steps.wavePath.m_backgroundCorrect);
    EXPECT_FALSE(steps.blank.m_remeasureBlank);
    EXPECT_TRUE(steps.kit.m_allowSipper);

    r.restart = false;
    ASSERT_TRUE(context::testkit::loadTestDefinition(r, steps));
    EXPECT_FALSE(steps.kit.m_dilution);
    EXPECT_FALSE(steps.kit.m_allowUserRB);
    EXPECT_TRUE(steps.kit.m_allowDifferential);
    EXPECT_TRUE(steps.kit.m_allTurbidityCorr);
    EXPECT_FALSE(steps.wavePath.m_backgroundCorrect);
}

TEST_F(TestKitFill, MissingFileOrEntryFillsNothing)
{
    steps.kit.m_entityName = "previous";
    EXPECT_FALSE(context::testkit::loadTestDefinition(request({Entry{}}, 502), steps));
    EXPECT_EQ(steps.kit.m_entityName, "previous");
    context::testkit::FillRequest r = request({Entry{}});
    r.testFile = dir.file("none.xml");
    EXPECT_FALSE(context::testkit::loadTestDefinition(r, steps));
    ASSERT_TRUE(testsupport::writeFile(dir.file("bad.xml"), "<TestKits><Test>"));
    r.testFile = dir.file("bad.xml");
    EXPECT_FALSE(context::testkit::loadTestDefinition(r, steps));
    EXPECT_EQ(steps.kit.m_entityName, "previous");

    // An empty differentiation folder leaves the differentiation alone.
    steps.diff.m_Ids = "kept";
    r.differentiationFolder = dir.file("nodiff/");
    std::filesystem::create_directories(r.differentiationFolder);
    EXPECT_FALSE(context::testkit::loadDifferentiationDefinition(r, steps));
    EXPECT_EQ(steps.diff.m_Ids, "kept");
}
