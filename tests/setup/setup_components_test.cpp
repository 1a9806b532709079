// The setup delegate's once-only life-cycle steps and the setup manager's
// proxy.

#include "core/mfcall_scheduler.h"
#include "job/component/JobServiceProxy.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "setup/component/ISetupDelegatePlugin.h"
#include "setup/component/SetupDelegate.h"
#include "setup/component/SetupManagerComponent.h"
#include "setup/component/SetupManagerProxy.h"
#include "setup/component/SetupManagerProxyProvider.h"
#include "setup/component/SetupProxy.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using setup::component::ISetupDelegatePlugin;
using setup::component::SetupDelegate;
using setup::component::SetupManagerComponent;
using setup::component::SetupManagerProxy;
using setup::component::SetupManagerProxyProvider;
using setup::component::SetupProxy;

constexpr std::uint32_t kWaitMs = 60000;

enum Step
{
    kStarting,
    kStarted,
    kShuttingDown,
    kShutdown,
    kSteps
};

// Counts each step and answers it as told.
class CountingPlugin : public ISetupDelegatePlugin
{
public:
    bool systemStarting() override { return answer(kStarting); }
    bool systemStarted() override { return answer(kStarted); }
    bool systemShuttingDown() override { return answer(kShuttingDown); }
    bool systemShutdown() override { return answer(kShutdown); }

    std::array<int, kSteps> calls{};
    std::array<bool, kSteps> answers{true, true, true, true};

private:
    bool answer(Step step)
    {
        ++calls[step];
        return answers[step];
    }
};

using ProxyStep = core::future<bool> (coreex::CProxyComp::*)();
constexpr std::array<ProxyStep, kSteps> kProxySteps = {
    &coreex::CProxyComp::systemStartInProgress, &coreex::CProxyComp::systemStarted,
    &coreex::CProxyComp::systemShutdownInProgress, &coreex::CProxyComp::systemShutdown};

bool runStep(coreex::CProxyComp& proxy, Step step)
{
    bool ok = false;
    return (proxy.*kProxySteps[step])().get(ok, kWaitMs) && ok;
}

} // namespace

TEST(SetupDelegate, EachStepRunsThePluginsOnceAndARepeatReportsSuccess)
{
    for (int failing = -1; failing < kSteps; ++failing) {
        SCOPED_TRACE(failing);
        testsupport::HostRoots roots;
        CountingPlugin first, second;
        if (failing >= 0)
            first.answers[failing] = false;
        SetupDelegate delegate(nullptr);
        delegate.addPlugin(&first);
        delegate.addPlugin(&second);
        SetupProxy proxy(&delegate);
        for (int step = 0; step < kSteps; ++step) {
            const bool fails = step == failing;
            EXPECT_EQ(runStep(proxy, Step(step)), !fails) << "step " << step;
            // A plug-in that fails stops the walk.
            EXPECT_EQ(first.calls[step], 1);
            EXPECT_EQ(second.calls[step], fails ? 0 : 1);
            // Again: nothing runs, and the answer is success even after a failure.
            EXPECT_TRUE(runStep(proxy, Step(step)));
            EXPECT_EQ(first.calls[step], 1);
            EXPECT_EQ(second.calls[step], fails ? 0 : 1);
        }
    }
}

TEST(SetupDelegate, ShutdownDropsTheStoreRegistryOnce)
{
    testsupport::HostRoots roots;
    testsupport::TempDir dir;
    SetupDelegate delegate(nullptr);
    SetupProxy proxy(&delegate);
    ASSERT_TRUE(runStep(proxy, kStarting));
    // A store opened after the start step, as the setup plug-in opens them.
    ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
        new objectstorage::objectstorageapp_sqlite(dir.file("database.sqlite"), 1)));
    ASSERT_NE(objectstorage::objectstoragemanager::getStorage(1), nullptr);
    for (Step step : {kStarted, kShuttingDown})
        ASSERT_TRUE(runStep(proxy, step));
    EXPECT_NE(objectstorage::objectstoragemanager::getStorage(1), nullptr);

    ASSERT_TRUE(runStep(proxy, kShutdown));
    // A later lookup finds a fresh, empty registry.
    EXPECT_EQ(objectstorage::objectstoragemanager::getStorage(1), nullptr);

    // A repeated shutdown leaves a registry filled since then alone.
    ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
        new objectstorage::objectstorageapp_sqlite(dir.file("service.sqlite"), 2)));
    EXPECT_TRUE(runStep(proxy, kShutdown));
    EXPECT_NE(objectstorage::objectstoragemanager::getStorage(2), nullptr);
    objectstorage::objectstoragemanager::destroyInstance();
}

TEST(SetupManagerProxy, LifeCycleRunsOnTheManagersSchedulerAndReportsSuccess)
{
    core::mfcall_scheduler scheduler("SetupManagerScheduler");
    ASSERT_TRUE(scheduler.start());
    SetupManagerProxyProvider provider(nullptr);
    SetupManagerComponent manager(&provider);
    SetupManagerProxy proxy(&scheduler, &manager);
    for (int step = 0; step < kSteps; ++step)
        EXPECT_TRUE(runStep(proxy, Step(step))) << "step " << step;
    scheduler.stop();
}

TEST(SetupManagerProxy, DirectOperationsRunInTheCallersThread)
{
    // The manager's own scheduler is never started: the direct operations
    // must not need it.
    core::mfcall_scheduler managerScheduler("SetupManagerScheduler");
    core::mfcall_scheduler jobScheduler("JobService_Scheduler");
    SetupManagerProxyProvider provider(nullptr);
    SetupManagerComponent manager(&provider);
    SetupManagerProxy proxy(&managerScheduler, &manager);

    // The caller's record comes back as it was passed.
    errorhandling::ErrInfo error;
    error.SetErrInfo(29, 3, "p1");
    proxy.getErrorInfo(error);
    EXPECT_EQ(error.getGroup(), 29u);
    EXPECT_EQ(error.getSub(), 3u);
    EXPECT_EQ(error.getParam1(), "p1");

    // Without a job service proxy there is nobody to ask.
    proxy.requestJobList();
    EXPECT_EQ(managerScheduler.pendingCount(), 0u);

    // With one, the job list request is queued on the job service's
    // scheduler, not on the manager's.
    provider.setJobServiceProxy(std::make_shared<job::component::JobServiceProxy>(&jobScheduler, nullptr));
    proxy.requestJobList();
    EXPECT_EQ(jobScheduler.pendingCount(), 1u);
    EXPECT_EQ(managerScheduler.pendingCount(), 0u);
}
