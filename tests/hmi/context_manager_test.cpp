// The screen stack: contexts, their pages and their lifetime, and events from
// other threads.

#include "context/shared/AbstractEvent.h"
#include "context/shared/ContextBase.h"
#include "context/shared/FlyinContextBase.h"
#include "context/shared/HeskContextBase.h"
#include "context/shared/HeskContextInterface.h"
#include "hmi/ContextManager.h"
#include "support/logcapture.h"
#include "support/qmlrig.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class TestContext : public context::ContextBase
{
public:
    TestContext(const QString& page, hmi::ContextManager* manager, Log* log, bool handles = false)
        : ContextBase(page, manager), m_log(log), m_handles(handles)
    {
    }
    void onContextPush() override { m_log->push_back("push " + qmlPage().toStdString()); }
    void onContextPop() override { m_log->push_back("pop " + qmlPage().toStdString()); }
    bool handleEvent(context::AbstractEvent* event) override
    {
        m_log->push_back("event " + qmlPage().toStdString() + " " + std::to_string(event->getEventType()));
        return m_handles;
    }

private:
    Log* m_log;
    bool m_handles;
};

struct ContextManagerTest : ::testing::Test
{
    ContextManagerTest()
    {
        QObject::connect(&manager, &hmi::ContextManager::pushPage,
                         [this](const QString& page, context::ContextBase*) {
                             log.push_back("pushPage " + page.toStdString());
                         });
        QObject::connect(&manager, &hmi::ContextManager::replacePage,
                         [this](const QString& page, context::ContextBase*) {
                             log.push_back("replacePage " + page.toStdString());
                         });
        QObject::connect(&manager, &hmi::ContextManager::popPage, [this] { log.push_back("popPage"); });
    }
    TestContext* make(const char* page, bool handles = false)
    {
        return new TestContext(QString::fromLatin1(page), &manager, &log, handles);
    }

    QGuiApplication& app = testsupport::guiApplication();
    // Before the manager: the contexts it still holds log their leave.
    Log log;
    hmi::ContextManager manager{nullptr, nullptr, nullptr};
};

} // namespace

namespace {

// A screen whose destructor asks its manager for a provider, as screens
// give back what they leased; it notes whether the manager still stood.
class ReachingBack : public context::ContextBase
{
public:
    ReachingBack(const char* page, hmi::ContextManager* manager, Log* log, const bool* managerGone)
        : ContextBase(QString::fromLatin1(page), manager), m_log(log), m_managerGone(managerGone)
    {
    }
    ~ReachingBack() override
    {
        if (*m_managerGone) {
            m_log->push_back("delete " + qmlPage().toStdString() + " after its manager");
            return;
        }
        m_log->push_back("delete " + qmlPage().toStdString());
        (void)getHmiProxyProvider();
    }

private:
    Log* m_log;
    const bool* m_managerGone;
};

} // namespace

// Deleting the manager deletes the contexts on its stack, top first, and
// those waiting for their last reference, while it is whole: what their
// destructors ask of it is still there.
TEST(ContextManagerTeardown, TheContextsGoWhileTheManagerIsWhole)
{
    testsupport::guiApplication();
    Log log;
    bool managerGone = false;
    auto* navigator = new hmi::ContextManager(nullptr, nullptr, nullptr);
    QObject::connect(navigator, &QObject::destroyed, [&] { managerGone = true; });
    auto* referenced = new ReachingBack("Referenced.qml", navigator, &log, &managerGone);
    navigator->pushContext(referenced);
    referenced->addReference();
    navigator->popContext(nullptr);
    ASSERT_EQ(referenced->parent(), navigator);
    for (const char* page : {"A.qml", "", "C.qml"})
        navigator->pushContext(new ReachingBack(page, navigator, &log, &managerGone));
    delete navigator;
    EXPECT_EQ(log, (Log{"delete C.qml", "delete ", "delete A.qml", "delete Referenced.qml"}));
}

