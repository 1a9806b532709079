#include "device/component/DriverManager.h"
#include "device/component/DriverManagerLifeCycleProxy.h"
#include "device/component/DriverManagerProxyProvider.h"

#include "core/mfcall_scheduler.h"

#include <gtest/gtest.h>

// The manager walks through start-up and shutdown on its scheduler like any
// active component, and is usable before and after.
TEST(DriverManagerComponent, LifeCycleRunsOnItsScheduler)
{
    core::mfcall_scheduler scheduler(device::component::DriverManagerProxyProvider::kSchedulerName);
    ASSERT_TRUE(scheduler.start());
    device::component::DriverManagerProxyProvider provider(nullptr, 8);
    device::component::DriverManager manager(&provider);
    EXPECT_EQ(manager.proxyProvider(), &provider);
    device::component::DriverManagerLifeCycleProxy lifeCycle(&scheduler, &manager);
    for (auto step : {&device::component::DriverManagerLifeCycleProxy::systemStartInProgress,
                      &device::component::DriverManagerLifeCycleProxy::systemStarted,
                      &device::component::DriverManagerLifeCycleProxy::systemShutdownInProgress,
                      &device::component::DriverManagerLifeCycleProxy::systemShutdown}) {
        bool ok = false;
        EXPECT_TRUE((lifeCycle.*step)().get(ok, 5000));
        EXPECT_TRUE(ok);
    }
    std::string node;
    EXPECT_TRUE(manager.getModuleNodeNameImpl("E2prom", node));
    scheduler.stop();
}
