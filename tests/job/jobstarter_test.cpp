// The job starter that the screens use.
#include "support/job_rig.h"
#include "support/scheduler_hold.h"

#include "context/shared/ContextBase.h"
#include "core/future_waiter.h"
#include "job/AbstractJob.h"
#include "job/JobStarter.h"
#include "job/OmsJobUserContext.h"
#include "methods/helper/MethodHelper.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>

using namespace jobtest;
using namespace job;
using namespace job::component;

namespace {

// Keeps the user context of every new job.
class UserContextCapture : public RecordingPlugin
{
public:
    bool prepareJob(AbstractJob& job) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        contexts.push_back(job.getUserContextShared());
        return true;
    }
    std::vector<std::shared_ptr<JobUserContext>> contexts;

private:
    std::mutex m_mutex;
};

} // namespace

TEST(JobStarter, StartsAJobInQueueZeroWithTheScreenAndTheCallersMetadata)
{
    UserContextCapture capture; // outlives the service's shutdown
    ServiceRig rig;
    rig.service.attachPlugin(&capture);
    rig.start();
    AlwaysLog log;
    auto screen = std::make_unique<context::ContextBase>();
    coreex::MetaData metadata;
    metadata.setValue("analysis.type", "9");
    metadata.setValue("method.title", "Iron");
    const std::uint64_t first = JobStarter(rig.proxy).start(method::Method(), 3, metadata, 2, screen.get());
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(JobStarter(rig.proxy).start(method::Method(), 3, metadata, 1, nullptr), 2u);
    std::string type;
    EXPECT_TRUE(metadata.getValue("analysis.type", type));
    EXPECT_EQ(type, "3");
    EXPECT_NE(log.text().find("AnalysisSetup:: job [1] created"), std::string::npos);

    ASSERT_EQ(capture.contexts.size(), 2u);
    auto* user = dynamic_cast<OmsJobUserContext*>(capture.contexts[0].get());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->getQueueId(), 0u);
    EXPECT_EQ(user->getStartedBy(), "");
    EXPECT_EQ(user->getRackMode(), 2u);
    EXPECT_TRUE(user->getMetaData().empty());
    EXPECT_EQ(user->getOmsMetaData(), metadata);
    EXPECT_FALSE(user->getFlag());
    EXPECT_EQ(user->getContext(), screen.get());
    screen.reset();
    EXPECT_EQ(user->getContext(), nullptr); // the screen is gone
}

