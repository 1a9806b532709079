// The HMI component's life cycle, its plug-ins and the QML it loads.

#include "hmi/ContextManager.h"
#include "hmi/HmiComponent.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/IProjectHmiPlugin.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPlugin.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "support/qmlrig.h"
#include "support/testsupport.h"
#include "translator/UVTranslator.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using hmi::component::HmiComponent;
using hmi::component::HmiProxy;

namespace {

// A plug-in that records what the component asks of it.
class RecordingPlugin : public hmi::component::IProjectHmiPlugin
{
public:
    RecordingPlugin(std::string name, std::vector<std::string>* log,
                    coreex::CProxyProvider* provider = nullptr, bool takesClicks = false)
        : m_name(std::move(name)), m_log(log), m_provider(provider), m_takesClicks(takesClicks)
    {
    }
    coreex::CProxyProvider* getProjectProxyProvider() const override
    {
        m_log->push_back(m_name + " provider");
        return m_provider;
    }
    void loadApplicationFont() override { m_log->push_back(m_name + " fonts"); }
    void initProjectSpecificHmi(QQmlApplicationEngine*, hmi::ContextManager*, hmi::HamburgerMenuManager*,
                                hmi::CompoundControllerBase*) override
    {
        m_log->push_back(m_name + " init");
    }
    void prepareHmiShutdown() override { m_log->push_back(m_name + " prepare"); }
    void deinitProjectSpecificHmi() override { m_log->push_back(m_name + " deinit"); }
    bool controlClicked() override
    {
        m_log->push_back(m_name + " click");
        return m_takesClicks;
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
    coreex::CProxyProvider* m_provider;
    bool m_takesClicks;
};

QUrl writeQml(const testsupport::TempDir& dir, const std::string& name, const std::string& text)
{
    testsupport::writeFile(dir.file(name), text);
    return QUrl::fromLocalFile(QString::fromStdString(dir.file(name)));
}

// Collects the QML warnings while it lives.
class QmlWarnings
{
public:
    QmlWarnings() { s_current = this, m_previous = qInstallMessageHandler(&QmlWarnings::handle); }
    ~QmlWarnings()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    std::vector<std::string> lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && s_current != nullptr)
            s_current->lines.push_back(text.toStdString());
    }
    static inline QmlWarnings* s_current = nullptr;
    QtMessageHandler m_previous;
};

} // namespace

TEST(HmiComponent, LifeCycleBuildsOnceAndTearsDownInOrder)
{
    testsupport::guiApplication();
    std::vector<std::string> log;
    hmi::component::ProjectHmiPluginProxyProvider project(nullptr);
    hmi::component::HmiProxyProvider provider(nullptr);
    EXPECT_EQ(provider.getHmiProxy(), nullptr);
    HmiComponent component(&provider);
    auto proxy = std::make_shared<HmiProxy>(&component);
    provider.setHmiProxy(proxy);
    RecordingPlugin first("first", &log);
    RecordingPlugin second("second", &log, &project, true);
    RecordingPlugin third("third", &log);
    for (RecordingPlugin* plugin : {&first, &second, &third})
        component.addPlugin(plugin);

    testsupport::TempDir dir;
    component.setMainUrlForTesting(writeQml(dir, "main.qml", "import QtQuick 2.12\nItem {}\n"));
    bool ok = false;
    component.systemShutdownImpl(ok); // before any start: nothing to do
    EXPECT_TRUE(ok);
    EXPECT_EQ(proxy->getInteractionController().get(), nullptr);

    EXPECT_TRUE(proxy->systemStartInProgress().get());
    ASSERT_NE(proxy->getInteractionController().get(), nullptr);
    EXPECT_TRUE(proxy->getInteractionController()->isEnabled());
    // The first provider answered is taken; the later plug-ins are not asked.
    EXPECT_EQ(log,
              (std::vector<std::string>{"first provider", "second provider", "first fonts", "second fonts",
                                        "third fonts", "first init", "second init", "third init"}));
    EXPECT_EQ(proxy->getContextManager()->getProxyProvider(), &project);
    EXPECT_EQ(proxy->getContextManager()->getHmiProxyProvider(), &provider);

    // A second start builds nothing new but enables the controller again.
    QQmlApplicationEngine* engine = component.engine();
    proxy->getInteractionController()->setEnabled(false);
    log.clear();
    EXPECT_TRUE(proxy->systemStartInProgress().get());
    EXPECT_EQ(component.engine(), engine);
    EXPECT_TRUE(proxy->getInteractionController()->isEnabled());
    EXPECT_TRUE(log.empty());

    // A click goes to the plug-ins until one takes it.
    proxy->getContextManager()->controlClicked();
    EXPECT_EQ(log, (std::vector<std::string>{"first click", "second click"}));

    log.clear();
    EXPECT_TRUE(proxy->systemShutdown().get());
    EXPECT_EQ(log, (std::vector<std::string>{"first prepare", "second prepare", "third prepare",
                                             "first deinit", "second deinit", "third deinit"}));
    EXPECT_EQ(proxy->getInteractionController().get(), nullptr);
    EXPECT_EQ(proxy->getContextManager().get(), nullptr);

    provider.releaseProxies();
    EXPECT_EQ(provider.getHmiProxy(), nullptr);
    EXPECT_NE(proxy, nullptr); // handed out before: still valid
}

