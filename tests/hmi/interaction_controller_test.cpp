// Interactions queued per level, shown, answered, timed out and cancelled.

#include "context/shared/InteractionContext.h"
#include "hmi/InteractionController.h"
#include "support/qmlrig.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using hmi::InteractionController;

namespace {

constexpr int32_t kTestType = 9001;

// Records every signal it gets; signal 20 does not complete it.
class TestModel : public model::AbstractInteractionModel
{
public:
    explicit TestModel(int32_t priority = model::kNormal, std::vector<int>* answers = nullptr)
        : m_answers(answers)
    {
        setPriority(priority);
    }
    int32_t interactionType() const override { return m_type; }
    bool handleSignal(int32_t signalId) override
    {
        if (m_answers != nullptr)
            m_answers->push_back(signalId);
        return signalId != 20;
    }
    int32_t m_type = kTestType;

private:
    std::vector<int>* m_answers;
};

struct ControllerTest : ::testing::Test
{
    ControllerTest()
    {
        controller.registerInteraction(kTestType,
                                       [] { return new context::InteractionContext("qrc:/test/Page.qml"); });
        controller.setEnabled(true);
    }

    int32_t start(int32_t priority, bool managed = false, std::vector<int>* answers = nullptr)
    {
        std::unique_ptr<model::AbstractInteractionModel> m = std::make_unique<TestModel>(priority, answers);
        return controller.startInteraction(m, managed);
    }

    // The context last shown at the level, from its show signal.
    static context::InteractionContext* shown(QSignalSpy& spy)
    {
        if (spy.isEmpty())
            return nullptr;
        const QJSValue argument = spy.last().at(1).value<QJSValue>();
        return qobject_cast<context::InteractionContext*>(argument.property("context").toQObject());
    }

    QGuiApplication& app = testsupport::guiApplication();
    // What each model heard; outlives the controller, which answers what is
    // still open when it goes.
    std::map<std::string, std::vector<int>> heard;
    QQmlApplicationEngine engine;
    InteractionController controller{&engine};
    QSignalSpy normal{&controller, &InteractionController::showNormalPrioInteraction};
    QSignalSpy critical{&controller, &InteractionController::showCriticalPrioInteraction};
    QSignalSpy aboveNormal{&controller, &InteractionController::showAboveNormalPrioInteraction};
};

} // namespace

TEST_F(ControllerTest, RefusedStartsLeaveTheModelWithTheCaller)
{
    std::unique_ptr<model::AbstractInteractionModel> unknown = std::make_unique<TestModel>();
    static_cast<TestModel*>(unknown.get())->m_type = 2054;
    EXPECT_EQ(controller.startInteraction(unknown, false), -1);
    EXPECT_NE(unknown, nullptr);

    // A priority that no level shows is refused, not queued unseen.
    std::unique_ptr<model::AbstractInteractionModel> between = std::make_unique<TestModel>(250);
    EXPECT_EQ(controller.startInteraction(between, false), -1);
    EXPECT_NE(between, nullptr);

    std::unique_ptr<model::AbstractInteractionModel> none;
    EXPECT_EQ(controller.startInteraction(none, false), -1);

    controller.setEnabled(false);
    std::unique_ptr<model::AbstractInteractionModel> early = std::make_unique<TestModel>();
    EXPECT_EQ(controller.startInteraction(early, false), -1);
    EXPECT_NE(early, nullptr);
    EXPECT_FALSE(controller.hasInteractions());
}

TEST_F(ControllerTest, OneLevelShowsItsInteractionsOneAfterAnother)
{
    std::vector<int>& first = heard["first"];
    std::vector<int>& second = heard["second"];
    EXPECT_EQ(start(model::kNormal, false, &first), 0);
    EXPECT_EQ(start(model::kNormal, false, &second), 1);
    EXPECT_TRUE(controller.hasInteractions());
    ASSERT_TRUE(testsupport::waitUntil([&] { return normal.count() == 1; }));
    testsupport::settle();
    ASSERT_EQ(normal.count(), 1);
    EXPECT_EQ(normal.last().at(0).toString(), QStringLiteral("qrc:/test/Page.qml"));
    context::InteractionContext* ctx = shown(normal);
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(ctx->interactionId(), 0);

    ctx->signal(10);
    ctx->signal(11); // after done: ignored
    EXPECT_EQ(first, std::vector<int>{10});
    ASSERT_TRUE(testsupport::waitUntil([&] { return normal.count() == 2; }));
    EXPECT_EQ(shown(normal)->interactionId(), 1);
    shown(normal)->signal(12);
    ASSERT_TRUE(testsupport::waitUntil([&] { return normal.count() == 3; }));
    EXPECT_TRUE(normal.last().at(0).toString().isEmpty()); // the level is empty again
    EXPECT_EQ(second, std::vector<int>{12});
    EXPECT_FALSE(controller.hasInteractions());
}

