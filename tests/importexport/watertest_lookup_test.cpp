// The test-kit lookup over definition files in a temporary data root: the
// edition filter, exact key matching, file order, the differentiation probe,
// the synthetic kits that the installation carries, and the check of a kit
// set, which reads a file's kits as the lookup and the coded-test fill do.

#include "importexport/FileSafety.h"
#include "importexport/WatertestMethodLookup.h"
#include "importexport/WatertestMethodSet.h"
#include "setup/InstrumentEdition.h"
#include "setup/StartupHelpers.h"
#include "support/testsupport.h"
#include "support/edition.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Kit
{
    std::string devices;
    std::string entity;
    std::string article;
    std::string low;
    std::string high;
    std::string citation = "Fe";
    std::string unit = "mg/l";
};

std::string b64(const std::string& text)
{
    return QByteArray::fromStdString(text).toBase64().toStdString();
}

// A definition file in the layout the lookup reads: ranges before
// "Reference", citation and units at positions 4 and 5 of a result form.
std::string document(const std::vector<Kit>& kits)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- synthetic -->\n<TestKits>\n";
    for (const Kit& k : kits)
        xml += "<Test><Group><Entity><Name>" + b64("kit") + "</Name><EntityNo>" + b64(k.entity) +
               "</EntityNo><Version>" + b64("1") + "</Version><Devices>" + b64(k.devices) +
               "</Devices><ArticleNo>" + b64(k.article) + "</ArticleNo></Entity><PathLength><Range><Length>" +
               b64("10") + "</Length><RangeLow>" + b64(k.low) + "</RangeLow><RangeHigh>" + b64(k.high) +
               "</RangeHigh></Range><Reference>" + b64("10") +
               "</Reference></PathLength><Method/><Wavelengths/><Calibration/"
               "><ResultRendering><Result><Id>1</Id>"
               "<Name/><Expression/><Format/><Citation>" +
               k.citation + "</Citation><Units><Unit><Text>" + b64(k.unit) +
               "</Text></Unit></Units></Result></ResultRendering></Group></Test>\n";
    return xml + "</TestKits>\n";
}

using Ranges = WatertestMethodLookup::RangeMap;

class WatertestLookup : public ::testing::Test
{
protected:
    testsupport::EditionFor edition;

    std::string mainFile(const std::string& name, const std::vector<Kit>& kits)
    {
        return write(main, name, document(kits));
    }
    std::string diffFile(const std::string& name, const std::vector<Kit>& kits)
    {
        return write(diff, name, document(kits));
    }
    static std::string write(const std::string& folder, const std::string& name, const std::string& text)
    {
        fs::create_directories(folder);
        EXPECT_TRUE(testsupport::writeFile(folder + name, text));
        return folder + name;
    }
    Ranges find(const QString& key, bool byEntityNo = true)
    {
        return WatertestMethodLookup().findRanges(key, file, listed, byEntityNo);
    }

    testsupport::HostRoots roots;
    const std::string main = roots.dataRoot() + "uvspec/watertest/";
    const std::string diff = roots.dataRoot() + "uvspec/watertest_differetiation/";
    QString file = "unchanged";
    bool listed = true;
};

TEST_F(WatertestLookup, DevicesDecideForWhichEditionARecordCounts)
{
    struct Case
    {
        const char* devices;
        bool vis;
        bool uv;
        bool undefined;
    };
    for (const Case& c :
         {Case{"C", true, true, true}, Case{"AB", true, true, true}, Case{"BA", true, true, true},
          Case{"A", true, false, true}, Case{"B", false, true, true}, Case{"c", false, false, true},
          Case{"", false, false, true}}) {
        mainFile("TK1.xml", {{c.devices, "10001", "910001", "0.1", "4.0"}});
        for (const auto& [type, expected] : {std::pair{1u, c.vis}, {2u, c.uv}, {0u, c.undefined}}) {
            edition.set(type);
            EXPECT_EQ(find("10001").size(), expected ? 1 : 0)
                << "devices '" << c.devices << "' type " << type;
        }
    }
}

