#pragma once
// The start of a run from a screen on a host system: the simulated measuring
// cell and a job service whose method jobs (type 0) run until they are
// terminated, handed to the screens' project provider. Added to a rig as
// CellParts is. startMethodJobs gives real runs instead: the method's steps
// measure on the simulated cell and their results go to the rig's store.

#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "job/JobSamsara.h"
#include "methods/MFStepClasses.h"
#include "methods/helper/MethodHelper.h"
#include "setup/SystemInfo.h"
#include "support/cell_parts.h"
#include "support/job_rig.h"
#include "support/job_run_rig.h"
#include "support/started_edition.h"

#include <atomic>
#include <optional>

namespace testsupport {

struct RunStartParts
{
    periphtest::CellParts cell;
    jobtest::ServiceRig jobs;
    // Jobs made so far.
    std::atomic<int> created{0};

    void start(periphtest::PeriphRig& rig, hmi::component::ProjectHmiPluginProxyProvider& project)
    {
        cell.start(rig);
        jobs.factory->registerCreator(0, [this](std::uint64_t id) {
            ++created;
            return std::make_shared<jobtest::ScriptedJob>(id, 0, jobtest::runUntilTerminate);
        });
        jobs.start();
        project.setJobServiceProxy(jobs.proxy);
    }
    // The cell with the method jobs over the rig's store, the edition the
    // cell's (UV unless chosen) as the start takes it with the EEPROM of the
    // edition: the cuvette in position 1 and the lid closed.
    void startMethodJobs(periphtest::PeriphRig& rig, hmi::component::ProjectHmiPluginProxyProvider& project)
    {
        method::registerStepClasses();
        JobSamsara::instance().resetForTesting();
        MethodHelper::setBeepOutput([](job::JobExecutionContext&, int) {});
        ASSERT_NO_FATAL_FAILURE(cell.start(rig));
        ASSERT_NO_FATAL_FAILURE(edition.start(rig, cell.edition));
        ASSERT_TRUE(cell.control("position=1\nlid=1"));
        methodJobs.emplace(rig.serviceProxy);
        project.setJobServiceProxy(methodJobs->jobs.proxy);
    }
    const std::shared_ptr<jobtest::JobServiceProxy>& jobProxy() const
    {
        return methodJobs ? methodJobs->jobs.proxy : jobs.proxy;
    }
    // Ends the jobs; before the rig's own tear-down. The method jobs'
    // services go once the screens that started them are gone.
    void endJobs()
    {
        jobProxy()->terminateJobs();
        EXPECT_TRUE(jobtest::eventually(
            [&] { return jobtest::await(jobProxy()->getJobs(0)).jobIds.empty(); }, 60000));
    }
    void endMethodJobs()
    {
        if (!methodJobs)
            return;
        methodJobs.reset();
        MethodHelper::setBeepOutput(nullptr);
        JobSamsara::instance().resetForTesting();
        edition.stop();
    }
    // After the rig's tear-down.
    void stop() { cell.stop(); }

    std::optional<jobtest::MethodJobServices> methodJobs;
    StartedEdition edition;
};

} // namespace testsupport
