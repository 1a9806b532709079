// The PC link's file helpers: XML files as one line, received favourites
// checked against their checksum, the tags of the test-kit method sets.

#include "core/io/path_spec.h"
#include "importexport/FavoriteXml.h"
#include "remoteservice/xml_handler.h"
#include "support/testsupport.h"
#include "util/WatertestMethodFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(XmlHandler, FilesAsOneLine)
{
    testsupport::TempDir dir;
    const std::string path = dir.file("a.xml");
    ASSERT_TRUE(
        testsupport::writeFile(path, "<?xml version=\"1.0\"?>\n<!-- note -->\n<a x=\"1\">\n  <b>t\next</b>\n"
                                     "</a>\n"));
    EXPECT_EQ(xml_handler::ReadXmlFileRaw(path),
              "<?xml version=\"1.0\"?><!-- note --><a x=\"1\"><b>text</b></a>");
    EXPECT_EQ(xml_handler::ReadXmlFileRaw(dir.file("missing.xml")), "");
    ASSERT_TRUE(testsupport::writeFile(path, "<a><b></a>"));
    EXPECT_EQ(xml_handler::ReadXmlFileRaw(path), "");

    EXPECT_TRUE(xml_handler::WriteXmlFile(path, "new"));
    EXPECT_EQ(testsupport::readFile(path), "new");
    EXPECT_TRUE(xml_handler::AppendToFile(path, " more"));
    EXPECT_EQ(testsupport::readFile(path), "new more");
    EXPECT_FALSE(xml_handler::WriteXmlFile(dir.file("no/such/folder/f.xml"), "x"));
}

TEST(XmlHandler, ReceivedFavouritesAreCheckedByTheirChecksum)
{
    testsupport::TempDir dir;
    const std::string path = dir.file("favorites.xml");
    ASSERT_TRUE(FavoriteXml(path).createDefaultFile());
    {
        FavoriteXml list(path);
        ASSERT_TRUE(list.load());
        list.setFavorite(0, "101", "Nitrate");
        ASSERT_TRUE(list.save(true));
    }
    const std::string sealed = testsupport::readFile(path);
    EXPECT_TRUE(xml_handler::CheckImportFileValid(path));
    EXPECT_EQ(testsupport::readFile(path), sealed); // checking changes nothing

    struct Case
    {
        const char* name;
        std::string text;
        bool valid;
    };
    std::string reindented = sealed;
    for (std::size_t at = reindented.find("\n\t"); at != std::string::npos; at = reindented.find("\n\t", at))
        reindented.replace(at, 2, "\n   ");
    std::string changed = sealed;
    changed.replace(changed.find("Nitrate"), 7, "Nitratf");
    std::string upper = sealed;
    const auto digest = upper.find("checksum=\"") + 10;
    for (std::size_t i = digest; i < digest + 32; ++i)
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
    std::string renamed = sealed;
    renamed.replace(renamed.find("<Favorites"), 10, "<Favourite");
    renamed.replace(renamed.rfind("</Favorites>"), 12, "</Favourite>");
    std::string unsealed = sealed;
    unsealed.replace(unsealed.find(" checksum=\""), 44, "");
    const Case cases[] = {{"as sealed", sealed, true},         {"other indentation", reindented, true},
                          {"a value changed", changed, false}, {"upper-case digest", upper, false},
                          {"other root", renamed, false},      {"no checksum", unsealed, false},
                          {"not XML", "<Favorites", false},    {"empty", "", false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(testsupport::writeFile(path, c.text)) << c.name;
        EXPECT_EQ(xml_handler::CheckImportFileValid(path), c.valid) << c.name;
    }
}

TEST(WatertestMethodFiles, TagOfTheFirstFileByName)
{
    testsupport::HostRoots roots;
    const std::string normal = roots.dataRoot() + "uvspec/watertest/";
    const std::string diff = roots.dataRoot() + "uvspec/watertest_differetiation/";
    EXPECT_TRUE(getWatertestMethodFiles().isEmpty()); // no folder
    ASSERT_TRUE(core::io::path_spec(normal).create_directory());
    ASSERT_TRUE(core::io::path_spec(diff + "a.xml/").create_directory()); // a folder, not a file
    ASSERT_TRUE(testsupport::writeFile(normal + "notes.txt", "x"));
    ASSERT_TRUE(testsupport::writeFile(diff + ".TK1_diff.xml", "x"));
    EXPECT_TRUE(getWatertestMethodFiles().isEmpty());
    EXPECT_TRUE(getWatertestDifferentiationMethodFiles().isEmpty());

    ASSERT_TRUE(testsupport::writeFile(normal + "TK20240301_norm.xml", "x"));
    ASSERT_TRUE(testsupport::writeFile(normal + "TK20231115_norm.xml", "x"));
    ASSERT_TRUE(testsupport::writeFile(normal + "tk20220101_norm.xml", "x")); // lower case sorts last
    EXPECT_EQ(getWatertestMethodFiles(), "TK20231115");
    ASSERT_TRUE(testsupport::writeFile(diff + "B2_kit.xml", "x"));
    ASSERT_TRUE(testsupport::writeFile(diff + "A1_kit.xml", "x"));
    EXPECT_EQ(getWatertestDifferentiationMethodFiles(), "A1");
    // A file that cannot be read does not count.
    ASSERT_EQ(::chmod((diff + "A1_kit.xml").c_str(), 0), 0);
    if (::geteuid() != 0) {
        EXPECT_EQ(getWatertestDifferentiationMethodFiles(), "B2");
    }
}
