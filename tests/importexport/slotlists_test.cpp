// The favourites file and the performance-test list on real files.
#include "coreex/xml_checksum.h"
#include "importexport/FavoriteXml.h"
#include "importexport/PerformanceTestXml.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

std::vector<std::string> ids(const std::vector<FavoriteEntry>& list)
{
    std::vector<std::string> out;
    for (const FavoriteEntry& e : list)
        out.push_back(e.methodId);
    return out;
}

class FavoritesFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FavoriteXml created(m_path);
        ASSERT_TRUE(created.createDefaultFile());
        ASSERT_TRUE(m_favorites.load());
    }

    // Loads a fresh object with favourites 1..n in slots 0..n-1.
    void fill(int n)
    {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(m_favorites.setFavorite(i, std::to_string(i + 1), "M" + std::to_string(i + 1)));
    }

    testsupport::TempDir m_dir;
    std::string m_path = m_dir.file("favorites.xml");
    FavoriteXml m_favorites{m_path};
};

} // namespace

TEST_F(FavoritesFile, DefaultFileHasTenEmptySlots)
{
    const std::string text = testsupport::readFile(m_path);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Favorites>\n\t<Favorite id=\"901\">\n"
                         "\t\t<methodID>#</methodID>\n\t\t<methodName>#</methodName>\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("<Favorite id=\"910\">"), std::string::npos);
    EXPECT_EQ(text.find("checksum"), std::string::npos);
    EXPECT_EQ(m_favorites.countFavorites(), 0);
    EXPECT_TRUE(m_favorites.getFavoriteList().empty());
    EXPECT_EQ(m_favorites.getFavorite(9), (FavoriteEntry{"#", "#"}));
    EXPECT_FALSE(m_favorites.setFavorite(10, "1", "x"));
    EXPECT_FALSE(m_favorites.clearFavorite(-1));
}

TEST_F(FavoritesFile, InsertKeepsFavouritesPacked)
{
    EXPECT_TRUE(m_favorites.insertFavorite(0, "7", "Seven"));
    EXPECT_EQ(m_favorites.getFavorite(0), (FavoriteEntry{"7", "Seven"}));

    FavoriteXml three(m_path);
    ASSERT_TRUE(three.load());
    for (int i = 0; i < 3; ++i)
        three.setFavorite(i, std::to_string(i + 1), "M");
    EXPECT_TRUE(three.insertFavorite(1, "4", "M"));
    EXPECT_EQ(ids(three.getFavoriteList()), (std::vector<std::string>{"1", "4", "2", "3"}));
    EXPECT_FALSE(three.insertFavorite(5, "5", "M")); // beyond the first empty slot
    EXPECT_TRUE(three.insertFavorite(4, "5", "M"));  // at the first empty slot
    EXPECT_EQ(three.countFavorites(), 5);
}