// Deleted while a popup shows, without the shutdown step: the destructor
// tears down in the shutdown's order, so the popup is answered while the
// engine that owns its context still lives.
TEST(HmiComponent, DeletedWhileAPopupShowsWithoutTheShutdownStep)
{
    testsupport::guiApplication();
    hmi::component::ProjectHmiPlugin plugin(nullptr);
    auto component = std::make_unique<HmiComponent>();
    component->addPlugin(&plugin);
    HmiProxy proxy(component.get());
    ASSERT_TRUE(proxy.systemStartInProgress().get());

    auto popup = std::make_unique<model::OkCancelPopupInteractionModel>(
        model::OkCancelPopupInteractionModel::kKindErrorNoButton, QStringLiteral("title"),
        QStringLiteral("text"));
    std::vector<int> answers;
    QObject::connect(popup.get(), &model::OkCancelPopupInteractionModel::interaction_response,
                     [&answers](int answer) { answers.push_back(answer); });
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(popup);
    {
        const auto controller = proxy.getInteractionController();
        ASSERT_TRUE(controller);
        QSignalSpy shown(controller.get(), &hmi::InteractionController::showNormalPrioInteraction);
        ASSERT_GE(controller->startInteraction(started, false), 0);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !shown.isEmpty(); }));
    }
    testsupport::settle();
    EXPECT_TRUE(answers.empty());

    component.reset();
    EXPECT_EQ(answers, std::vector<int>{0});
}

// Flags the threads of a case raise and wait for, under one lock.
struct Flags
{
    std::mutex mutex;
    std::condition_variable changed;

    void note(bool& flag)
    {
        std::lock_guard<std::mutex> lock(mutex);
        flag = true;
        changed.notify_all();
    }
    template <typename Holds> void await(Holds holds)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, holds);
    }
};

// A handle another thread holds keeps its object through the GUI thread's
// teardown: the teardown waits for it, and the object is used whole.
TEST(HmiComponent, TheTeardownWaitsForAHandleAnotherThreadHolds)
{
    testsupport::guiApplication();
    hmi::component::ProjectHmiPlugin plugin(nullptr);
    HmiComponent component;
    component.addPlugin(&plugin);
    HmiProxy proxy(&component);
    ASSERT_TRUE(proxy.systemStartInProgress().get());

    Flags flags;
    bool held = false;
    bool waitedFor = false;
    bool gone = false;
    bool usedWhole = false;
    QObject::connect(proxy.getInteractionController().get(), &QObject::destroyed, [&] { flags.note(gone); });
    component.setTeardownWaitForTesting([&] { flags.note(waitedFor); });
    std::thread other([&] {
        const auto controller = proxy.getInteractionController();
        flags.note(held);
        flags.await([&] {
            usedWhole = !gone;
            return waitedFor || gone;
        });
        controller->setEnabled(false);
        Q_EMIT controller->cancelAllInteractions();
    });
    flags.await([&] { return held; });
    EXPECT_TRUE(proxy.systemShutdown().get());
    other.join();
    EXPECT_TRUE(usedWhole);
    EXPECT_TRUE(gone);
    EXPECT_EQ(proxy.getInteractionController().get(), nullptr);
    component.removePlugin(&plugin);
}

