// Device proxies as resources: stored by their component, leased with
// execute sessions.

#include "resourcefixture.h"

#include "resource/ProxyFamily.h"

#include <gtest/gtest.h>

namespace testproxies {
struct CellProxy
{
    int id = 0;
};
} // namespace testproxies

RESOURCE_PROXY_FAMILY(TestCellProxy, testproxies::CellProxy, 2060)

using namespace resource;

TEST_F(ResourceFixture, DeviceProxiesAreStoredLeasedAndDeleted)
{
    ResourceHandlerManager::registerHandler(new TestCellProxy_ResourceHandler);
    auto proxy = std::make_shared<testproxies::CellProxy>();
    proxy->id = 18;

    TestCellProxy_ExecuteSession early("RES_MEASURECELL");
    service.requestSession(early);
    EXPECT_EQ(eSessionMissing, early.getResult());

    // The component stores its proxy.
    TestCellProxy_AddSession add("RES_MEASURECELL");
    add.setOwner("DriverManagerScheduler");
    add.setProxy(proxy);
    service.requestSession(add);
    ASSERT_TRUE(add.isActive());
    ASSERT_TRUE(add.commit());
    service.releaseSession(add);
    EXPECT_EQ(eSessionReleased, add.getResult());

    // Execute sessions exclude other owners, not their own.
    TestCellProxy_ExecuteSession job("RES_MEASURECELL");
    job.setOwner("JobThread");
    service.requestSession(job);
    ASSERT_TRUE(job.isActive());
    EXPECT_EQ(proxy, job.getProxy());
    EXPECT_EQ(2, job.getAccessMode());
    TestCellProxy_ExecuteSession sameJob("RES_MEASURECELL");
    sameJob.setOwner("JobThread");
    service.requestSession(sameJob);
    EXPECT_TRUE(sameJob.isActive());
    TestCellProxy_ExecuteSession screen("RES_MEASURECELL");
    service.requestSession(screen);
    EXPECT_EQ(eSessionRefused, screen.getResult());
    EXPECT_FALSE(screen.getProxy());

    // An add session of a stored proxy attaches to it without a lease;
    // its release then finds no lease to give back.
    TestCellProxy_AddSession again("RES_MEASURECELL");
    service.requestSession(again);
    ASSERT_TRUE(again.isActive());
    service.releaseSession(again);
    EXPECT_FALSE(again.isActive());
    EXPECT_EQ(eSessionFailed, again.getResult());

    ResourceMetaDataList list;
    service.getResources(list, ResourceType(1, 0, 0));
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(ResourceKey(1, 2060, 0, "RES_MEASURECELL"), *list.getKey(0));

    // A device delete session tolerates every lease.
    TestCellProxy_DelSession del("RES_MEASURECELL");
    service.requestSession(del);
    ASSERT_TRUE(del.isActive());
    EXPECT_EQ(proxy, del.getProxy());
    ASSERT_TRUE(del.commit());
    service.releaseSession(del);
    service.releaseSession(job);
    service.releaseSession(sameJob);
    EXPECT_TRUE(service.leases().empty());
    service.requestSession(screen);
    EXPECT_EQ(eSessionMissing, screen.getResult());
}
