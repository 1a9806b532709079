#include "core/io/path_spec.h"
#include "coreex/configfile.h"
#include "coreex/xml_checksum.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <unistd.h>

using coreex::configfile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

const char* const kDevices = R"(<?xml version="1.0"?>
<config>
  <name>Printer</name>
  <port>3</port>
  <list>
    <a>a</a>
    <b>b</b>
  </list>
  <port>7</port>
  <mixed>12abc</mixed>
  <word>abc</word>
  <huge>1e999</huge>
  <big>99999999999</big>
  <ratio>2.5</ratio>
  <numbers><n>1</n><n>x</n><n>-4</n></numbers>
  <empty/>
  <blank> </blank>
</config>
)";

// Writes the document sealed, or with a wrong digest.
std::string sealedFile(const TempDir& dir, const char* name, bool correct)
{
    pugi::xml_document doc;
    doc.load_string(kDevices, pugi::parse_default | pugi::parse_ws_pcdata_single);
    coreex::xml_checksum::seal(doc);
    if (!correct)
        doc.document_element().attribute("checksum").set_value("00000000000000000000000000000000");
    const std::string path = dir.file(name);
    doc.save_file(path.c_str());
    return path;
}

} // namespace

TEST(ConfigFile, ReadsKeysAndTypedValues)
{
    TempDir dir;
    writeFile(dir.file("devices.xml"), kDevices);
    configfile cfg;
    ASSERT_TRUE(cfg.load(dir.file("devices.xml"), false));

    std::string text;
    EXPECT_TRUE(cfg.getString("name", text));
    EXPECT_EQ(text, "Printer");
    int number = -1;
    EXPECT_TRUE(cfg.getInt("port", number));
    EXPECT_EQ(number, 7); // the last element of a name wins
    configfile::string_list list;
    EXPECT_TRUE(cfg.getStringList("list", list));
    EXPECT_EQ(list, (configfile::string_list{"a", "b"}));
    EXPECT_TRUE(cfg.getStringList("blank", list));
    EXPECT_EQ(list, (configfile::string_list{" "}));

    struct IntCase
    {
        const char* key;
        bool found;
        int value;
    };
    const IntCase ints[] = {{"mixed", true, 12},
                            {"word", true, 0},
                            {"big", true, 0},
                            {"missing", false, 42},
                            {"empty", false, 42}};
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.key);
        int v = -1;
        EXPECT_EQ(cfg.getInt(c.key, v, 42), c.found);
        EXPECT_EQ(v, c.value);
    }

    double d = -1;
    EXPECT_TRUE(cfg.getDouble("ratio", d));
    EXPECT_EQ(d, 2.5);
    EXPECT_FALSE(cfg.getDouble("huge", d, 9.0));
    EXPECT_EQ(d, 9.0);

    std::vector<int> values{99};
    EXPECT_TRUE(cfg.getIntList("numbers", values));
    EXPECT_EQ(values, (std::vector<int>{1, 0, -4}));
    EXPECT_FALSE(cfg.getIntList("missing", values));
    EXPECT_TRUE(values.empty());
    std::vector<double> doubles;
    EXPECT_TRUE(cfg.getDoubleList("numbers", doubles));
    EXPECT_EQ(doubles, (std::vector<double>{1.0, 0.0, -4.0}));
}

TEST(ConfigFile, LoadAddsToTheTable)
{
    TempDir dir;
    writeFile(dir.file("a.xml"), "<r><x>1</x><y>2</y></r>");
    writeFile(dir.file("b.xml"), "<r><y>3</y></r>");
    configfile cfg(dir.file("a.xml"), false);
    cfg.setString("z", "set");
    ASSERT_TRUE(cfg.load(dir.file("b.xml"), false));
    int v = 0;
    cfg.getInt("x", v);
    EXPECT_EQ(v, 1);
    cfg.getInt("y", v);
    EXPECT_EQ(v, 3);
    std::string s;
    EXPECT_TRUE(cfg.getString("z", s));
    cfg.clear();
    EXPECT_FALSE(cfg.getString("x", s));
}

TEST(ConfigFile, FailuresKeepTheTable)
{
    TempDir dir;
    writeFile(dir.file("bad.xml"), "<r><x>1</x>");
    writeFile(dir.file("unsealed.xml"), "<r><x>1</x></r>");
    configfile cfg;
    cfg.setString("keep", "1");
    EXPECT_FALSE(cfg.load(dir.file("missing.xml"), false));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(cfg.load("no/such/relative.xml", false));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("configfile: no/such/relative.xml (" +
                       core::io::path_spec::application_directory().get_path() +
                       "no/such/relative.xml) file not found in app / current working folder!\n"),
              std::string::npos)
        << out;
    EXPECT_FALSE(cfg.load(dir.file("bad.xml"), false));
    EXPECT_FALSE(cfg.load(dir.file("unsealed.xml"), true));
    EXPECT_TRUE(configfile(static_cast<const char*>(nullptr), false).checksumOk());
    std::string s;
    EXPECT_FALSE(cfg.getString("x", s));
    EXPECT_TRUE(cfg.getString("keep", s));
    EXPECT_TRUE(cfg.checksumOk());
}

TEST(ConfigFile, ChecksumIsVerified)
{
    TempDir dir;
    configfile good;
    EXPECT_TRUE(good.load(sealedFile(dir, "good.xml", true), true));
    EXPECT_TRUE(good.checksumOk());

    configfile wrong;
    EXPECT_TRUE(wrong.load(sealedFile(dir, "wrong.xml", false), true));
    EXPECT_FALSE(wrong.checksumOk());
    std::string s;
    EXPECT_TRUE(wrong.getString("name", s)); // the keys are loaded all the same
}

TEST(ConfigFile, RelativePathsAreFoundBesideTheProgram)
{
    const std::string relative = "configfile-test-" + std::to_string(::getpid()) + ".xml";
    const std::string beside = core::io::path_spec(relative).get_path();
    ASSERT_TRUE(writeFile(beside, "<r><k>v</k></r>"));
    configfile cfg;
    const bool loaded = cfg.load(relative, false);
    std::remove(beside.c_str());
    ASSERT_TRUE(loaded);
    std::string v;
    EXPECT_TRUE(cfg.getString("k", v));
    EXPECT_EQ(v, "v");
}