namespace {

thread_local bool t_asking = false;

// Another thread asks for handles over and over while the component shuts
// down; its first ask is held between its start and its hold until the
// teardown has deleted the object, as a thread the GUI thread overtakes is.
// No handle it gets may hold an object the teardown took.
template <typename Ask> void askOverAndOverDuringTheTeardown(Ask ask)
{
    hmi::component::ProjectHmiPlugin plugin(nullptr);
    HmiComponent component;
    component.addPlugin(&plugin);
    HmiProxy proxy(&component);
    ASSERT_TRUE(proxy.systemStartInProgress().get());

    Flags flags;
    std::mutex& mutex = flags.mutex;
    bool caught = false;
    bool gone = false;
    bool over = false;
    bool heldTaken = false;
    int asks = 0;
    QObject::connect(ask(proxy).get(), &QObject::destroyed, [&] { flags.note(gone); });
    component.setHandOutForTesting([&] {
        if (!t_asking)
            return;
        std::unique_lock<std::mutex> lock(mutex);
        if (caught)
            return;
        caught = true;
        flags.changed.notify_all();
        flags.changed.wait(lock, [&] { return gone || over; });
    });
    bool emptyAfter = false;
    std::thread other([&] {
        t_asking = true;
        // Until an ask that starts once the shutdown is over.
        for (bool last = false; !last;) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                last = over;
            }
            auto handle = ask(proxy);
            std::lock_guard<std::mutex> lock(mutex);
            ++asks;
            // Looked at, never used: the object may be gone.
            if (handle && gone)
                heldTaken = true;
            emptyAfter = !handle;
        }
    });
    flags.await([&] { return caught; });
    EXPECT_TRUE(proxy.systemShutdown().get());
    flags.note(over);
    other.join();
    component.setHandOutForTesting({});
    EXPECT_TRUE(gone);
    EXPECT_FALSE(heldTaken);
    EXPECT_GT(asks, 1);
    EXPECT_TRUE(emptyAfter);
    component.removePlugin(&plugin);
}

} // namespace

TEST(HmiComponent, AHandleAskedForDuringTheTeardownNeverHoldsWhatTheTeardownTook)
{
    testsupport::guiApplication();
    {
        SCOPED_TRACE("interaction controller");
        askOverAndOverDuringTheTeardown(
            [](const HmiProxy& proxy) { return proxy.getInteractionController(); });
    }
    {
        SCOPED_TRACE("context manager");
        askOverAndOverDuringTheTeardown([](const HmiProxy& proxy) { return proxy.getContextManager(); });
    }
}

TEST(HmiComponent, MainPageLoadsWithEnglishAndTheNativeTypes)
{
    testsupport::guiApplication();
    testsupport::TempDir dir;
    // The page reads a translated text when it is made, and tries to create
    // types that QML may not create.
    const QUrl main = writeQml(dir, "main.qml",
                               "import QtQuick 2.12\n"
                               "import ORV.Core 1.0\n"
                               "Item {\n"
                               "  objectName: 'page'\n"
                               "  property string measurement: _uvtr.getMeasurementStr()\n"
                               "  property string title: _nonuvtr.getAppTitle()\n"
                               "}\n");
    hmi::component::HmiProxyProvider provider(nullptr);
    HmiComponent component(&provider);
    hmi::component::ProjectHmiPlugin plugin(nullptr);
    component.addPlugin(&plugin);
    component.setMainUrlForTesting(main);
    auto proxy = std::make_shared<HmiProxy>(&component);
    proxy->systemStartInProgress();
    ASSERT_EQ(component.engine()->rootObjects().size(), 1);
    QObject* page = component.engine()->rootObjects().first();
    EXPECT_EQ(page->property("measurement").toString(), QStringLiteral("Measurement"));
    EXPECT_EQ(page->property("title").toString(), QStringLiteral("KovaPlus UV/VIS Demo"));

    const std::pair<const char*, const char*> refused[] = {
        {"ContextManager", "global object"},
        {"InteractionController", "global object"},
        {"ContextBase", "global object"},
        {"HamburgerMenuModel", "Can only be created from C++"},
        {"AbstractInteractionModel", "Can only be created from C++"},
    };
    for (const auto& [type, reason] : refused) {
        QQmlComponent creator(component.engine());
        creator.setData(QByteArray("import ORV.Core 1.0\n") + type + " {}\n", QUrl("qrc:/refused.qml"));
        EXPECT_TRUE(creator.isError()) << type;
        EXPECT_NE(creator.errorString().indexOf(reason), -1) << creator.errorString().toStdString();
    }
    proxy->systemShutdown();
    component.removePlugin(&plugin);
}