TEST_F(ControllerTest, TheHighestShownLevelDimsTheScreen)
{
    start(model::kNormal);
    ASSERT_TRUE(testsupport::waitUntil([&] { return normal.count() == 1; }));
    context::InteractionContext* low = shown(normal);
    EXPECT_TRUE(low->dimBackground());
    start(model::kCritical);
    ASSERT_TRUE(testsupport::waitUntil([&] { return critical.count() == 1; }));
    context::InteractionContext* high = shown(critical);
    EXPECT_TRUE(high->dimBackground());
    EXPECT_FALSE(low->dimBackground());
    high->signal(10);
    EXPECT_TRUE(low->dimBackground());
}

TEST_F(ControllerTest, ManagedModelsAreLiftedAboveWhatIsPresent)
{
    struct Case
    {
        int32_t present;
        int32_t own;
        int32_t expected;
    };
    const Case cases[] = {
        {0, model::kNormal, model::kNormal}, // nothing present
        {model::kNormal, model::kNormal, model::kAboveNormal},
        {model::kLockVisible, model::kNormal, model::kAboveLockVisible},
        {model::kManagedInteractionLayer0, model::kNormal, model::kManagedInteractionLayer1},
        {model::kManagedInteractionLayer1, model::kNormal, model::kManagedInteractionLayer2},
        {model::kAboveNormal, model::kLock, model::kLock},
        {model::kCritical, model::kNormal, model::kNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.present);
        if (c.present != 0)
            start(c.present);
        auto* managed = new TestModel(c.own);
        std::unique_ptr<model::AbstractInteractionModel> handle(managed);
        ASSERT_GE(controller.startInteraction(handle, true), 0);
        EXPECT_EQ(managed->priority(), c.expected);
        Q_EMIT controller.cancelAllInteractions();
        testsupport::settle();
        ASSERT_FALSE(controller.hasInteractions());
    }
}

TEST_F(ControllerTest, TimeOutRunsOnlyWhileShownAndStopsAtAnAnswer)
{
    std::vector<int>& queued = heard["queued"];
    std::vector<int>& shownAnswers = heard["shown"];
    std::vector<int>& kept = heard["kept"];
    auto timed = [&](std::vector<int>* answers) {
        auto model = std::make_unique<TestModel>(model::kNormal, answers);
        model->setTimeout(1);
        std::unique_ptr<model::AbstractInteractionModel> handle = std::move(model);
        return controller.startInteraction(handle, false);
    };
    timed(&shownAnswers);
    timed(&queued);
    // The first times out after one second on screen; then the second is
    // shown and times out a second later.
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownAnswers.size() == 1; }));
    EXPECT_EQ(shownAnswers, std::vector<int>{1});
    EXPECT_TRUE(queued.empty());
    ASSERT_TRUE(testsupport::waitUntil([&] { return queued.size() == 1; }));
    EXPECT_EQ(queued, std::vector<int>{1});

    // An answer that keeps the interaction open stops its time-out.
    timed(&kept);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return controller.hasInteractions() && shown(normal) != nullptr &&
               shown(normal)->interactionId() == 2;
    }));
    shown(normal)->signal(20);
    QTest::qWait(1500);
    EXPECT_EQ(kept, std::vector<int>{20});
    EXPECT_TRUE(controller.hasInteractions());
}

TEST_F(ControllerTest, CancellingOneInteraction)
{
    std::vector<int>& shownAnswers = heard["shown"];
    std::vector<int>& queuedAnswers = heard["queued"];
    const int32_t shownId = start(model::kNormal, false, &shownAnswers);
    const int32_t queuedId = start(model::kNormal, false, &queuedAnswers);
    ASSERT_TRUE(testsupport::waitUntil([&] { return normal.count() == 1; }));
    QPointer<context::InteractionContext> first = shown(normal);

    // A queued one goes at once, answered with 0 first.
    Q_EMIT controller.cancelInteraction(queuedId);
    testsupport::settle();
    EXPECT_EQ(queuedAnswers, std::vector<int>{0});
    EXPECT_EQ(normal.count(), 1);

    // A shown one empties its level; the engine owns its context.
    Q_EMIT controller.cancelInteraction(shownId);
    Q_EMIT controller.cancelInteraction(shownId); // no longer active: ignored
    Q_EMIT controller.cancelInteraction(-1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return normal.count() == 2; }));
    EXPECT_EQ(shownAnswers, std::vector<int>{0});
    EXPECT_TRUE(normal.last().at(0).toString().isEmpty());
    EXPECT_FALSE(controller.hasInteractions());
}