TEST_F(FavoritesFile, InsertIntoFullListDropsTheLast)
{
    fill(10);
    EXPECT_TRUE(m_favorites.insertFavorite(0, "42", "New"));
    EXPECT_EQ(ids(m_favorites.getFavoriteList()),
              (std::vector<std::string>{"42", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

TEST_F(FavoritesFile, RemoveMovesUpAndClearsTheLast)
{
    fill(3);
    EXPECT_FALSE(m_favorites.removeFavorite(3));
    EXPECT_TRUE(m_favorites.removeFavorite(0));
    EXPECT_EQ(ids(m_favorites.getFavoriteList()), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(m_favorites.getFavorite(2), (FavoriteEntry{"#", "#"}));
    EXPECT_TRUE(m_favorites.removeFavorite(1)); // the last one
    EXPECT_EQ(ids(m_favorites.getFavoriteList()), (std::vector<std::string>{"2"}));
}

TEST_F(FavoritesFile, NamesUpdatesAndRenames)
{
    fill(3);
    EXPECT_TRUE(m_favorites.setFavorite(1, "2", "")); // stored as "#", listed as empty
    EXPECT_EQ(m_favorites.getFavorite(1).methodName, "#");
    EXPECT_EQ(m_favorites.getFavoriteList()[1].methodName, "");

    EXPECT_FALSE(m_favorites.updateFavorite("99", "x"));
    EXPECT_TRUE(m_favorites.updateFavorite("3", "Three"));
    EXPECT_EQ(m_favorites.findFavorite("3"), 2);
    EXPECT_EQ(m_favorites.getFavorite(2).methodName, "Three");

    m_favorites.setFavorite(0, "abc", "NaN"); // not a number: looked up as 0
    m_favorites.renameFavorites({{0, "Zero"}, {2, "Two"}, {5, "unused"}});
    EXPECT_EQ(m_favorites.getFavorite(0).methodName, "Zero");
    EXPECT_EQ(m_favorites.getFavorite(1).methodName, "Two");
    EXPECT_EQ(m_favorites.getFavorite(2).methodName, "Three");
}

TEST_F(FavoritesFile, SaveSealsWithChecksum)
{
    const std::string before = testsupport::readFile(m_path);
    EXPECT_TRUE(m_favorites.save(false));
    EXPECT_EQ(testsupport::readFile(m_path), before);

    fill(2);
    EXPECT_TRUE(m_favorites.save(true));
    const std::string saved = testsupport::readFile(m_path);
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\"?>\n<Favorites checksum=\"", 0), 0u) << saved;

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(m_path.c_str()));
    EXPECT_TRUE(coreex::xml_checksum::verify(doc));

    // A second save with nothing changed gives the same checksum.
    FavoriteXml again(m_path);
    ASSERT_TRUE(again.load());
    const std::string first = doc.first_child().attribute("checksum").value();
    EXPECT_EQ(again.addCheckSum(), first);
}

// A text that a comment or processing instruction splits into two nodes reads
// as the whole text, and what is written reads back after the save.
TEST(FavoritesFileSplitTexts, ReadWholeAndSaveWhatWasWritten)
{
    struct Case
    {
        const char* file;
        FavoriteEntry stored;
    };
    const Case cases[] = {
        {"<Favorites><Favorite><methodID>1<!--x-->0</methodID><methodName>M<?pi?>N</methodName></Favorite>"
         "</Favorites>",
         {"10", "MN"}},
        {"<a><r><e>1<?x?>#</e><n>#</n></r></a>", {"1#", "#"}},
        {"<a><r><e><![CDATA[4]]>2</e><n>x<b>y</b>z</n></r></a>", {"42", "xz"}},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        const std::string path = dir.file("favorites.xml");
        ASSERT_TRUE(testsupport::writeFile(path, c.file));
        FavoriteXml favorites(path);
        ASSERT_TRUE(favorites.load()) << c.file;
        EXPECT_EQ(favorites.getFavorite(0), c.stored) << c.file;

        EXPECT_TRUE(favorites.setFavorite(0, "7", "Seven")) << c.file;
        EXPECT_TRUE(favorites.save(true));
        FavoriteXml saved(path);
        ASSERT_TRUE(saved.load()) << testsupport::readFile(path);
        EXPECT_EQ(saved.getFavorite(0), (FavoriteEntry{"7", "Seven"})) << testsupport::readFile(path);
    }
}

TEST(FavoritesFileMissing, EmptyDocument)
{
    testsupport::TempDir dir;
    FavoriteXml missing(dir.file("none.xml"));
    EXPECT_FALSE(missing.load());
    EXPECT_EQ(missing.countFavorites(), 0);
    EXPECT_FALSE(missing.insertFavorite(0, "1", "x"));
    EXPECT_FALSE(missing.removeFavorite(0));

    // A file that cannot be written is reported, not passed off as saved.
    FavoriteXml unwritable(dir.file("no/such/folder/favorites.xml"));
    EXPECT_FALSE(unwritable.save(true));
    EXPECT_TRUE(unwritable.save(false));
}

TEST(PerformanceTestList, DefaultsAndEditing)
{
    testsupport::TempDir dir;
    const std::string path = dir.file("performancetest.xml");
    ASSERT_TRUE(PerformanceTestXml(path).createDefaultFile());
    const std::string text = testsupport::readFile(path);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PerformanceTests>\n"
                         "\t<PerformanceTest id=\"1\">\n\t\t<methodID>B01</methodID>\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("<methodName>Tervalin\xC2\xAE Nivora \xE2\x80\x93 690 nm </methodName>"),
              std::string::npos);

    PerformanceTestXml tests(path);
    ASSERT_TRUE(tests.load());
    const std::vector<FavoriteEntry> defaults = tests.getPerformanceTestList();
    ASSERT_EQ(defaults.size(), 12u);
    EXPECT_EQ(ids(defaults), (std::vector<std::string>{"B01", "C01", "601", "701", "702", "703", "704", "A01",
                                                       "801", "D01", "D02", "D03"}));
    EXPECT_EQ(defaults[0].methodName, "Baseline Flatness");
    EXPECT_EQ(tests.findTest("601"), 2);
    EXPECT_EQ(tests.findTest("999"), -1);

    EXPECT_FALSE(tests.insertTest(12, "X", "x"));
    EXPECT_TRUE(tests.insertTest(0, "X01", "New"));
    EXPECT_EQ(tests.getTest(0), (FavoriteEntry{"X01", "New"}));
    EXPECT_EQ(tests.getTest(11).methodId, "D02"); // "D03" dropped

    EXPECT_TRUE(tests.removeTest(0));
    EXPECT_EQ(tests.getTest(0).methodId, "B01");
    EXPECT_EQ(tests.getTest(11), (FavoriteEntry{"#", "#"}));
    EXPECT_EQ(tests.getPerformanceTestList().size(), 12u);
    EXPECT_FALSE(tests.removeTest(12));

    EXPECT_TRUE(tests.setTest(3, "701", ""));
    EXPECT_EQ(tests.getTest(3).methodName, ""); // no "#" rule here

    EXPECT_TRUE(tests.save(true));
    const std::string saved = testsupport::readFile(path);
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\"?>\n<PerformanceTests>", 0), 0u) << saved;
    EXPECT_EQ(saved.find("checksum"), std::string::npos);
}