namespace {

// The screen a task of the screen below reports to, as the optical-unit
// update's progress screen takes its owner's task's reports.
class ReportedTo : public context::ContextBase
{
public:
    ReportedTo(hmi::ContextManager* manager, Log* log) : ContextBase("Progress.qml", manager), m_log(log) {}
    ~ReportedTo() override { m_log->push_back("delete Progress.qml"); }
    void onContextPop() override { m_log->push_back("pop Progress.qml"); }
    // The task's thread.
    void report(int n) { m_reports = n; }
    int reports() const { return m_reports; }

private:
    Log* m_log;
    std::atomic<int> m_reports{0};
};

// Owns a task that reports to the screen above through a plain pointer, as
// the update screen's relay does; the task ends when the owner leaves the
// stack, or at the latest when it goes.
class TaskOwner : public context::ContextBase
{
public:
    TaskOwner(hmi::ContextManager* manager, Log* log) : ContextBase("Update.qml", manager), m_log(log) {}
    ~TaskOwner() override
    {
        end();
        m_log->push_back("delete Update.qml");
    }
    void onContextPop() override
    {
        end();
        m_log->push_back("pop Update.qml");
        // The stack takes no change while it is torn down.
        pushChildContext(new ReachingBack("Late.qml", contextManager(), m_log, &kNever));
        pop();
    }
    void start(ReportedTo* screen)
    {
        m_task = std::thread([this, screen] {
            for (int n = 1; !m_stop; ++n)
                screen->report(n);
        });
    }

private:
    void end()
    {
        m_stop = true;
        if (m_task.joinable())
            m_task.join();
    }

    Log* m_log;
    static constexpr bool kNever = false;
    std::atomic<bool> m_stop{false};
    std::thread m_task;
};

} // namespace

// Deleting the manager while a screen's task reports to the screen above it:
// every context leaves the stack in order, the task ending with its owner's
// leave, before any context is deleted (under ASan, a report to a screen
// deleted first is a use after free).
TEST(ContextManagerTeardown, EveryContextLeavesInOrderBeforeAnyIsDeleted)
{
    testsupport::guiApplication();
    Log log;
    auto* navigator = new hmi::ContextManager(nullptr, nullptr, nullptr);
    auto* owner = new TaskOwner(navigator, &log);
    navigator->pushContext(owner);
    auto* progress = new ReportedTo(navigator, &log);
    navigator->pushContext(progress);
    owner->start(progress);
    ASSERT_TRUE(testsupport::waitUntil([&] { return progress->reports() > 10; }));
    delete navigator;
    EXPECT_EQ(log, (Log{"pop Progress.qml", "pop Update.qml", "delete Progress.qml", "delete Update.qml",
                        "delete Late.qml"}));
}

namespace {

class Flyin : public context::FlyinContextBase
{
public:
    Flyin(hmi::ContextManager* manager, Log* log, const char* name)
        : FlyinContextBase(manager, nullptr), m_log(log), m_name(name)
    {
    }
    bool handleEvent(context::AbstractEvent* event) override
    {
        m_log->push_back(m_name + (event != nullptr ? " " + std::to_string(event->getEventType()) : " null"));
        return true;
    }

private:
    Log* m_log;
    std::string m_name;
};

} // namespace

// A fly-in panel and its manager hold each other without owning: a panel
// deleted first is left out of the events, one that outlives its manager
// has none.
TEST(ContextManagerTeardown, AFlyinAndItsManagerOutliveEachOtherSafely)
{
    testsupport::guiApplication();
    Log log;
    auto* navigator = new hmi::ContextManager(nullptr, nullptr, nullptr);
    Flyin kept(navigator, &log, "kept");
    auto gone = std::make_unique<Flyin>(navigator, &log, "gone");
    navigator->addFlyinContext(gone.get());
    navigator->addFlyinContext(&kept);
    navigator->pushContext(new TestContext("A.qml", navigator, &log, true));
    gone.reset();
    log.clear();
    Q_EMIT navigator->processEvent(std::make_shared<context::abstractevent>(7));
    Q_EMIT navigator->processEvent(nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return log.size() == 3; }));
    // After the stack, whatever it answered; a null event reaches the panels only.
    EXPECT_EQ(log, (Log{"event A.qml 7", "kept 7", "kept null"}));
    EXPECT_EQ(kept.contextManager(), navigator);
    delete navigator;
    EXPECT_EQ(kept.contextManager(), nullptr);
}

// A context that left the stack with its page belongs to the QML engine,
// which may delete it after the manager is gone: it then has no manager.
TEST(ContextManagerTeardown, AContextTheEngineDeletesAfterTheManagerHasNone)
{
    testsupport::guiApplication();
    Log log;
    bool managerGone = false;
    auto engine = std::make_unique<QQmlEngine>();
    auto* navigator = new hmi::ContextManager(nullptr, nullptr, nullptr);
    QObject::connect(navigator, &QObject::destroyed, [&] { managerGone = true; });
    QPointer<ReachingBack> left = new ReachingBack("Left.qml", navigator, &log, &managerGone);
    // The page host's reference: the engine's wrapper of the context.
    QJSValue page = engine->newQObject(left);
    navigator->pushContext(left);
    navigator->popContext(nullptr);
    ASSERT_EQ(left->parent(), nullptr);
    delete navigator;
    ASSERT_FALSE(left.isNull());
    EXPECT_EQ(left->contextManager(), nullptr);
    EXPECT_EQ(left->getHmiProxyProvider(), nullptr);
    EXPECT_FALSE(left->pop());
    page = QJSValue();
    engine.reset();
    EXPECT_TRUE(left.isNull());
}