TEST_F(WatertestLookup, KeysMatchExactlyAndRangesAreOrderedByDescription)
{
    const std::string path = mainFile("TK1.xml", {{"C", "10001", "910001", "5", "250", "NO3-N"},
                                                  {"C", "10001", "910001", "0.5", "25.0", "NO3-N"},
                                                  {"C", "10001", "910001", "1.0", "50.0", "NO3-N"},
                                                  {"C", "010002", "910002", "1", "2"},
                                                  {"C", " 10003", "910003", "1", "2"}});
    const Ranges ranges = find("10001");
    EXPECT_EQ(ranges.keys(),
              (QStringList{"0.5 - 25.0 mg/l NO3-N", "1.0 - 50.0 mg/l NO3-N", "5 - 250 mg/l NO3-N"}));
    EXPECT_EQ(ranges.values(), (QStringList{"10001", "10001", "10001"}));
    EXPECT_EQ(file.toStdString(), path);
    EXPECT_FALSE(listed) << "no differentiation folder";

    EXPECT_TRUE(find("10002").isEmpty());
    EXPECT_TRUE(find("10003").isEmpty());
    EXPECT_TRUE(find("").isEmpty());
}

TEST_F(WatertestLookup, ArticleNumberGivesTheEntityNumberOfEachRecord)
{
    mainFile("TK1.xml", {{"C", "10005", "910005", "0.02", "2.50", "NH4-N"},
                         {"C", "10006", "910005", "2.0", "75.0", "NH4-N"},
                         {"C", "10007", "910007", "1", "2"}});
    const Ranges ranges = find("910005", false);
    EXPECT_EQ(ranges, (Ranges{{"0.02 - 2.50 mg/l NH4-N", "10005"}, {"2.0 - 75.0 mg/l NH4-N", "10006"}}));
    EXPECT_TRUE(find("10005", false).isEmpty());
}

TEST_F(WatertestLookup, FirstFileByNameThatListsTheKitDecides)
{
    // Also files that are no definition files are passed over.
    const std::string b = mainFile("TK_b.XML", {{"C", "1", "", "1", "2"}, {"C", "2", "", "3", "4"}});
    const std::string a = mainFile("TK_a.xml", {{"C", "1", "", "5", "6"}});
    const std::string last = mainFile("TK_c.xml", {});
    write(main, ".TK_0.xml", document({{"C", "1", "", "7", "8"}}));
    write(main, "TK_0.txt", document({{"C", "1", "", "7", "8"}}));
    fs::create_directories(main + "TK_00.xml");
    write(main, "TK_1.xml", "<TestKits><Test>not closed");

    EXPECT_EQ(find("1").keys(), QStringList{"5 - 6 mg/l Fe"});
    EXPECT_EQ(file.toStdString(), a);
    EXPECT_EQ(find("2").keys(), QStringList{"3 - 4 mg/l Fe"});
    EXPECT_EQ(file.toStdString(), b);
    EXPECT_TRUE(find("3").isEmpty());
    EXPECT_EQ(file.toStdString(), last);
}

TEST_F(WatertestLookup, WithoutDefinitionFilesNothingIsFoundAndThePathStays)
{
    EXPECT_TRUE(find("10001").isEmpty());
    EXPECT_EQ(file, "unchanged");
    EXPECT_FALSE(listed);
    fs::create_directories(main);
    EXPECT_TRUE(find("10001").isEmpty());
    EXPECT_EQ(file, "unchanged");
    EXPECT_FALSE(WatertestMethodLookup().readRangesByEntityNo("10001", "", false));
}

TEST_F(WatertestLookup, OnlyTheFirstDifferentiationFileIsProbed)
{
    diffFile("TK1_diff.xml", {{"C", "10007", "910007", "1", "2"}, {"A", "10008", "910008", "1", "2"}});
    diffFile("TK2_diff.xml", {{"C", "10009", "910009", "1", "2"}});
    mainFile("TK1.xml", {{"C", "10009", "910009", "1", "2"}});

    find("10007");
    EXPECT_TRUE(listed);
    EXPECT_TRUE(find("910007", false).isEmpty());
    EXPECT_TRUE(listed);
    EXPECT_EQ(find("10009").size(), 1);
    EXPECT_FALSE(listed);
    edition.set(2);
    find("10008");
    EXPECT_FALSE(listed);
    edition.set(1);
    find("10008");
    EXPECT_TRUE(listed);
}

TEST_F(WatertestLookup, Base64FieldsAreDecodedLeniently)
{
    EXPECT_EQ(WatertestMethodLookup::decodeBase64Text("MTAw\n MDE="), "10001");
    EXPECT_EQ(WatertestMethodLookup::decodeBase64Text(b64(std::string("ab\0cd", 5)).c_str()), "ab");
    EXPECT_EQ(WatertestMethodLookup::decodeBase64Text("w6Q="), "\xC3\xA4");
    EXPECT_EQ(WatertestMethodLookup::decodeBase64Text("*"), "");
}