TEST(HmiComponent, TheApplicationsMainPageLoadsWithoutWarnings)
{
    testsupport::guiApplication();
    QmlWarnings warnings;
    hmi::component::HmiProxyProvider provider(nullptr);
    HmiComponent component(&provider);
    hmi::component::ProjectHmiPlugin plugin(nullptr);
    component.addPlugin(&plugin);
    auto proxy = std::make_shared<HmiProxy>(&component);
    proxy->systemStartInProgress();
    testsupport::settle();
    ASSERT_EQ(component.engine()->rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(component.engine()->rootObjects().first());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(480, 272));
    EXPECT_EQ(window->title(), QStringLiteral("KovaPlus UV/VIS Demo"));
    EXPECT_NE(testsupport::findObject(window, "interactionLayer200"), nullptr);
    EXPECT_NE(testsupport::findObject(window, "interactionLayer700"), nullptr);
    proxy->systemShutdown();
    component.removePlugin(&plugin);
    EXPECT_EQ(warnings.lines, std::vector<std::string>{});
}

TEST(HmiComponent, AMainPageThatDoesNotLoadEndsTheEventLoopWithMinusOne)
{
    testsupport::guiApplication();
    testsupport::TempDir dir;
    hmi::component::HmiProxyProvider provider(nullptr);
    HmiComponent component(&provider);
    component.setMainUrlForTesting(writeQml(dir, "main.qml", "import QtQuick 2.12\nItem { broken: }\n"));
    auto proxy = std::make_shared<HmiProxy>(&component);
    EXPECT_TRUE(proxy->systemStartInProgress().get());
    // A guard ends a loop that the failure did not end.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), -1);
    EXPECT_TRUE(proxy->systemShutdown().get());
}

TEST(HmiComponent, FontsComeFromTheProgramsResources)
{
    testsupport::guiApplication();
    const QFont before = QGuiApplication::font();
    struct DefaultFonts : hmi::component::IProjectHmiPlugin
    {
        void initProjectSpecificHmi(QQmlApplicationEngine*, hmi::ContextManager*, hmi::HamburgerMenuManager*,
                                    hmi::CompoundControllerBase*) override
        {
        }
        void deinitProjectSpecificHmi() override {}
    } defaults;
    defaults.loadApplicationFont(); // stops the process when the font is missing
    EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("Noto Sans Display"));
    hmi::component::ProjectHmiPlugin plugin(nullptr);
    plugin.loadApplicationFont();
    EXPECT_EQ(QGuiApplication::font().family(),
              QStringLiteral("Noto Sans, Noto Sans CJK SC, Noto Sans Thai"));
    QGuiApplication::setFont(before);

    // The resources themselves hold the faces, whatever the host has installed.
    const struct
    {
        const char* file;
        const char* family;
    } fonts[] = {{":/NotoSansDisplay-Regular.ttf", "Noto Sans Display"},
                 {":/NotoSans-Regular.ttf", "Noto Sans"},
                 {":/NotoSans-SemiCondensed.ttf", "Noto Sans"},
                 {":/NotoSans-SemiCondensedBold.ttf", "Noto Sans"},
                 {":/NotoSansThai-Regular.ttf", "Noto Sans Thai"},
                 {":/NotoSansCJKsc-Regular.otf", "Noto Sans CJK SC"}};
    for (const auto& font : fonts) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(font.file));
        ASSERT_NE(id, -1) << font.file;
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QString::fromLatin1(font.family)))
            << font.file << ": " << QFontDatabase::applicationFontFamilies(id).join(", ").toStdString();
    }
    // The narrow places ask for the semi-condensed family, which the face
    // registers beside Noto Sans, and the text places for Noto Sans at the
    // semi-condensed stretch: both get that face.
    const QFontInfo family(QFont(QStringLiteral("Noto Sans SemiCondensed")));
    EXPECT_TRUE(family.styleName().contains(QStringLiteral("SemiCondensed")) ||
                family.family().contains(QStringLiteral("SemiCondensed")))
        << family.family().toStdString() << " " << family.styleName().toStdString();
    QFont narrow(QStringLiteral("Noto Sans"));
    narrow.setPixelSize(16);
    narrow.setStretch(QFont::SemiCondensed);
    EXPECT_TRUE(QFontInfo(narrow).styleName().contains(QStringLiteral("SemiCondensed")))
        << QFontInfo(narrow).styleName().toStdString();
    narrow.setBold(true);
    EXPECT_TRUE(QFontInfo(narrow).styleName().contains(QStringLiteral("SemiCondensed")))
        << QFontInfo(narrow).styleName().toStdString();
}