TEST_F(ContextManagerTest, PushAndPopAnnouncePagesInOrder)
{
    EXPECT_EQ(manager.currentPageName(), QStringLiteral("Home.qml"));
    TestContext* a = make("A.qml");
    TestContext* b = make("B.qml");
    manager.pushContext(a);
    manager.pushContext(b);
    EXPECT_EQ(a->parent(), &manager);
    EXPECT_EQ(manager.currentPageName(), QStringLiteral("B.qml"));
    EXPECT_TRUE(manager.popContext(nullptr));
    EXPECT_FALSE(manager.popContext(nullptr));
    EXPECT_FALSE(manager.popContext(nullptr));
    EXPECT_EQ(log, (Log{"push A.qml", "pushPage A.qml", "push B.qml", "pushPage B.qml", "pop B.qml",
                        "popPage", "pop A.qml", "popPage"}));
    // Off the stack with a page: no parent, left to the QML engine.
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), nullptr);
    delete a;
    delete b;
}

TEST_F(ContextManagerTest, PopOnlyTheExpectedTop)
{
    TestContext* a = make("A.qml");
    TestContext* b = make("B.qml");
    manager.pushContext(a);
    manager.pushContext(b);
    log.clear();
    EXPECT_TRUE(manager.popContext(a)); // not the top: nothing happens
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(manager.popContext(b));
    EXPECT_EQ(log, (Log{"pop B.qml", "popPage"}));
    delete b;
}

TEST_F(ContextManagerTest, ContextWithoutPageIsDeletedWhenItLeaves)
{
    QPointer<TestContext> pageless = make("");
    manager.pushContext(pageless);
    EXPECT_EQ(manager.currentPageName(), QString());
    log.clear();
    EXPECT_FALSE(manager.popContext(nullptr));
    EXPECT_TRUE(pageless.isNull());
    EXPECT_EQ(log, (Log{"pop "}));
}

TEST_F(ContextManagerTest, ReplaceAnnouncesWhatThePageHostMustDo)
{
    manager.replaceContext(nullptr);
    TestContext* a = make("A.qml");
    manager.replaceContext(a); // empty stack: a push
    QPointer<TestContext> pageless = make("");
    manager.replaceContext(pageless);
    EXPECT_EQ(a->parent(), nullptr);
    TestContext* c = make("C.qml");
    manager.replaceContext(c); // the replaced one had no page: a push
    TestContext* d = make("D.qml");
    manager.replaceContext(d);
    EXPECT_TRUE(pageless.isNull());
    EXPECT_EQ(manager.getContextStack(), std::vector<context::ContextBase*>{d});
    EXPECT_EQ(log, (Log{"push A.qml", "pushPage A.qml", "pop A.qml", "push ", "replacePage ", "pop ",
                        "push C.qml", "pushPage C.qml", "pop C.qml", "push D.qml", "replacePage D.qml"}));
    manager.pushContext(nullptr);
    EXPECT_EQ(manager.getContextStack().size(), 1u);
    delete a;
    delete c;
}

TEST_F(ContextManagerTest, ResetPopsEveryContextTopFirstWithoutPageSignals)
{
    TestContext* a = make("A.qml");
    TestContext* b = make("B.qml");
    QPointer<TestContext> c = make("");
    for (TestContext* ctx : {a, b, c.data()})
        manager.pushContext(ctx);
    log.clear();
    manager.resetContextStack();
    EXPECT_EQ(log, (Log{"pop ", "pop B.qml", "pop A.qml"}));
    EXPECT_TRUE(c.isNull());
    EXPECT_EQ(manager.currentPageName(), QStringLiteral("Home.qml"));
    delete a;
    delete b;
}

TEST_F(ContextManagerTest, ReferencesKeepTheParentUntilTheLastRelease)
{
    TestContext* a = make("A.qml");
    a->addReference();
    a->releaseReference(); // no pending release: only the count drops
    EXPECT_EQ(a->referenceCount(), 0);
    manager.pushContext(a);
    a->addReference();
    manager.popContext(nullptr);
    EXPECT_EQ(a->parent(), &manager);
    a->releaseReference();
    EXPECT_EQ(a->parent(), nullptr);
    delete a;
}