// A file that is not well-formed lists nothing, even when the parser built
// its records (an end tag crossed, the last byte cut off): the next file
// decides, and the differentiation probe finds nothing.
TEST_F(WatertestLookup, AFileThatIsNotWellFormedListsNothing)
{
    const std::string good = document({{"C", "1", "", "5", "6"}});
    std::string crossed = good;
    crossed.replace(crossed.rfind("</TestKits>"), 11, "</TestKitz>");
    const std::string cut = good.substr(0, good.find_last_not_of('\n'));
    mainFile("TK_b.xml", {{"C", "1", "", "1", "2"}});
    for (const std::string& damaged : {crossed, cut}) {
        write(main, "TK_a.xml", damaged);
        write(diff, "TK_diff.xml", damaged);
        EXPECT_EQ(find("1").keys(), QStringList{"1 - 2 mg/l Fe"}) << damaged.substr(damaged.size() - 20);
        EXPECT_FALSE(listed) << damaged.substr(damaged.size() - 20);
    }
    write(main, "TK_a.xml", good);
    EXPECT_EQ(find("1").keys(), QStringList{"5 - 6 mg/l Fe"});
}

// A file above the size bound is skipped without being parsed.
TEST_F(WatertestLookup, OversizedFileIsSkipped)
{
    const std::string path = mainFile("TK1.xml", {{"C", "10001", "910001", "1", "2"}});
    EXPECT_EQ(find("10001").size(), 1);
    fs::resize_file(path, importexport::kMaxInputFileBytes + 1);
    EXPECT_TRUE(find("10001").isEmpty());
}

// The check of a kit set for an update reads each kit of its main file as
// the coded-test screens fill it: a kit of this instrument whose first
// entry gives no measuring range (no text for its range low or high) is
// refused, so that no installed kit leaves the method without ranges; a
// kit of the other edition is not this instrument's to measure.
TEST_F(WatertestLookup, TheKitSetCheckTakesOnlyKitsWithMeasuringRanges)
{
    using Set = importexport::WatertestMethodSet;
    edition.set(2);
    const std::string differentiation = write(diff, "TK1_diff.xml", document({}));
    const Kit iron{"C", "10001", "910001", "0.1", "4.0"};
    const struct
    {
        const char* what;
        std::vector<Kit> kits;
        Set::Result result;
    } cases[] = {
        {"ranges", {iron}, Set::Result::installed},
        {"no range low", {{"C", "10001", "910001", "", "4.0"}}, Set::Result::notKitFiles},
        {"no range high", {{"C", "10001", "910001", "0.1", ""}}, Set::Result::notKitFiles},
        {"a first entry without ranges", {{"C", "10001", "910001", "", ""}, iron}, Set::Result::notKitFiles},
        {"a second kit without ranges", {iron, {"B", "10002", "910002", "", ""}}, Set::Result::notKitFiles},
        {"the VIS edition's kit without ranges",
         {iron, {"A", "10003", "910003", "", ""}},
         Set::Result::installed},
    };
    for (const auto& c : cases) {
        const std::string norm = mainFile("TK1_norm.xml", c.kits);
        EXPECT_EQ(Set::check(norm, differentiation), c.result) << c.what;
        // The lookup finds the kit all the same: only the fill misses its ranges.
        EXPECT_FALSE(find("10001").isEmpty()) << c.what;
    }
}

TEST_F(WatertestLookup, FirstStartCopiesTheSyntheticKits)
{
    copyWatertestMethods();
    edition.set(1);
    // The nitrate test is one entry over three path lengths: named by its
    // first range.
    EXPECT_EQ(find("10002").keys(), QStringList{"0.5 - 25.0 mg/l NO_3-N"});
    EXPECT_EQ(find("910002", false).values(), QStringList{"10002"});
    EXPECT_TRUE(QString(file).endsWith("uvspec/watertest/TK20240115_norm.xml"));
    EXPECT_FALSE(listed);
    EXPECT_EQ(find("910005", false).values(), (QStringList{"10005", "10006"}));
    EXPECT_EQ(find("10007").size(), 1);
    EXPECT_TRUE(listed);
    EXPECT_EQ(find("10003").size(), 1) << "VIS kit";
    EXPECT_TRUE(find("10004").isEmpty()) << "UV kit";
    edition.set(2);
    EXPECT_TRUE(find("10003").isEmpty());
    EXPECT_EQ(find("910004", false).values(), QStringList{"10004"});
    EXPECT_EQ(find("10001").keys(), QStringList{"0.05 - 4.00 mg/l Fe"});
}

} // namespace