TEST_F(ControllerTest, CancelAllAnswersEveryInteraction)
{
    std::vector<int>& answers = heard["all"];
    for (int32_t priority :
         {model::kNormal, model::kNormal, model::kAboveNormal, model::kCritical, model::kCritical})
        start(priority, false, &answers);
    ASSERT_TRUE(testsupport::waitUntil([&] { return critical.count() == 1 && aboveNormal.count() == 1; }));
    Q_EMIT controller.cancelAllInteractions();
    ASSERT_TRUE(testsupport::waitUntil([&] { return critical.count() == 2; }));
    EXPECT_EQ(answers, std::vector<int>(5, 0));
    EXPECT_TRUE(normal.last().at(0).toString().isEmpty());
    EXPECT_TRUE(aboveNormal.last().at(0).toString().isEmpty());
    EXPECT_FALSE(controller.hasInteractions());
}

TEST_F(ControllerTest, StartsFromOtherThreadsArriveInIdOrder)
{
    std::vector<int32_t> ids;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            ids.push_back(start(model::kNormal));
    });
    worker.join();
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2}));
    for (int32_t expected = 0; expected < 3; ++expected) {
        ASSERT_TRUE(testsupport::waitUntil([&] { return normal.count() == expected + 1; }));
        context::InteractionContext* ctx = shown(normal);
        EXPECT_EQ(ctx->interactionId(), expected);
        EXPECT_EQ(ctx->interactionModel()->thread(), QThread::currentThread());
        ctx->signal(10);
    }
}

TEST_F(ControllerTest, IdsWrapToZeroBeforeTheLargestValue)
{
    controller.setNextIdForTesting(2147483646);
    EXPECT_EQ(start(model::kNormal), 2147483646);
    EXPECT_EQ(start(model::kNormal), 0);
}

TEST(InteractionControllerShutdown, AnswersEveryOpenInteractionAndDeletesItsContexts)
{
    testsupport::guiApplication();
    QQmlApplicationEngine engine;
    std::vector<int> answers;
    QPointer<context::InteractionContext> queued;
    {
        InteractionController controller(&engine);
        controller.registerInteraction(kTestType, [&queued] {
            auto* ctx = new context::InteractionContext("qrc:/test/Page.qml");
            queued = ctx;
            return ctx;
        });
        controller.setEnabled(true);
        for (int i = 0; i < 3; ++i) {
            std::unique_ptr<model::AbstractInteractionModel> m =
                std::make_unique<TestModel>(model::kNormal, &answers);
            controller.startInteraction(m, false);
        }
        testsupport::waitUntil([&] { return answers.empty() && queued != nullptr; });
        testsupport::settle();
        // Two created, on the way (the last one may still be).
        std::unique_ptr<model::AbstractInteractionModel> late =
            std::make_unique<TestModel>(model::kNormal, &answers);
        controller.startInteraction(late, false);
    }
    EXPECT_EQ(answers, std::vector<int>(4, 0));
    EXPECT_TRUE(queued.isNull());
}

namespace {

// Stands for the controller: its lock is held by another thread while that
// thread asks the context, the controller's order of the two locks.
class LockingObserver : public context::IInteractionObserver
{
public:
    void onInteractionFinished(int32_t interactionId) override
    {
        tookLock = mutex.try_lock_for(std::chrono::milliseconds(testsupport::kEventWaitMs));
        if (tookLock)
            mutex.unlock();
        finished = interactionId;
    }
    std::timed_mutex mutex;
    bool tookLock = false;
    int32_t finished = -1;
};

class HookedModel : public TestModel
{
public:
    bool handleSignal(int32_t signalId) override
    {
        if (onSignal)
            onSignal();
        return TestModel::handleSignal(signalId);
    }
    std::function<void()> onSignal;
};

} // namespace

// An answer tells the observer with the context's lock let go: otherwise the
// GUI thread would wait for the controller's lock under the context's, while
// a thread holding the controller's lock waits for the context's.
TEST(InteractionContextAnswer, TellsTheObserverWithTheContextUnlocked)
{
    testsupport::guiApplication();
    context::InteractionContext ctx("qrc:/test/Page.qml");
    auto* model = new HookedModel;
    ctx.setInteractionModel(model);
    ctx.setInteractionId(7);
    LockingObserver observer;
    ctx.present(&observer);

    std::mutex mutex;
    std::condition_variable changed;
    bool locked = false;
    bool asked = false;
    bool doneSeen = false;
    model->onSignal = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        asked = true;
        changed.notify_all();
    };
    std::thread controllerSide([&] {
        std::lock_guard<std::timed_mutex> held(observer.mutex);
        std::unique_lock<std::mutex> lock(mutex);
        locked = true;
        changed.notify_all();
        changed.wait(lock, [&] { return asked; });
        lock.unlock();
        doneSeen = ctx.isDone(); // waits while the answer holds the context's lock
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return locked; });
    }
    ctx.signal(10);
    controllerSide.join();
    EXPECT_EQ(observer.finished, 7);
    EXPECT_TRUE(observer.tookLock) << "the observer was told under the context's lock";
    EXPECT_TRUE(doneSeen);
}