TEST_F(ContextManagerTest, StackShortcutsOfTheContext)
{
    TestContext* a = make("A.qml");
    manager.pushContext(a);
    a->pushChildContext(nullptr);
    a->replaceWith(nullptr);
    TestContext* b = make("B.qml");
    a->pushChildContext(b);
    EXPECT_EQ(manager.getContextStack().size(), 2u);
    EXPECT_TRUE(b->pop());
    EXPECT_FALSE(a->pop());
    delete a;
    delete b;
}

TEST_F(ContextManagerTest, ContextsLogTheirCreationAndDestruction)
{
    const std::string text =
        testsupport::stdoutLogOf(core::log::log_channel_HMI(), [this] { delete make("Log.qml"); });
    EXPECT_EQ(text, "Create context Log.qml\nDestroy context Log.qml\n");
}

TEST_F(ContextManagerTest, EventsFromAnotherThreadReachTheContextsInTheGuiThread)
{
    TestContext* a = make("A.qml", true);
    TestContext* b = make("B.qml");
    manager.pushContext(a);
    manager.pushContext(b);
    log.clear();
    QThread* guiThread = QThread::currentThread();
    QThread* handledIn = nullptr;
    int delivered = 0;
    QObject::connect(&manager, &hmi::ContextManager::processEvent, &manager,
                     [&handledIn, &delivered](std::shared_ptr<context::AbstractEvent>) {
                         handledIn = QThread::currentThread();
                         ++delivered;
                     });
    std::thread poster([this] {
        Q_EMIT manager.processEvent(std::make_shared<context::abstractevent>(7));
        Q_EMIT manager.processEvent(nullptr);
    });
    poster.join();
    ASSERT_TRUE(testsupport::waitUntil([&] { return delivered == 2; }));
    // Top down until one handles it; a null event reaches no context.
    EXPECT_EQ(log, (Log{"event B.qml 7", "event A.qml 7"}));
    EXPECT_EQ(handledIn, guiThread);
}

TEST_F(ContextManagerTest, PositionsAnnounceOnlyChanges)
{
    int changes = 0;
    QObject::connect(&manager, &hmi::ContextManager::mainXPosChanged, [&changes] { ++changes; });
    EXPECT_EQ(manager.mainXPos(), -1);
    manager.setMainXPos(5);
    manager.setMainXPos(5);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(manager.waitForPendingAsyncWork());
}

namespace {

// A remote-mode screen that records what reaches its handlers, and where.
class HeskScreen : public context::HeskContextBase
{
public:
    using HeskContextBase::HeskContextBase;
    void handleState(QString state) override
    {
        note("state " + state, [&] { m_state = state; });
    }
    void handleValue(long value) override
    {
        note("value " + QString::number(value), [&] { m_value = value; });
    }
    void handleProgress(QString progress) override
    {
        note("progress " + progress, [] {});
    }
    void handleUser(QString user) override
    {
        note("user " + user, [] {});
    }

    Log log;
    std::vector<QThread*> threads;

private:
    template <typename Store> void note(const QString& item, Store store)
    {
        store();
        log.push_back(item.toStdString());
        threads.push_back(QThread::currentThread());
    }
};

} // namespace

TEST_F(ContextManagerTest, RemoteModeItemsReachTheScreenInTheGuiThread)
{
    HeskScreen screen("Remote.qml", &manager);
    auto* link = new context::HeskContextInterface(nullptr, &screen);
    // From the GUI thread the handler runs at once.
    Q_EMIT link->setState("connected");
    EXPECT_EQ(screen.log, (Log{"state connected"}));
    EXPECT_EQ(link->getState(), "connected");

    std::thread remote([link] {
        Q_EMIT link->setValue(42);
        Q_EMIT link->setProgress("3/7");
        Q_EMIT link->setUser("service");
    });
    remote.join();
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen.log.size() == 4; }));
    EXPECT_EQ(screen.log, (Log{"state connected", "value 42", "progress 3/7", "user service"}));
    EXPECT_EQ(screen.getValue(), 42);
    for (QThread* thread : screen.threads)
        EXPECT_EQ(thread, QThread::currentThread());

    // Gone, the interface delivers nothing more; without a context it has no state.
    delete link;
    EXPECT_EQ(context::HeskContextInterface(nullptr, nullptr).getState(), QString());
}
