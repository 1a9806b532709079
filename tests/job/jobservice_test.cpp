// The job service through its proxies, with scripted test jobs.
#include "support/job_rig.h"

#include "job/JobStateObserver.h"
#include "job/component/JobListEntry.h"
#include "support/device_standins.h"
#include "support/thread_sleeps.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

using namespace jobtest;
using namespace job;
using namespace job::component;

namespace {

} // namespace

TEST(JobService, CreationByRunStateNumbersJobsFromOneAndSkipsARejectedId)
{
    ServiceRig rig;
    EXPECT_EQ(rig.create().status, eJobServiceStatusNotDone); // stopped

    EXPECT_TRUE(await(rig.proxy->systemStartInProgress()));
    const auto first = rig.create();
    EXPECT_EQ(first.status, eJobServiceStatusOk);
    EXPECT_EQ(first.jobId, 1u);
    EXPECT_EQ(rig.state(1), eJobStateQueued); // waits for systemStarted
    EXPECT_FALSE(rig.job(1)->ran());

    EXPECT_TRUE(await(rig.proxy->systemStarted()));
    EXPECT_TRUE(rig.reaches(1, eJobStateStarted));

    rig.plugin.reject = true;
    const auto rejected = rig.create();
    EXPECT_EQ(rejected.status, eJobServiceStatusRejected);
    EXPECT_EQ(rejected.jobId, 0u);
    rig.plugin.reject = false;
    EXPECT_EQ(rig.createOk(1), 3u); // id 2 went to the rejected job
    EXPECT_EQ(rig.state(2), eJobStateUnknown);
}

TEST(JobService, RefusalsOfCreateJob)
{
    ServiceRig rig;
    rig.start();
    AppLog log;
    auto target = std::make_shared<JobExecutionTarget>(method::Method(), sample::SampleList(), true);
    auto user = std::make_shared<JobUserContext>(0, "", 0);
    EXPECT_EQ(await(rig.proxy->createJob(7, target, nullptr)).status, eJobServiceStatusNotFound);
    EXPECT_EQ(await(rig.proxy->createJob(7, nullptr, user)).status, eJobServiceStatusNotFound);
    auto noQueue = std::make_shared<JobUserContext>(3, "", 0);
    EXPECT_EQ(await(rig.proxy->createJob(7, target, noQueue)).status, eJobServiceStatusNotFound);
    EXPECT_EQ(await(rig.proxy->createJob(42, target, user)).status, eJobServiceStatusFailed);
    EXPECT_NE(log.text().find("JobService: job creation failed (job type 42)."), std::string::npos);
    // A starter that gave up withdrew its context: no job is made for it.
    auto withdrawn = std::make_shared<JobUserContext>(0, "", 0);
    ASSERT_TRUE(withdrawn->withdraw());
    EXPECT_EQ(await(rig.proxy->createJob(7, target, withdrawn)).status, eJobServiceStatusNotDone);
    EXPECT_TRUE(await(rig.proxy->getJobs(0)).jobIds.empty());
}

TEST(JobService, TheLimitCountsListedJobsForCountedTargetsOnly)
{
    ServiceRig rig;
    rig.start();
    EXPECT_EQ(await(rig.proxy->setMaxJobs(2)), eJobServiceStatusOk);
    rig.createOk(0);
    rig.createOk(1);
    EXPECT_EQ(rig.create(ServiceRig::kScripted, 2, true).status, eJobServiceStatusJobLimitReached);
    EXPECT_EQ(rig.create(ServiceRig::kScripted, 2, false).status, eJobServiceStatusOk);
    EXPECT_EQ(await(rig.proxy->setMaxJobs(0)), eJobServiceStatusOk);
    EXPECT_EQ(rig.create(ServiceRig::kScripted, 2, true).status, eJobServiceStatusOk);
}

