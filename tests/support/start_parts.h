#pragma once
// The start of a run from a screen on a host system: the simulated measuring
// cell and a job service whose method jobs (type 0) run until they are
// terminated, handed to the screens' project provider. Added to a rig as
// CellParts is.

#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "support/cell_parts.h"
#include "support/job_rig.h"

#include <atomic>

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
    // Ends the jobs; before the rig's own tear-down.
    void endJobs()
    {
        jobs.proxy->terminateJobs();
        EXPECT_TRUE(jobtest::eventually(
            [&] { return jobtest::await(jobs.proxy->getJobs(0)).jobIds.empty(); }, 60000));
    }
    // After the rig's tear-down.
    void stop() { cell.stop(); }
};

} // namespace testsupport
