// The handler registry as the program finds it when main starts.
#include "coreex/abstractrecord.h"
#include "importexport/RecordFactory.h"
#include "importexport/ResourceDescExport.h"
#include "resource/AbstractResourceHandler.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/ResourceType.h"
#include "setup/StaticRegistration.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Key
{
    int cls;
    int type;
    bool operator==(const Key& o) const { return cls == o.cls && type == o.type; }
};

std::ostream& operator<<(std::ostream& out, const Key& k)
{
    return out << "(" << k.cls << ", " << k.type << ")";
}

Key keyOf(const resource::IResourceHandler* handler)
{
    const auto* typed = dynamic_cast<const resource::AbstractResourceHandler*>(handler);
    if (typed == nullptr)
        return {-1, -1};
    const resource::ResourceType& t = typed->getResourceType();
    return {t.getClass(), t.getType()};
}

} // namespace

TEST(StaticRegistration, HandlersInTableOrder)
{
    ASSERT_TRUE(setup::staticRegistrationDone());
    std::vector<Key> registered;
    for (const resource::IResourceHandler* handler : resource::ResourceHandlerManager::getHandlers())
        registered.push_back(keyOf(handler));
    const std::vector<Key> expected = {{2, 3085}, {2, 3083}, {2, 3086}, {2, 3094}, {2, 3095},
                                       {2, 3096}, {2, 3098}, {2, 3073}, {2, 3084}, {2, 3093},
                                       {1, 2053}, {1, 2061}, {1, 2060}, {1, 2062}, {1, 2049}, // device proxies
                                       {2, 3097}, {3, 3},    {4, 4},
                                       // further device proxies
                                       {1, 15},   {1, 18},   {1, 17},   {1, 14},   {1, 19},   {1, 21},   {1, 13}};
    EXPECT_EQ(registered, expected);

    // Wildcard requests find the first registered handler that accepts them.
    struct Case
    {
        resource::ResourceType request;
        bool found;
        Key handler;
    };
    const Case cases[] = {
        {resource::ResourceType(2, 0, 0), true, {2, 3085}},
        {resource::ResourceType(0, 0, 0), true, {2, 3085}},
        {resource::ResourceType(2, 3093, 0), true, {2, 3093}},
        {resource::ResourceType(2, 3083, 0), true, {2, 3083}},
        {resource::ResourceType(0, 3097, 0), true, {2, 3097}},
        {resource::ResourceType(0, 3073, 0), true, {2, 3073}},
        {resource::ResourceType(3, 3, 0), true, {3, 3}},
        {resource::ResourceType(4, 0, 0), true, {4, 4}},
        {resource::ResourceType(1, 0, 0), true, {1, 2053}},
        {resource::ResourceType(2, 3074, 0), false, {}},
        {resource::ResourceType(2, 3085, 1), false, {}},
    };
    for (const Case& c : cases) {
        const resource::IResourceHandler* handler = resource::ResourceHandlerManager::findHandler(c.request);
        ASSERT_EQ(handler != nullptr, c.found) << Key{c.request.getClass(), c.request.getType()};
        if (handler) {
            EXPECT_EQ(keyOf(handler), c.handler);
        }
    }
}

TEST(StaticRegistration, RecordFactoryKnowsTheRecordTypes)
{
    ASSERT_TRUE(setup::staticRegistrationDone());
    std::unique_ptr<coreex::abstractrecord> record(importexport::RecordFactory::instance()->importRecord(
        importexport::ResourceDescExport("AdjustmentRecord")));
    ASSERT_TRUE(record);
    EXPECT_STREQ(record->getType().descriptor->name, "AdjustmentRecord");
}
