// Page switches of the real user interface (main.qml with the application's
// HMI plug-in) on the offscreen platform with the software renderer: from
// the call that changes the context stack to the window's next frame
// (QQuickWindow::frameSwapped): the push of each screen page whose context
// needs no running services, and the home page as the way back to it (the
// pop of the stand-in page). Goal: at most 100 ms each.
//
//   bench_pageswitch [--rounds N]   (9 rounds, the median printed)
#include "context/ContextBase.h"
#include "context/MultiHistoryResultsContext.h"
#include "context/SetupContext.h"
#include "context/SpectroMainContext.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiComponent.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/ProjectHmiPlugin.h"
#include "program_run.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

QQuickWindow* mainWindow(QQmlApplicationEngine* engine)
{
    const auto roots = engine->rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

// The context of the page tests' stand-in page: a title and the way home.
class StandInContext : public context::ContextBase
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    explicit StandInContext(hmi::ContextManager* screens)
        : ContextBase(QStringLiteral("qrc:/testsupport/PageStandIn.qml"), screens)
    {
    }
    QString title() const { return QStringLiteral("Stand-in"); }
    Q_INVOKABLE void homeClicked() { pop(); }
};

// Milliseconds from the change to the window's next frame; -1 when none
// came within 10 s.
double untilNextFrame(QQuickWindow* window, const std::function<void()>& change)
{
    QEventLoop loop;
    QElapsedTimer timer;
    double ms = -1;
    const auto swapped = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        ms = timer.nsecsElapsed() / 1e6;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    timer.start();
    change();
    window->update();
    loop.exec();
    QObject::disconnect(swapped);
    return ms;
}

// Lets the window settle: events and frames of that many milliseconds.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    int rounds = 9;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[++i]));
    QGuiApplication app(argc, argv);

    hmi::component::HmiProxyProvider provider{nullptr};
    hmi::component::HmiComponent component{&provider};
    hmi::component::ProjectHmiPlugin plugin{nullptr};
    component.addPlugin(&plugin);
    auto proxy = std::make_shared<hmi::component::HmiProxy>(&component);
    provider.setHmiProxy(proxy);
    proxy->systemStartInProgress();
    QQuickWindow* window = nullptr;
    for (int waited = 0; window == nullptr && waited < 30000; waited += 100) {
        settle(100);
        window = component.engine() != nullptr ? mainWindow(component.engine()) : nullptr;
    }
    hmi::ContextManager* screens = component.getContextManager();
    if (window == nullptr || screens == nullptr) {
        std::fprintf(stderr, "the user interface did not come up\n");
        return 1;
    }
    window->show();
    settle(500);

    struct Page
    {
        const char* name;
        std::function<context::ContextBase*()> make;
        std::vector<double> ms;
    };
    std::vector<Page> pages = {
        {"screen stand-in", [&] { return new StandInContext(screens); }, {}},
        {"SpectroMainScreen", [&] { return new context::SpectroMainContext(screens); }, {}},
        {"Setup", [&] { return new context::SetupContext(screens); }, {}},
        {"MultiResultsHistory", [&] { return new context::MultiHistoryResultsContext(screens); }, {}},
    };
    Page home{"home (back from a screen)", {}, {}};
    for (int round = 0; round < rounds; ++round)
        for (Page& page : pages) {
            page.ms.push_back(untilNextFrame(window, [&] { screens->pushContext(page.make()); }));
            settle(100);
            const double back = untilNextFrame(window, [&] { screens->popContext(nullptr); });
            if (&page == &pages.front())
                home.ms.push_back(back);
            settle(100);
        }
    pages.push_back(home);

    for (const Page& page : pages)
        std::printf("%-28s %7.1f ms (median of %d)\n", page.name, benchsupport::median(page.ms), rounds);
    const double homeMs = benchsupport::median(home.ms);
    std::printf("page switch, home page = %.1f ms, %.2f of 100 ms (goal: at most 1)\n", homeMs, homeMs / 100);
    proxy->systemShutdown();
    component.removePlugin(&plugin);
    return 0;
}

#include "pageswitch.moc"