TEST(JobService, AQueueRunsOneJobAtATimeAndQueuesRunTogether)
{
    ServiceRig rig;
    rig.start();
    const auto observer = std::make_shared<RecordingObserver>();
    const std::uint64_t a = rig.createOk(0), b = rig.createOk(0), c = rig.createOk(1);
    EXPECT_TRUE(rig.reaches(a, eJobStateStarted));
    EXPECT_TRUE(rig.reaches(c, eJobStateStarted)); // another queue: at the same time
    EXPECT_EQ(rig.state(b), eJobStateQueued);
    EXPECT_EQ(await(rig.proxy->getJobs(0)).jobIds, (std::vector<std::uint64_t>{a, b}));
    EXPECT_EQ(await(rig.proxy->registerJobStateObserver(observer, b)), eJobServiceStatusOk);
    EXPECT_EQ(await(rig.proxy->registerJobStateObserver(observer, b)), eJobServiceStatusOk); // once

    EXPECT_EQ(await(rig.proxy->terminateJob(a)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.reaches(b, eJobStateStarted));
    EXPECT_EQ(await(rig.proxy->terminateJob(b)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.reaches(b, eJobStateRemoved));
    EXPECT_EQ(observer->states(),
              (std::vector<EJobState>{eJobStateQueued, eJobStateStartPending, eJobStateStarted,
                                      eJobStateTerminatePending, eJobStateTerminated, eJobStateRemoved}));
    EXPECT_EQ(rig.plugin.states(a),
              (std::vector<EJobState>{eJobStateQueued, eJobStateStartPending, eJobStateStarted,
                                      eJobStateTerminatePending, eJobStateTerminated, eJobStateRemoved}));
    EXPECT_EQ(await(rig.proxy->getJobState(a)).status, eJobServiceStatusNotDone);
    EXPECT_EQ(await(rig.proxy->terminateJob(a)), eJobServiceStatusNotFound);
}

TEST(JobService, AQueuedJobTerminatedIsRemovedWithoutRunning)
{
    ServiceRig rig;
    rig.start();
    const std::uint64_t running = rig.createOk(0), queued = rig.createOk(0);
    EXPECT_EQ(await(rig.proxy->terminateJob(queued)), eJobServiceStatusOk);
    EXPECT_EQ(rig.plugin.states(queued),
              (std::vector<EJobState>{eJobStateQueued, eJobStateTerminated, eJobStateRemoved}));
    EXPECT_EQ(await(rig.proxy->getJobs(0)).jobIds, std::vector<std::uint64_t>{running});
    EXPECT_FALSE(rig.job(queued)->ran());
}

TEST(JobService, ContinueBlockedIsRefusedYetReachesTheJob)
{
    ServiceRig rig;
    rig.start();
    AppLog log;
    const std::uint64_t id = rig.createOk();
    EXPECT_TRUE(rig.reaches(id, eJobStateStarted));
    EXPECT_EQ(await(rig.proxy->continueBlockedJob(id)), eJobServiceStatusNotDone);
    EXPECT_EQ(await(rig.proxy->interruptJobQueue(0)), eJobServiceStatusNotDone); // refused in Started
    EXPECT_TRUE(eventually([&] { return rig.job(id)->signals().size() == 2; }));
    EXPECT_EQ(rig.job(id)->signals(),
              (std::vector<EJobSignal>{eJobSignalContinueBlocked, eJobSignalInterrupt}));
    EXPECT_NE(log.text().find("JobService::processJobSignal(): job1: ERROR FROM STATE MACHINE! job1: "
                              "eJobSignalContinueBlocked => eJobStateStarted -> eJobStateStarted."),
              std::string::npos)
        << log.text();
    EXPECT_EQ(await(rig.proxy->interruptJobQueue(1)), eJobServiceStatusNotFound); // empty
}

TEST(JobService, SuspendAndResumeGoThroughTheJob)
{
    ServiceRig rig;
    rig.script = [](ScriptedJob& job) {
        job.signalStarted();
        for (;;) {
            const EJobSignal signal = job.takeSignal();
            if (signal == eJobSignalSuspend)
                job.signalSuspended();
            else if (signal == eJobSignalResume)
                job.signalResumed();
            else if (signal == eJobSignalTerminate)
                break;
        }
        job.signalTerminated();
    };
    rig.start();
    const std::uint64_t id = rig.createOk();
    EXPECT_TRUE(rig.reaches(id, eJobStateStarted));
    EXPECT_EQ(await(rig.proxy->suspendJobs()), eJobServiceStatusOk);
    EXPECT_TRUE(rig.reaches(id, eJobStateSuspended));
    EXPECT_EQ(await(rig.proxy->suspendJob(id)), eJobServiceStatusNotDone);
    EXPECT_EQ(await(rig.proxy->resumeJob(id)), eJobServiceStatusOk);
    EXPECT_TRUE(eventually([&] { return rig.state(id) == eJobStateStarted; }));
}

TEST(JobService, TheEditingFlagHoldsATerminatedFrontJob)
{
    ServiceRig rig;
    rig.start();
    const std::uint64_t front = rig.createOk(0), next = rig.createOk(0);
    EXPECT_TRUE(rig.reaches(front, eJobStateStarted));
    EXPECT_EQ(await(rig.proxy->beginEditJobQueueEntry(0, front)), eJobServiceStatusOk);
    EXPECT_EQ(await(rig.proxy->terminateJob(front)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.reaches(front, eJobStateTerminated));
    EXPECT_EQ(rig.state(front), eJobStateTerminated);
    EXPECT_EQ(rig.state(next), eJobStateQueued);
    EXPECT_EQ(await(rig.proxy->endEditJobQueueEntry(0, front)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.reaches(front, eJobStateRemoved));
    EXPECT_TRUE(rig.reaches(next, eJobStateStarted));
}

TEST(JobService, BulkTerminateAnswersOkEvenWhenATerminateIsRefused)
{
    ServiceRig rig;
    rig.start();
    const std::uint64_t a = rig.createOk(0);
    EXPECT_TRUE(rig.reaches(a, eJobStateStarted));
    EXPECT_EQ(await(rig.proxy->beginEditJobQueueEntry(0, a)), eJobServiceStatusOk);
    EXPECT_EQ(await(rig.proxy->terminateJob(a)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.reaches(a, eJobStateTerminated)); // held: a second Terminate is refused
    EXPECT_EQ(await(rig.proxy->terminateJobs()), eJobServiceStatusOk);
    EXPECT_EQ(await(rig.proxy->terminateJobsByQueueId(0)), eJobServiceStatusOk);
    EXPECT_EQ(await(rig.proxy->terminateJobsByQueueId(3)), eJobServiceStatusNotFound);
    EXPECT_EQ(await(rig.proxy->endEditJobQueueEntry(0, a)), eJobServiceStatusOk);
}

TEST(JobService, QueuedJobsMoveAndTheRunningOneStays)
{
    ServiceRig rig;
    rig.start();
    const std::uint64_t a = rig.createOk(), b = rig.createOk(), c = rig.createOk(), d = rig.createOk();
    EXPECT_TRUE(rig.reaches(a, eJobStateStarted));
    struct Case
    {
        std::function<core::future<EJobServiceStatus>()> move;
        EJobServiceStatus status;
        std::vector<std::uint64_t> order;
    };
    const Case cases[] = {
        {[&] { return rig.proxy->moveJobInQueue(0, d, 1); }, eJobServiceStatusOk, {a, d, b, c}},
        {[&] { return rig.proxy->moveJobInQueue(0, d, 9); }, eJobServiceStatusOk, {a, b, c, d}},
        {[&] { return rig.proxy->moveJobInQueue(0, d, 0); }, eJobServiceStatusNotDone, {a, b, c, d}},
        {[&] { return rig.proxy->moveJobInQueue(0, a, 3); }, eJobServiceStatusOk, {a, b, c, d}},
        {[&] { return rig.proxy->moveJobInQueueRelatedToJob(0, c, b); }, eJobServiceStatusOk, {a, c, b, d}},
        {[&] { return rig.proxy->moveJobInQueueRelatedToJob(0, c, a); }, eJobServiceStatusOk, {a, c, b, d}},
        {[&] { return rig.proxy->moveJobInQueueRelatedToJob(0, c, 99); }, eJobServiceStatusOk, {a, b, d, c}},
        {[&] { return rig.proxy->moveJob(b, -1); }, eJobServiceStatusOk, {a, d, c, b}},
        {[&] { return rig.proxy->moveJobInQueue(3, b, 1); }, eJobServiceStatusNotDone, {a, d, c, b}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(await(cases[i].move()), cases[i].status);
        EXPECT_EQ(await(rig.proxy->getJobs(0)).jobIds, cases[i].order);
    }
    const auto moves = rig.plugin.moves();
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[0], std::make_pair(d, b));                // d now before b
    EXPECT_EQ(moves[1], std::make_pair(d, std::uint64_t(0))); // d now last
}

TEST(JobService, UndeliverableMessagesComeBackAsErrorReplies)
{
    // The futures outlive the rig: the job thread still sets them while the
    // test ends.
    core::future<JobMessage> bounced, replied;
    core::future<JobMessage> keepBounced = bounced, keepReplied = replied;
    ServiceRig rig;
    rig.script = [&](ScriptedJob& job) {
        job.signalStarted();
        JobMessage message;
        job.sendJobMessage(99, 500, nullptr); // nobody has id 99
        if (job.receiveJobMessage(message, true, kWait))
            bounced.set(message);
        if (job.receiveJobMessage(message, true, kWait)) { // from a client
            job.replyJobMessage(message, 501, nullptr);
            if (job.receiveJobMessage(message, true, kWait))
                replied.set(message);
        }
        while (job.takeSignal() != eJobSignalTerminate) {
        }
    };
    rig.start();
    const std::uint64_t id = rig.createOk();
    const JobMessage back = await(keepBounced);
    EXPECT_EQ(back.getMessageId(), JobMessage::kErrorReply);
    EXPECT_EQ(back.getSender(), 99u);
    EXPECT_EQ(back.getReceiver(), id);
    EXPECT_EQ(await(rig.proxy->sendJobMessage(id, 8114, nullptr)), eJobServiceStatusOk);
    const JobMessage reply = await(keepReplied);
    EXPECT_EQ(reply.getMessageId(), JobMessage::kErrorReply);
    EXPECT_EQ(reply.getSender(), 0u);
    EXPECT_EQ(await(rig.proxy->sendJobMessage(77, 8114, nullptr)), eJobServiceStatusNotFound);
}

TEST(JobService, AFullMessageQueueRefusesAndLogs)
{
    // The futures outlive the rig: the job thread still reads them while the
    // test ends.
    core::future<bool> release;
    core::future<bool> keepRelease = release;
    ServiceRig rig;
    rig.script = [&](ScriptedJob& job) {
        job.signalStarted();
        bool go = false;
        release.get(go, kWait);
        JobMessage message;
        int taken = 0;
        while (job.receiveJobMessage(message, false, 0))
            ++taken;
        EXPECT_EQ(taken, AbstractJob::kQueueCapacity);
        while (job.takeSignal() != eJobSignalTerminate) {
        }
    };
    rig.start();
    AppLog log;
    const std::uint64_t id = rig.createOk();
    for (int i = 0; i < AbstractJob::kQueueCapacity; ++i)
        EXPECT_EQ(await(rig.proxy->sendJobMessage(id, 8114, nullptr)), eJobServiceStatusOk);
    EXPECT_EQ(await(rig.proxy->sendJobMessage(id, 8115, nullptr)), eJobServiceStatusFailed);
    EXPECT_NE(log.text().find("message 8115 refused, the job's message queue is full!"), std::string::npos);
    keepRelease.set(true);
}

TEST(JobService, TheJobsOwnReportsWaitForRoom)
{
    core::future<bool> go, reported, release;
    core::future<bool> keepGo = go, keepReported = reported, keepRelease = release;
    ServiceRig rig;
    rig.script = [&](ScriptedJob& job) {
        job.signalStarted();
        bool ignored = false;
        go.get(ignored, kWait);
        for (int i = 0; i < 2 * AbstractJob::kQueueCapacity; ++i)
            job.signalJobService(eJobSignalStarted, false);
        reported.set(true);
        while (job.takeSignal() != eJobSignalTerminate) {
        }
    };
    // Holds the service's thread at its registration.
    class BlockingObserver : public IJobStateObserver
    {
    public:
        explicit BlockingObserver(const core::future<bool>& release) : m_release(release) {}
        void onJobStateChanged(EJobState) override
        {
            bool ignored = false;
            if (!m_held.exchange(true))
                m_release.get(ignored, kWait);
        }

    private:
        core::future<bool> m_release;
        std::atomic<bool> m_held{false};
    };
    const auto observer = std::make_shared<BlockingObserver>(release);
    AppLog log;
    rig.start();
    const std::uint64_t id = rig.createOk();
    EXPECT_TRUE(rig.reaches(id, eJobStateStarted));
    const auto registered = rig.proxy->registerJobStateObserver(observer, id);
    keepGo.set(true);
    auto* out =
        static_cast<core::reset_future_rep<EJobSignal>*>(rig.job(id)->getJobFutures().signalsOut->rep());
    EXPECT_TRUE(eventually([&] { return out->countIf([](EJobSignal) { return true; }) == 10; }));
    EXPECT_FALSE(keepReported.isReady()); // the eleventh report waits
    keepRelease.set(true);
    EXPECT_EQ(await(registered), eJobServiceStatusOk);
    EXPECT_TRUE(await(keepReported));
    EXPECT_EQ(await(rig.proxy->terminateJob(id)), eJobServiceStatusOk);
    EXPECT_TRUE(rig.reaches(id, eJobStateRemoved));
    EXPECT_EQ(log.text().find("not queued"), std::string::npos) << log.text();
}

TEST(JobService, WaitingForStates)
{
    ServiceRig rig;
    rig.start();
    const std::uint64_t id = rig.createOk();
    EXPECT_TRUE(rig.reaches(id, eJobStateStarted));
    const auto now = await(rig.proxy->syncWithJobState(id, eJobStateStarted));
    EXPECT_EQ(now.status, eJobServiceStatusOk);
    EXPECT_EQ(await(now.jobStateReached, 0), eJobStateStarted);
    const auto suspended = await(rig.proxy->syncWithJobState(id, eJobStateSuspended));
    EXPECT_FALSE(suspended.jobStateReached.isReady());
    EXPECT_EQ(await(rig.proxy->syncWithJobState(99, eJobStateStarted)).status, eJobServiceStatusNotFound);

    // A queue completes only in the awaited state, also when it holds jobs.
    const auto queueNow = await(rig.proxy->syncWithQueueState(0, eJobQueueStateRunning));
    EXPECT_EQ(await(queueNow.queueStateReached, 0), eJobQueueStateRunning);
    const auto pending = await(rig.proxy->syncWithQueueState(0, eJobQueueStateSuspended));
    EXPECT_EQ(pending.status, eJobServiceStatusOk);
    EXPECT_FALSE(pending.queueStateReached.isReady());
    EXPECT_EQ(await(rig.proxy->suspendQueue(0)), eJobServiceStatusOk);
    EXPECT_FALSE(pending.queueStateReached.isReady()); // suspend pending, not yet suspended
    EXPECT_EQ(await(rig.proxy->syncWithQueueState(5, eJobQueueStateRunning)).status, eJobServiceStatusFailed);

    // Termination completes a job-state waiter with Terminated.
    EXPECT_EQ(await(rig.proxy->terminateJob(id)), eJobServiceStatusOk);
    EXPECT_EQ(await(suspended.jobStateReached), eJobStateTerminated);
    // The queue's front job left: the advancing pass suspends it.
    EXPECT_EQ(await(pending.queueStateReached), eJobQueueStateSuspended);
}

TEST(JobService, AStoppedSchedulerAnswersAtOnce)
{
    ServiceRig rig;
    rig.start();
    rig.shutdown();
    rig.scheduler.stop();
    EXPECT_EQ(await(rig.proxy->terminateJob(1), 0), eJobServiceStatusNotRunning);
    EXPECT_EQ(await(rig.proxy->createJob(7, nullptr, nullptr), 0).status, eJobServiceStatusNotRunning);
    EXPECT_EQ(await(rig.proxy->getJobs(0), 0).status, eJobServiceStatusNotRunning);
    EXPECT_FALSE(await(rig.proxy->setPriority(1, 20), 0));
    EXPECT_FALSE(await(rig.proxy->systemStarted(), 0));
    long done = 1;
    EXPECT_TRUE(rig.internal->processPendingJobSignal(1).get(done, 0));
}

TEST(JobService, OperationsOutsideTheRunningStateAnswerNotRunning)
{
    ServiceRig rig;
    EXPECT_EQ(await(rig.proxy->terminateJob(1)), eJobServiceStatusNotRunning);
    EXPECT_EQ(await(rig.proxy->suspendJobs()), eJobServiceStatusNotRunning);
    EXPECT_EQ(await(rig.proxy->sendJobMessage(1, 1, nullptr)), eJobServiceStatusNotRunning);
    EXPECT_EQ(await(rig.proxy->interruptAllJobQueues()), eJobServiceStatusNotRunning);
    // These need no running service.
    EXPECT_EQ(await(rig.proxy->getJobs(2)).status, eJobServiceStatusOk);
    EXPECT_EQ(await(rig.proxy->getJobs(3)).status, eJobServiceStatusNotDone);
    EXPECT_EQ(await(rig.proxy->getJobQueueState(1)).queueState, eJobQueueStateRunning);
    EXPECT_EQ(await(rig.proxy->suspendQueue(9)), eJobServiceStatusFailed);
    EXPECT_EQ(await(rig.proxy->registerJobFactory(nullptr)), eJobServiceStatusNotDone);
}

TEST(JobService, AJobThatNeverReportsTerminatedStillLeavesItsQueue)
{
    ServiceRig rig;
    rig.script = [](ScriptedJob& job) { job.signalStarted(); }; // returns without the last report
    rig.start();
    const std::uint64_t first = rig.createOk(0), second = rig.createOk(0);
    EXPECT_TRUE(rig.reaches(first, eJobStateRemoved));
    EXPECT_TRUE(rig.reaches(second, eJobStateRemoved));
    EXPECT_TRUE(rig.job(second)->ran());
}

namespace {

// Writes what it is told and its end into a record that outlives it.
class TracedObserver : public IJobStateObserver
{
public:
    explicit TracedObserver(std::shared_ptr<testsupport::CallRecord> trace) : m_trace(std::move(trace)) {}
    ~TracedObserver() override { m_trace->add("gone"); }
    void onJobStateChanged(EJobState state) override { m_trace->add(jobStateName(state)); }

private:
    const std::shared_ptr<testsupport::CallRecord> m_trace;
};

// How the owner's deregistration is answered while its job is being ended.
enum class DeregistrationAnswer
{
    ByTheShutdownUnderWay, // not running: the shutdown terminates the job, whose report is still due
    ByTheStoppedScheduler, // refused at once, a notification of the job held between its copy and its call
    AfterTheHeldCall,      // run once the notification held between its copy and its call has been made
};

struct ObserverEndRow
{
    const char* name;
    DeregistrationAnswer answer;
};

void PrintTo(const ObserverEndRow& row, std::ostream* os)
{
    *os << row.name;
}

class ObserverEnds : public ::testing::TestWithParam<ObserverEndRow>
{
};

} // namespace

// The owner lets its observer go as soon as its deregistration returned,
// whatever the answer; each call the service makes to it reaches it alive
// (AddressSanitizer reports a call that reads it freed), and it goes once the
// service holds it no more.
TEST_P(ObserverEnds, NoCallReachesAnObserverItsOwnerLetGo)
{
    const DeregistrationAnswer answer = GetParam().answer;
    const auto trace = std::make_shared<testsupport::CallRecord>();
    {
        core::future<bool> report, held, release;
        core::future<bool> keepReport = report, keepHeld = held, keepRelease = release;
        std::atomic<std::uint64_t> holdFor{0}; // the job whose TerminatePending is held
        ServiceRig rig;
        // The job's Terminated report waits for the row.
        rig.script = [report](ScriptedJob& job) {
            job.signalStarted();
            while (job.takeSignal() != eJobSignalTerminate) {
            }
            bool ignored = false;
            report.get(ignored, kWait);
            job.signalTerminated();
        };
        rig.service.setNotifyHookForTesting([&holdFor, held, release](std::uint64_t jobId, EJobState state) {
            if (jobId != holdFor.load() || state != eJobStateTerminatePending)
                return;
            held.set(true);
            bool ignored = false;
            release.get(ignored, kWait);
        });
        rig.start();
        const std::uint64_t id = rig.createOk();
        ASSERT_TRUE(rig.reaches(id, eJobStateStarted));
        job::JobStateObserverPtr owned = std::make_shared<TracedObserver>(trace);
        ASSERT_EQ(await(rig.proxy->registerJobStateObserver(owned, id)), eJobServiceStatusOk);

        core::future<bool> shutdownStep;
        std::thread stopping;
        EJobServiceStatus status{};
        switch (answer) {
        case DeregistrationAnswer::ByTheShutdownUnderWay:
            // Posted after the shutdown step, it runs once the job is terminating.
            shutdownStep = rig.proxy->systemShutdownInProgress();
            status = await(rig.proxy->deregisterJobStateObserver(owned, id));
            EXPECT_EQ(status, eJobServiceStatusNotRunning);
            break;
        case DeregistrationAnswer::ByTheStoppedScheduler:
            holdFor = id;
            rig.proxy->terminateJob(id);
            ASSERT_TRUE(await(keepHeld));
            stopping = std::thread([&rig] { rig.scheduler.stop(); });
            EXPECT_TRUE(eventually([&rig] { return rig.scheduler.isStopped(); }));
            status = await(rig.proxy->deregisterJobStateObserver(owned, id), 0);
            EXPECT_EQ(status, eJobServiceStatusNotRunning);
            break;
        case DeregistrationAnswer::AfterTheHeldCall: {
            holdFor = id;
            rig.proxy->terminateJob(id);
            ASSERT_TRUE(await(keepHeld));
            const auto deregistered = rig.proxy->deregisterJobStateObserver(owned, id);
            EXPECT_FALSE(deregistered.isReady()) << "answered while a call to the observer was under way";
            keepRelease.set(true);
            status = await(deregistered);
            EXPECT_EQ(status, eJobServiceStatusOk);
            trace->add("answered");
            break;
        }
        }
        owned.reset();
        keepRelease.set(true);
        keepReport.set(true);
        if (answer == DeregistrationAnswer::AfterTheHeldCall) {
            // The job's last states, told after the answer.
            EXPECT_TRUE(rig.reaches(id, eJobStateRemoved));
        }
        if (stopping.joinable())
            stopping.join();
        if (answer == DeregistrationAnswer::ByTheShutdownUnderWay) {
            EXPECT_TRUE(await(shutdownStep));
            EXPECT_TRUE(await(rig.proxy->systemShutdown()));
        }
    }
    const std::vector<std::string> lines = trace->calls();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "gone");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "gone"), 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "eJobStateTerminatePending"), lines.end())
        << "the held call never came";
    if (answer == DeregistrationAnswer::ByTheShutdownUnderWay) {
        // Still registered: the end it was told last.
        EXPECT_EQ(lines[lines.size() - 2], "eJobStateRemoved");
    }
    if (answer == DeregistrationAnswer::AfterTheHeldCall) {
        // Confirmed: told nothing after the answer. It goes with the last
        // share, its owner's or the answered request's, whichever goes last.
        const auto answered = std::find(lines.begin(), lines.end(), "answered");
        ASSERT_NE(answered, lines.end());
        EXPECT_EQ(std::vector<std::string>(answered + 1, lines.end()), std::vector<std::string>{"gone"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    JobService, ObserverEnds,
    ::testing::Values(
        ObserverEndRow{"answered_by_the_shutdown_under_way", DeregistrationAnswer::ByTheShutdownUnderWay},
        ObserverEndRow{"answered_by_the_stopped_scheduler", DeregistrationAnswer::ByTheStoppedScheduler},
        ObserverEndRow{"answered_after_the_held_call", DeregistrationAnswer::AfterTheHeldCall}),
    [](const ::testing::TestParamInfo<ObserverEndRow>& info) { return std::string(info.param.name); });

// The remote service's observer: once detach() has returned no notice is
// under way, so its owner may go at once. A notice held in its call keeps
// detach() from returning until the notice has ended (the owner's thread is
// seen waiting), and a detached observer tells nothing more.
TEST(JobStateObserver, DetachReturnsOnceTheNoticeUnderWayHasEnded)
{
    testsupport::CallRecord trace;
    std::promise<void> noticeBegun;
    std::atomic<pid_t> detaching{0};
    std::atomic<bool> detached{false};
    JobStateObserver observer([&](std::uint32_t handle, std::int32_t methodState) {
        trace.add("notice " + std::to_string(handle) + ":" + std::to_string(methodState));
        if (methodState != JobStateObserver::kMethodRunning)
            return;
        noticeBegun.set_value();
        EXPECT_TRUE(eventually(
            [&] { return detached.load() || (detaching != 0 && testsupport::threadSleeps(detaching)); }));
        trace.add("notice ends");
    });
    observer.bind(7, 70);
    std::thread job([&observer] { observer.onJobStateChanged(eJobStateStarted); });
    noticeBegun.get_future().wait();
    std::thread owner([&] {
        detaching = testsupport::currentThreadId();
        observer.detach();
        trace.add("detached");
        detached = true;
    });
    job.join();
    owner.join();
    observer.onJobStateChanged(eJobStateRemoved);
    EXPECT_EQ(trace.calls(), (std::vector<std::string>{"notice 70:2", "notice ends", "detached"}));
}