TEST(JobStarter, ARefusedOrUnansweredStartGivesZero)
{
    ServiceRig rig;
    rig.start();
    AlwaysLog log;
    coreex::MetaData metadata;
    rig.plugin.reject = true;
    EXPECT_EQ(JobStarter(rig.proxy).start(method::Method(), 5, metadata, 2, nullptr), 0u);
    std::string type;
    EXPECT_TRUE(metadata.getValue("analysis.type", type));
    EXPECT_EQ(type, "5");

    rig.shutdown();
    rig.scheduler.stop(); // a stopped service answers at once
    EXPECT_EQ(JobStarter(rig.proxy).start(method::Method(), 5, metadata, 2, nullptr), 0u);
    EXPECT_NE(log.text().find("JobStarter:: job creation failed 6"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("JobStarter:: job creation failed 4"), std::string::npos) << log.text();
}

namespace {

// Holds each job it is to prepare (the request taken, its answer not given)
// until released.
class HoldingPlugin : public RecordingPlugin
{
public:
    bool prepareJob(AbstractJob& job) override
    {
        m_entered.set_value();
        m_release.wait();
        return RecordingPlugin::prepareJob(job);
    }
    void awaitEntered() const
    {
        EXPECT_EQ(m_enteredFuture.wait_for(std::chrono::milliseconds(kWait)), std::future_status::ready);
    }
    void release()
    {
        if (!m_released.exchange(true))
            m_go.set_value();
    }

private:
    std::atomic<bool> m_released{false};
    std::promise<void> m_entered;
    std::shared_future<void> m_enteredFuture = m_entered.get_future().share();
    std::promise<void> m_go;
    std::shared_future<void> m_release = m_go.get_future().share();
};

} // namespace

// A request is judged by the service's answer, however late; only a service
// that has not taken it once the bound has passed fails it, and the request
// withdrawn then makes no job. One the service has taken waits for its answer.
TEST(JobStarter, ARequestWaitsForTheAnswerUntilTheServiceCountsAsDead)
{
    using State = JobStarter::Pending::State;
    struct Case
    {
        const char* name;
        bool heldBeforeTaken; // the service's queue held, else its preparation of the job
        std::uint64_t step;
        State afterStep;
        std::uint32_t dueAfterStep; // the time to the next look
        State end;
    };
    constexpr std::uint32_t kNoBound = JobStarter::Pending::kNoBound;
    const Case cases[] = {
        {"answered late", true, JobStarter::kServiceDeadMs - 1, State::waiting, 1, State::created},
        {"never taken", true, JobStarter::kServiceDeadMs, State::unanswered, kNoBound, State::unanswered},
        {"taken, answered past the bound", false, 10 * JobStarter::kServiceDeadMs, State::waiting, kNoBound,
         State::created},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldingPlugin holding; // outlives the service's shutdown
        ServiceRig rig;
        struct Unhold
        {
            HoldingPlugin& plugin;
            ~Unhold() { plugin.release(); }
        } unhold{holding}; // before the rig's shutdown
        if (!c.heldBeforeTaken)
            rig.service.attachPlugin(&holding);
        // The job runs until it is terminated: the case looks at it while it
        // is certainly there (an empty method's job would end at once).
        rig.factory->registerCreator(
            0, [](std::uint64_t id) { return std::make_shared<ScriptedJob>(id, 0, runUntilTerminate); });
        rig.start();
        SteppedStartClock clock;
        std::optional<testsupport::SchedulerHold> queue;
        if (c.heldBeforeTaken) {
            queue.emplace(rig.scheduler);
            ASSERT_TRUE(queue->posted());
        }
        coreex::MetaData metadata;
        JobStarter::Pending pending =
            JobStarter(rig.proxy).request(method::Method(), 3, metadata, 2, nullptr);
        if (!c.heldBeforeTaken)
            holding.awaitEntered();
        std::uint64_t jobId = 99;
        EXPECT_EQ(pending.poll(jobId), State::waiting);
        EXPECT_EQ(jobId, 0u);
        EXPECT_EQ(pending.pollDueInMs(), JobStarter::kServiceDeadMs);
        clock.step(c.step);
        EXPECT_EQ(pending.poll(jobId), c.afterStep);
        EXPECT_EQ(pending.pollDueInMs(), c.dueAfterStep);

        if (queue)
            queue->release();
        else
            holding.release();
        ASSERT_TRUE(eventually([&] { return pending.answer().isReady(); }, kWait));
        EXPECT_EQ(pending.poll(jobId), c.end);
        EXPECT_EQ(jobId != 0, c.end == State::created);
        if (c.end == State::created) {
            EXPECT_EQ(await(rig.proxy->terminateJob(jobId)), eJobServiceStatusOk);
        } else {
            JobServiceProxy::ScreateJob answer;
            ASSERT_TRUE(pending.answer().get(answer, 0));
            EXPECT_EQ(answer.status, job::component::eJobServiceStatusNotDone) << "withdrawn: no job";
            EXPECT_TRUE(await(rig.proxy->getJobs(0)).jobIds.empty());
        }
    }
}

// Once created, a request follows its job: its waiter wakes when the job
// ends, and the request answers ended, also for a job gone before its end
// was asked.
TEST(JobStarter, ACreatedRequestFollowsItsJobToItsEnd)
{
    using State = JobStarter::Pending::State;
    for (const bool endsAtOnce : {false, true}) {
        SCOPED_TRACE(endsAtOnce ? "gone before its end was asked" : "terminated while followed");
        ServiceRig rig;
        rig.factory->registerCreator(0, [endsAtOnce](std::uint64_t id) {
            return std::make_shared<ScriptedJob>(id, 0, [endsAtOnce](ScriptedJob& job) {
                if (endsAtOnce) {
                    job.signalStarted();
                    job.signalTerminated();
                } else {
                    runUntilTerminate(job);
                }
            });
        });
        rig.start();
        core::future_waiter waiter;
        coreex::MetaData metadata;
        JobStarter::Pending pending =
            JobStarter(rig.proxy).request(method::Method(), 3, metadata, 2, nullptr);
        pending.watch(&waiter);
        ASSERT_TRUE(waiter.wait(kWait)); // answered
        std::optional<testsupport::SchedulerHold> queue;
        if (endsAtOnce) {
            ASSERT_TRUE(eventually([&] { return await(rig.proxy->getJobs(0)).jobIds.empty(); }, kWait));
            // The service answers the ask for the end only after the look.
            queue.emplace(rig.scheduler);
            ASSERT_TRUE(queue->posted());
        }
        std::uint64_t jobId = 0;
        EXPECT_EQ(pending.poll(jobId), State::created);
        EXPECT_EQ(jobId, 1u);
        EXPECT_EQ(pending.pollDueInMs(), JobStarter::Pending::kNoBound);
        if (queue)
            queue->release();
        if (!endsAtOnce) {
            ASSERT_TRUE(waiter.wait(kWait)); // the wait for the end taken
            EXPECT_EQ(pending.poll(jobId), State::created) << "the job runs";
            EXPECT_EQ(await(rig.proxy->terminateJob(jobId)), eJobServiceStatusOk);
        }
        State state = State::created;
        while (state == State::created && waiter.wait(kWait))
            state = pending.poll(jobId);
        EXPECT_EQ(state, State::ended);
        EXPECT_EQ(jobId, 1u);
    }
}

TEST(JobStarter, AWithdrawnUserContextIsNotClaimedAndAClaimedOneNotWithdrawn)
{
    JobUserContext withdrawn(0, "", 1), claimed(0, "", 1);
    EXPECT_TRUE(withdrawn.withdraw());
    EXPECT_FALSE(withdrawn.claim());
    EXPECT_TRUE(withdrawn.isWithdrawn());
    EXPECT_TRUE(claimed.claim());
    EXPECT_FALSE(claimed.withdraw());
    EXPECT_FALSE(claimed.isWithdrawn());
}

TEST(MethodHelper, GeneratedSampleIdsCarryTheDateAndThreeRandomNumbers)
{
    const std::string first = MethodHelper::generateSampleId();
    const std::string second = MethodHelper::generateSampleId();
    ASSERT_EQ(first.rfind("SampleID", 0), 0u) << first;
    EXPECT_EQ(first.find_first_not_of("0123456789", 8), std::string::npos) << first;
    EXPECT_GE(first.size(), 8u + 8u) << first; // eight numbers
    EXPECT_NE(first, second);
}
