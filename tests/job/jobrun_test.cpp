// Jobs of the system's job type running test steps on the queues' job
// threads, with a real result service and store.
#include "support/job_run_rig.h"

#include "core/left_running.h"
#include "job/Job.h"
#include "job/OmsJobUserContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

using namespace jobtest;
using namespace job;
using namespace job::component;

namespace {

std::string valueOf(const coreex::MetaData& metadata, const std::string& key)
{
    std::string value;
    metadata.getValue(key, value);
    return value;
}

// "job.status" of the one stored rack.
std::string storedJobStatus(JobRunRig& rig)
{
    const auto racks = rig.storedRacks();
    EXPECT_EQ(racks.size(), 1u);
    return racks.empty() ? std::string() : valueOf(racks[0], "job.status");
}

} // namespace

TEST(JobRun, AnObserverFollowsAJobFromQueuedToRemoved)
{
    JobRunRig rig;
    HookLog::instance().take();
    EXPECT_EQ(await(rig.jobs.proxy->suspendQueue(0)), eJobServiceStatusOk); // hold it queued
    const std::uint64_t id = rig.start(methodOf({ProbeStep::pass, ProbeStep::pass}), 0);
    ASSERT_NE(id, 0u);
    const auto observer = std::make_shared<RecordingObserver>();
    EXPECT_EQ(await(rig.jobs.proxy->registerJobStateObserver(observer, id)), eJobServiceStatusOk);
    EXPECT_EQ(await(rig.jobs.proxy->resumeQueue(0)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.jobs.reaches(id, eJobStateRemoved));
    EXPECT_EQ(observer->states(),
              (std::vector<EJobState>{eJobStateQueued, eJobStateStartPending, eJobStateStarted,
                                      eJobStateTerminated, eJobStateRemoved}));
    EXPECT_EQ(HookLog::instance().take(), (std::vector<std::string>{"execute", "execute"}));
    // The queue changes went to the observer too.
    const auto queueStates = observer->queueStates();
    ASSERT_FALSE(queueStates.empty());
    EXPECT_EQ(queueStates.back(), std::make_pair(std::uint16_t(0), eJobQueueStateRunning));
}

TEST(JobRun, RackModeTwoSavesTheJobMetadataAndModeOneDiscards)
{
    JobRunRig rig;
    const std::uint64_t saved = rig.start(methodOf({ProbeStep::pass}), JobUserContext::kRackModeSaved);
    EXPECT_TRUE(rig.jobs.reaches(saved, eJobStateRemoved));
    std::vector<coreex::MetaData> racks = rig.storedRacks();
    ASSERT_EQ(racks.size(), 1u);
    const coreex::MetaData& rack = racks[0];
    EXPECT_EQ(valueOf(rack, "job.id"), std::to_string(saved));
    EXPECT_EQ(valueOf(rack, "job.queue"), "0");
    EXPECT_TRUE(rack.contains("job.started_by"));
    EXPECT_EQ(valueOf(rack, "job.status"), "0");
    EXPECT_EQ(valueOf(rack, "method.id"), "M-7");
    EXPECT_FALSE(rack.contains("method.date")); // not provided by the method
    EXPECT_EQ(valueOf(rack, "job.started_at").size(), 19u);
    EXPECT_GE(valueOf(rack, "job.ended_at"), valueOf(rack, "job.started_at"));

    const std::uint64_t temporary =
        rig.start(methodOf({ProbeStep::pass}), JobUserContext::kRackModeTemporary);
    EXPECT_TRUE(rig.jobs.reaches(temporary, eJobStateRemoved));
    EXPECT_EQ(rig.storedRacks().size(), 1u);
    // Nothing left with the result service: the discard was asked for before
    // the job reported Terminated, so it runs before this question.
    EXPECT_EQ(await(rig.resultProxy->getResultRack(temporary)), nullptr);

    const std::uint64_t failed = rig.start(methodOf({ProbeStep::fail}), JobUserContext::kRackModeSaved);
    EXPECT_TRUE(rig.jobs.reaches(failed, eJobStateRemoved));
    racks = rig.storedRacks();
    ASSERT_EQ(racks.size(), 2u);
    const auto& last = valueOf(racks[0], "job.id") == std::to_string(failed) ? racks[0] : racks[1];
    EXPECT_EQ(valueOf(last, "job.status"), "1");
}

TEST(JobRun, SuspendAndResumeReachTheCurrentStep)
{
    JobRunRig rig;
    HookLog::instance().take();
    const std::uint64_t id =
        rig.start(methodOf({ProbeStep::serveInterrupts}), JobUserContext::kRackModeSaved);
    EXPECT_TRUE(rig.jobs.reaches(id, eJobStateStarted));
    EXPECT_EQ(await(rig.jobs.proxy->suspendJob(id)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.jobs.reaches(id, eJobStateSuspended));
    EXPECT_EQ(await(rig.jobs.proxy->resumeJob(id)), eJobServiceStatusOk);
    EXPECT_TRUE(eventually([&] { return rig.jobs.plugin.states(id).back() == eJobStateStarted; }));
    EXPECT_EQ(await(rig.jobs.proxy->terminateJob(id)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.jobs.reaches(id, eJobStateRemoved));
    EXPECT_EQ(rig.jobs.plugin.states(id),
              (std::vector<EJobState>{eJobStateQueued, eJobStateStartPending, eJobStateStarted,
                                      eJobStateSuspendPending, eJobStateSuspended, eJobStateResumePending,
                                      eJobStateStarted, eJobStateTerminatePending, eJobStateTerminated,
                                      eJobStateRemoved}));
    EXPECT_EQ(HookLog::instance().take(), (std::vector<std::string>{"onSuspend", "onResume", "onTerminate"}));
    EXPECT_EQ(storedJobStatus(rig), "2");
}

TEST(JobRun, ATerminateEndsAWaitForAMessage)
{
    JobRunRig rig;
    HookLog::instance().take();
    const std::uint64_t answered = rig.start(methodOf({ProbeStep::waitForMessage}), 0);
    EXPECT_TRUE(rig.jobs.reaches(answered, eJobStateStarted));
    EXPECT_EQ(await(rig.jobs.proxy->sendJobMessage(answered, 8114, nullptr)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.jobs.reaches(answered, eJobStateRemoved));
    EXPECT_EQ(HookLog::instance().take(), (std::vector<std::string>{"waiting", "message 8114"}));

    // Terminated while its step waits (a terminate before the step runs
    // would end the job without it).
    const std::uint64_t stopped =
        rig.start(methodOf({ProbeStep::waitForMessage}), JobUserContext::kRackModeSaved);
    ASSERT_TRUE(eventually([] { return HookLog::instance().holds("waiting"); }, 60000));
    EXPECT_EQ(await(rig.jobs.proxy->terminateJob(stopped)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.jobs.reaches(stopped, eJobStateRemoved));
    EXPECT_EQ(HookLog::instance().take(), (std::vector<std::string>{"waiting", "wait ended"}));
    EXPECT_EQ(storedJobStatus(rig), "2");
}

// A job terminated before a step has begun begins it no more: not when the
// Terminate came while the job prepared its steps, nor after a step that
// took it and ended well; a step that finishes a measured sample still runs.
TEST(JobRun, ATerminatedJobBeginsNoFurtherStepButTheMeasuredSamplesFinish)
{
    JobRunRig rig;
    const struct
    {
        const char* name;
        method::Method method;
        const char* reached; // the hook at which the job is terminated
        std::vector<std::string> hooks;
    } cases[] = {
        {"terminated as it prepares",
         methodOf({ProbeStep::prepareUntilTerminated, ProbeStep::pass}),
         "preparing",
         {"preparing", "prepared"}},
        {"terminated in a step that ends well",
         methodOf({ProbeStep::passAtTerminate, ProbeStep::finishMeasured, ProbeStep::pass,
                   ProbeStep::finishMeasured}),
         "serving",
         {"serving", "onTerminate", "terminated", "finish"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HookLog::instance().take();
        const std::uint64_t id = rig.start(c.method, JobUserContext::kRackModeSaved);
        ASSERT_TRUE(eventually([&] { return HookLog::instance().holds(c.reached); }));
        EXPECT_EQ(await(rig.jobs.proxy->terminateJob(id)), eJobServiceStatusOk);
        EXPECT_TRUE(rig.jobs.reaches(id, eJobStateRemoved));
        EXPECT_EQ(HookLog::instance().take(), c.hooks);
    }
    // Both are stored as terminated.
    const auto racks = rig.storedRacks();
    ASSERT_EQ(racks.size(), 2u);
    for (const auto& rack : racks)
        EXPECT_EQ(valueOf(rack, "job.status"), "2");
}

// The service's line of a job it terminates comes once the terminate is
// set: a step the job begins after that line looked for it before.
TEST(JobRun, ShutdownEndsAJobWaitingForAMessageWithoutWaitingOut)
{
    AppLog log;
    std::uint64_t id = 0;
    std::vector<EJobState> atItsLine; // on the service's thread, read once it is back
    std::mutex atItsLineMutex;
    JobService::setTerminatingHookForTesting([&](const AbstractJob&, EJobState state) {
        std::lock_guard<std::mutex> lock(atItsLineMutex);
        atItsLine.push_back(state);
    });
    const struct HookEnd
    {
        ~HookEnd() { JobService::setTerminatingHookForTesting({}); }
    } hookEnd;
    {
        JobRunRig rig;
        HookLog::instance().take();
        id = rig.start(methodOf({ProbeStep::waitForMessage}), JobUserContext::kRackModeSaved);
        ASSERT_TRUE(eventually([] { return HookLog::instance().holds("waiting"); }, 60000));
        EXPECT_TRUE(await(rig.jobs.proxy->systemShutdownInProgress()));
        JobService::setTerminatingHookForTesting({});
        {
            std::lock_guard<std::mutex> lock(atItsLineMutex);
            EXPECT_EQ(atItsLine, std::vector<EJobState>{eJobStateTerminatePending})
                << "the job's line came before its terminate";
        }
        EXPECT_TRUE(rig.jobs.plugin.reached(id, eJobStateRemoved)); // before the step returned
        EXPECT_TRUE(await(rig.jobs.proxy->systemShutdown()));
        EXPECT_TRUE(await(rig.jobs.proxy->systemStartInProgress())); // for the rig's own shutdown
        EXPECT_TRUE(await(rig.jobs.proxy->systemStarted()));
    }
    EXPECT_NE(log.text().find("job" + std::to_string(id) + ": found running => TERMINATING."),
              std::string::npos);
    EXPECT_EQ(log.text().find("not terminated"), std::string::npos) << log.text();
}

// Left running, the job keeps what jobs use (core/left_running.h) until it
// returns; no job is made once the shutdown has begun, since none would start.
TEST(JobRun, AJobIgnoringTerminateHoldsShutdownForFiveSecondsIsNamedAndLeftRunning)
{
    AppLog log;
    core::future<bool> release, returned;
    auto rig = std::make_unique<ServiceRig>();
    rig->script = [release, returned](ScriptedJob& job) mutable {
        job.signalStarted();
        bool ignored = false;
        release.get(ignored, AbstractJob::kNoLimit);
        // Back after the service has gone: what it reports reaches nobody.
        job.signalTerminated();
        job.sendJobMessage(0, 1, nullptr);
        job.setPriority(1);
        returned.set(true);
    };
    rig->start();
    const std::uint64_t stuck = rig->createOk(0), queued = rig->createOk(0);
    EXPECT_TRUE(rig->reaches(stuck, eJobStateStarted));
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_TRUE(await(rig->proxy->systemShutdownInProgress()));
    const auto held = std::chrono::steady_clock::now() - begin;
    EXPECT_GE(held, std::chrono::milliseconds(4500));
    EXPECT_EQ(rig->create().status, eJobServiceStatusNotDone);
    EXPECT_TRUE(core::left_running::mayGo("nothing yet")); // given up only at the shutdown's end
    EXPECT_TRUE(await(rig->proxy->systemShutdown()));
    EXPECT_FALSE(core::left_running::mayGo("the factories"));
    const std::string text = log.text();
    EXPECT_NE(text.find("job" + std::to_string(stuck) + ": the wait for the jobs ran out."),
              std::string::npos);
    EXPECT_NE(text.find("job" + std::to_string(queued) + ": found queuing => DEQUEUING."), std::string::npos);
    EXPECT_NE(
        text.find("JobService::systemShutdownImpl(): job" + std::to_string(stuck) + ": not terminated!"),
        std::string::npos)
        << text;
    EXPECT_FALSE(rig->job(queued)->ran());

    // The service and its scheduler end without the job, which runs on.
    core::future<bool> destroyed;
    std::thread ending([&rig, destroyed]() mutable {
        rig.reset();
        destroyed.set(true);
    });
    bool done = false;
    EXPECT_TRUE(destroyed.get(done, kWait)) << "the service's end waits for the job";
    release.set(true);
    ending.join();
    EXPECT_TRUE(returned.get(done, kWait)); // on objects still alive (the sanitizer watches)
    EXPECT_TRUE(eventually([] { return core::left_running::count() == 0; }));
}

TEST(JobRun, EarlyRefusalsStillEndWithTerminated)
{
    JobRunRig run;
    ServiceRig& rig = run.jobs;
    struct Case
    {
        std::shared_ptr<IJobExecutionTarget> target;
        const char* line;
    };
    class OtherTarget : public IJobExecutionTarget
    {
    public:
        std::uint32_t getType() const override { return 2; }
        bool getFlag() const override { return false; }
    };
    const Case cases[] = {
        {std::make_shared<OtherTarget>(), "Wrong execution target type 2."},
        {std::make_shared<JobExecutionTarget>("no such method", 3), "MethodExecSession request failed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        AppLog log;
        auto user = std::make_shared<JobUserContext>(0, "", 0);
        const auto created = await(rig.proxy->createJob(0, c.target, user));
        ASSERT_EQ(created.status, eJobServiceStatusOk);
        EXPECT_TRUE(rig.reaches(created.jobId, eJobStateRemoved)); // the queue is free again
        EXPECT_NE(log.text().find(c.line), std::string::npos) << log.text();
    }
}

TEST(JobRun, AStepThatEndsItsOwnJobGivesStatusOne)
{
    JobRunRig rig;
    HookLog::instance().take();
    const std::uint64_t id =
        rig.start(methodOf({ProbeStep::terminateOwnJob}), JobUserContext::kRackModeSaved);
    EXPECT_TRUE(rig.jobs.reaches(id, eJobStateRemoved));
    EXPECT_EQ(HookLog::instance().take(), std::vector<std::string>{"onTerminate"});
    EXPECT_EQ(storedJobStatus(rig), "1");
}

TEST(JobRun, ATerminateEndsTheStartWaitAndTheWaitForLockedResources)
{
    JobRunRig rig;
    HookLog::instance().take();
    method::Method waiting = methodOf({ProbeStep::pass});
    waiting.setStartFuture(core::future<bool>()); // never set
    const std::uint64_t held = rig.start(waiting, 0);
    EXPECT_TRUE(rig.jobs.reaches(held, eJobStateStarted));
    EXPECT_EQ(await(rig.jobs.proxy->terminateJob(held)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.jobs.reaches(held, eJobStateRemoved)); // long before the 30 s

    core::future<bool> go;
    method::Method released = methodOf({ProbeStep::pass});
    released.setStartFuture(go);
    const std::uint64_t started = rig.start(released, 0);
    EXPECT_TRUE(rig.jobs.reaches(started, eJobStateStarted));
    go.set(true);
    EXPECT_TRUE(rig.jobs.reaches(started, eJobStateRemoved));
    EXPECT_EQ(HookLog::instance().take(),
              std::vector<std::string>{"execute"}); // the first never ran its steps

    method::Method locked = methodOf({ProbeStep::needsMissingRack});
    locked.setWaitForResources(true);
    const std::uint64_t waiter = rig.start(locked, 0);
    EXPECT_TRUE(rig.jobs.reaches(waiter, eJobStateWaitingForLockedResources));
    EXPECT_EQ(await(rig.jobs.proxy->terminateJob(waiter)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.jobs.reaches(waiter, eJobStateRemoved));

    const std::uint64_t refused = rig.start(methodOf({ProbeStep::needsMissingRack}), 0);
    EXPECT_TRUE(rig.jobs.reaches(refused, eJobStateRemoved));
    EXPECT_EQ(rig.jobs.plugin.states(refused),
              (std::vector<EJobState>{eJobStateQueued, eJobStateStartPending, eJobStateAborted,
                                      eJobStateTerminated, eJobStateRemoved}));
}

TEST(JobRun, ABlockedJobGoesOnWhenContinued)
{
    JobRunRig rig;
    method::Method method = methodOf({ProbeStep::pass});
    auto checks = std::make_shared<std::atomic<int>>(0);
    // The resource-connection check fails once.
    method.setExternalValidation(
        [checks](job::JobExecutionContext&, resource::SessionContainer&) { return ++*checks > 1; });
    const std::uint64_t id = rig.start(method, 0);
    EXPECT_TRUE(rig.jobs.reaches(id, eJobStateBlockedDueToNotConnectedResources));
    EXPECT_EQ(await(rig.jobs.proxy->continueBlockedJob(id)), eJobServiceStatusNotDone);
    EXPECT_TRUE(rig.jobs.reaches(id, eJobStateRemoved));
    EXPECT_EQ(rig.jobs.plugin.states(id),
              (std::vector<EJobState>{eJobStateQueued, eJobStateStartPending,
                                      eJobStateBlockedDueToNotConnectedResources, eJobStateStarted,
                                      eJobStateTerminated, eJobStateRemoved}));
}
