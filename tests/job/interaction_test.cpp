// The interaction service with a test presenter, through its proxies.
#include "support/job_rig.h"

#include "core/mfcall_scheduler.h"
#include "job/interaction/IInteractionServicePlugin.h"
#include "job/interaction/InteractionService.h"
#include "job/interaction/InteractionServiceProxy.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace interaction;
using namespace interaction::component;

using jobtest::await;

namespace {

class Presenter : public IInteractionServicePlugin
{
public:
    void serviceStarted() override { record("started"); }
    void serviceStopping() override { record("stopping"); }
    bool showInteraction(const std::shared_ptr<AbstractInteraction>& interaction) override
    {
        record("show " + std::to_string(interaction->getId()));
        return accept;
    }
    std::int32_t hideInteraction(const std::shared_ptr<AbstractInteraction>& interaction) override
    {
        record("hide " + std::to_string(interaction->getId()));
        return 0;
    }
    void hideAllInteractions() override { record("hide all"); }

    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_calls, {});
    }
    std::atomic<bool> accept{true};

private:
    void record(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

struct InteractionRig
{
    InteractionRig()
    {
        service.attachPlugin(&presenter);
        scheduler.start();
        EXPECT_TRUE(await(proxy.systemStartInProgress()));
    }
    ~InteractionRig() { scheduler.stop(); }

    std::shared_ptr<AbstractInteraction> make() { return std::make_shared<LocalInteraction>(0); }
    std::int32_t code(const core::future<InteractionResult>& answer) { return await(answer).getCode(); }

    Presenter presenter;
    InteractionService service;
    core::mfcall_scheduler scheduler{"InteractionService_Scheduler"};
    InteractionServiceProxy proxy{&scheduler, &service};
    InteractionServiceInternalProxy internal{&scheduler, &service};
};

} // namespace

TEST(InteractionService, StartsAnswerAtOnceWhenNobodyCanPresent)
{
    InteractionRig rig;
    jobtest::AppLog log;
    EXPECT_EQ(rig.code(rig.proxy.start(nullptr)), 0);
    EXPECT_EQ(rig.code(rig.proxy.start(rig.make())), 0); // disabled
    EXPECT_NE(log.text().find("InteractionService::startImpl - GOT nullptr POINTER"), std::string::npos);
    EXPECT_NE(log.text().find("InteractionService::startImpl - service not enabled"), std::string::npos);
    EXPECT_FALSE(await(rig.proxy.isEnabled()));

    await(rig.proxy.enable());
    EXPECT_TRUE(await(rig.proxy.isEnabled()));
    rig.presenter.accept = false;
    const auto declined = rig.make();
    EXPECT_EQ(rig.code(rig.proxy.start(declined)), 0);
    EXPECT_EQ(declined->getId(), 1u); // numbered all the same
    EXPECT_EQ(rig.presenter.take(), (std::vector<std::string>{"started", "show 1"}));
}

TEST(InteractionService, PresentedInteractionsWaitForTheirAnswer)
{
    InteractionRig rig;
    await(rig.proxy.enable());
    const auto first = rig.make(), second = rig.make();
    const auto firstAnswer = rig.proxy.start(first), secondAnswer = rig.proxy.start(second);
    EXPECT_EQ(await(rig.proxy.isEnabled()), true); // both starts have run
    EXPECT_EQ(first->getId(), 1u);
    EXPECT_EQ(second->getId(), 2u);
    EXPECT_FALSE(firstAnswer.isReady());

    await(rig.internal.respond(first, InteractionResult(7)));
    EXPECT_EQ(rig.code(firstAnswer), 7);
    await(rig.internal.respond(first, InteractionResult(8))); // no longer active: nothing
    await(rig.proxy.cancel(second, InteractionResult(9)));
    EXPECT_EQ(rig.code(secondAnswer), 9);

    // The same object started twice: a cancel answers the older record only.
    const auto twice = rig.make();
    const auto older = rig.proxy.start(twice), newer = rig.proxy.start(twice);
    await(rig.proxy.cancel(twice, InteractionResult(1)));
    EXPECT_EQ(rig.code(older), 1);
    EXPECT_FALSE(newer.isReady());
    await(rig.proxy.cancelAllInteractions());
    EXPECT_EQ(rig.code(newer), 0);
}

TEST(InteractionService, SuppressedPopupsAreHeldBackAndOfferedAgain)
{
    InteractionRig rig;
    await(rig.proxy.enable());
    std::vector<core::future<InteractionResult>> answers;
    for (int i = 0; i < 3; ++i)
        answers.push_back(rig.proxy.start(rig.make()));
    EXPECT_EQ(await(rig.proxy.suppressPopups()), 3);
    rig.presenter.take();
    const auto heldBack = rig.make();
    answers.push_back(rig.proxy.start(heldBack));
    EXPECT_EQ(await(rig.proxy.isEnabled()), true);
    EXPECT_EQ(rig.presenter.take(), std::vector<std::string>{}); // not asked while suppressed
    EXPECT_EQ(await(rig.proxy.showPopups()), 4);
    EXPECT_EQ(rig.presenter.take(), (std::vector<std::string>{"show 1", "show 2", "show 3", "show 4"}));
    for (const auto& answer : answers)
        EXPECT_FALSE(answer.isReady());
    EXPECT_EQ(rig.service.activeCount(), 4u);

    // Shown again but declined: answered 0.
    EXPECT_EQ(await(rig.proxy.suppressPopups()), 4);
    rig.presenter.accept = false;
    EXPECT_EQ(await(rig.proxy.showPopups()), 4);
    for (const auto& answer : answers)
        EXPECT_EQ(rig.code(answer), 0);
}

TEST(InteractionService, ShutdownAnswersEveryOpenAndHeldBackInteraction)
{
    for (const bool enabledAtShutdown : {true, false}) {
        SCOPED_TRACE(enabledAtShutdown);
        InteractionRig rig;
        await(rig.proxy.enable());
        const auto open = rig.proxy.start(rig.make());
        await(rig.proxy.suppressPopups());
        const auto heldBack = rig.proxy.start(rig.make());
        if (!enabledAtShutdown)
            await(rig.proxy.disable());
        EXPECT_TRUE(await(rig.proxy.systemShutdownInProgress()));
        EXPECT_EQ(rig.code(open), 0);
        EXPECT_EQ(rig.code(heldBack), 0);
        EXPECT_FALSE(await(rig.proxy.isEnabled()));
        EXPECT_FALSE(rig.service.isStarted());
        EXPECT_EQ(rig.presenter.take().back(), "stopping");
    }
}
