// Resource types, keys and the handler registry.

#include "resourcefixture.h"

#include "resource/ResourceMetaDataList.h"

#include <gtest/gtest.h>

using namespace resource;

TEST(ResourceKey, OrdersByTypeThenNameAndMatchesWildcards)
{
    // (left, right, left < right)
    const struct
    {
        ResourceKey left, right;
        bool less;
    } order[] = {
        {{2, 3083, 0, "B"}, {2, 3097, 0, "A"}, true}, // the type decides before the name
        {{2, 3083, 0, "A"}, {2, 3083, 1, "A"}, true}, // then the subtype
        {{2, 3083, 0, "ab"}, {2, 3083, 0, "abc"}, true},
        {{2, 3083, 0, "\xC3"}, {2, 3083, 0, "z"}, false}, // bytes compare unsigned
        {{1, 9999, 0, "z"}, {2, 1, 0, "a"}, true},
    };
    for (const auto& c : order) {
        EXPECT_EQ(c.less, c.left < c.right) << c.left.toString() << " < " << c.right.toString();
        EXPECT_FALSE(c.right < c.left && c.less);
    }
    EXPECT_NE(ResourceKey(2, 3083, 0, "A"), ResourceKey(2, 3083, 1, "A"));
    EXPECT_EQ("class:4 type:4 name:R7", ResourceKey(4, 4, 0, "R7").toString());
    EXPECT_EQ("class:2 type:3083 name:GeneralSettings",
              ResourceKey(2, 3083, 9, "GeneralSettings").toString());

    EXPECT_TRUE(ResourceType().matches(ResourceType(1, 2060)));
    EXPECT_TRUE(ResourceType(1, 0).matches(ResourceType(1, 2060)));
    EXPECT_FALSE(ResourceType(1, 0).matches(ResourceType(2, 3083)));
    EXPECT_FALSE(ResourceType(2, 3083).matches(ResourceType(2, 0))); // a candidate's 0 is no wildcard
    EXPECT_EQ(0x03000300u, ResourceType(3, 3).classId());
    EXPECT_EQ(67109888u, ResourceType(4, 4).classId());

    AbstractResource bare(2, 1, 0, "x");
    EXPECT_EQ("", bare.getPrimaryKey());
    ResourceMetaDataList list;
    list.add(bare.getKey(), std::make_shared<coreex::MetaData>());
    EXPECT_TRUE(list.getMetaData(0));
    EXPECT_FALSE(list.getMetaData(list.size()));
}

namespace {

// A store of another kind than the one handlers accept.
class OtherKindStore : public objectstorage::objectstorageapp_sqlite
{
public:
    using objectstorageapp_sqlite::objectstorageapp_sqlite;
    std::uint32_t getStorageKind() const override { return 3; }
};

// A record resource whose blob cannot be written.
class UnwritableHandler : public LanguageSettingsRecord_ResourceHandler
{
public:
    bool serializeResource(AbstractResource&, objectstorage::objectblob&) override { return false; }
};

} // namespace

TEST_F(ResourceFixture, RegistryFindsTheFirstMatchingHandler)
{
    EXPECT_NE(nullptr, dynamic_cast<LanguageSettingsRecord_ResourceHandler*>(
                           ResourceHandlerManager::findHandler(ResourceType(0, 0, 0))));
    EXPECT_NE(nullptr, dynamic_cast<LanguageSettingsRecord_ResourceHandler*>(
                           ResourceHandlerManager::findHandler(ResourceType(2, 0, 0))));
    EXPECT_NE(nullptr, dynamic_cast<InstrumentHistoryRecord_ResourceHandler*>(
                           ResourceHandlerManager::findHandler(ResourceType(2, 3098, 0))));
    EXPECT_EQ(nullptr, ResourceHandlerManager::findHandler(ResourceType(2, 3074, 0)));
    EXPECT_EQ(nullptr, ResourceHandlerManager::findHandler(ResourceType(3, 3, 0)));
    EXPECT_FALSE(ResourceHandlerManager::registerHandler(nullptr));

    std::vector<ResourceListEntry> entries;
    auto* language = ResourceHandlerManager::findHandler(LanguageSettingsRecord_Session::getResourceType());
    EXPECT_TRUE(language->list(entries));
    EXPECT_TRUE(entries.empty());

    // A failed serialisation touches no row.
    UnwritableHandler unwritable;
    LanguageSettingsRecord_Resource resource("LanguageSettings");
    EXPECT_FALSE(unwritable.insert(resource));
    EXPECT_FALSE(language->exists(resource.getKey()));
    EXPECT_TRUE(language->insert(resource));

    // A store of another kind is not used.
    ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
        new OtherKindStore(dir.file("other.sqlite"), 1)));
    bool found = true;
    EXPECT_FALSE(language->probe(resource.getKey(), found));
    EXPECT_FALSE(language->load(resource));
    EXPECT_FALSE(language->list(entries));
}
