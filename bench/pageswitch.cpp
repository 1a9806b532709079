// Page switches of the running program: the whole component system of
// brelantis-gui in this process, on temporary roots against the simulated
// hardware (its databases made by a first start of the real program), on the
// offscreen platform with the software renderer. The home screen's warm-up
// is let through (the check-chamber popup answered by opening and closing the
// simulated lid); then each page is timed from the call that changes the
// context stack (or the event that makes the program change it) to the
// window's next frame (QQuickWindow::frameSwapped) that shows it, and left
// again as a user leaves it.
//
// Pages: the stand-in page and, back from it, the home page; the coded-test
// main screen, the setup menu, the results history; the photometric,
// quantification, scan and colour parameter screens; the scan's online screen
// with its chart; the scan's result screen with the measured spectrum; a
// stored scan result as the history opens it; the coded-test measurement
// screen as a read kit code opens it (the synthetic kit definitions of the
// source tree installed on the data root, a 10 mm cuvette in the simulated
// holder). Goal: each within 100 ms; the worst is printed. A page whose
// opening waits for a cell command is judged on its time beyond the waits
// that command imposes (listed with the page).
//
// Then the memory a page round trip keeps: the pages in turn, each shown and
// left, 500 round trips; the resident memory (VmRSS) after 50 and after 500,
// each the median over the trips of one cycle of the pages.
// Goal: within 1 MB.
//
//   bench_pageswitch [--rounds N] [--trips N] [--log FILE]
//   (9 rounds, the median printed; 500 trips; --log keeps the program's log)
#include "context/scanquantcolour/ColorParametersContext.h"
#include "context/shared/ContextBase.h"
#include "context/home/HomeContext.h"
#include "context/lists/MultiHistoryResultsContext.h"
#include "context/scanquantcolour/OnlineScreenScanContext.h"
#include "context/photometric/PhotometricParametersContext.h"
#include "context/scanquantcolour/QuantificationParametersContext.h"
#include "context/scanquantcolour/ScanOnlineResultContext.h"
#include "context/scanquantcolour/ScanParametersContext.h"
#include "context/setupmenu/SetupContext.h"
#include "context/lists/SingleResultContext.h"
#include "context/testkits/SpectroMainContext.h"
#include "context/testkits/OnlineScreenSpectroBlankContext.h"
#include "context/testkits/SpectroMeasureContext.h"
#include "context/shared/UVContextBase.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Title.h"
#include "qdchart/WorldPort.h"
#include "program_run.h"
#include "resource/MethodSessions.h"
#include "resource/ResultSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "result/ResultHelper.h"
#include "result/ResultRack.h"
#include "result/sample/Sample.h"
#include "setup/ScreenSaver.h"
#include "support/gui_wait.h"
#include "support/program_in_process.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QEventLoop>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using benchsupport::median;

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

// Lets events and frames run for that many milliseconds.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Milliseconds from the change to the first frame swapped once shown()
// holds; -1 when none came within 10 s.
double untilShown(QQuickWindow* window, const std::function<void()>& change, const std::function<bool()>& shown)
{
    QEventLoop loop;
    QElapsedTimer timer;
    double ms = -1;
    const auto swapped = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (!shown())
            return;
        ms = timer.nsecsElapsed() / 1e6;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    timer.start();
    change();
    window->update();
    if (ms < 0)
        loop.exec();
    QObject::disconnect(swapped);
    return ms;
}

// Resident memory of this process in MB.
double residentMB()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return -1;
    char line[256];
    double kB = -1;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kB = std::atof(line + 6);
    std::fclose(status);
    return kB * 1024 / 1e6;
}

// A finished scan of 401 points (400 to 800 nm) stored as the history lists
// it; its rack's name, empty when it was not stored.
std::string storeScanResult(resource::component::ResourceServiceProxy& resources)
{
    const std::string name = "BENCHSCAN";
    resource::ResultAddSession add;
    resources.requestSession(add);
    if (!add.isActive())
        return {};
    result::ResultRack& rack = add.getResultRack();
    rack.setName(name);
    rack.getMetaData().setValue("PK", name);
    method::Method m;
    auto title = std::make_shared<method::MF_Title>();
    title->getRecord().method_id = "201";
    title->getRecord().m_method_title = "Spectrum";
    title->getRecord().m_analysisType = eAnalysisTypeid_AnalysisType_Scan;
    m.addChild(title);
    m.addChild(std::make_shared<method::MF_Sample>());
    m.addChild(std::make_shared<method::MF_EndOfMethod>());
    rack.setMethod(m);
    rack.getSamples().addSample(std::make_unique<sample::Sample>("S1"));
    std::vector<decfloat> wavelengths, values;
    for (int nm = 400; nm <= 800; ++nm) {
        wavelengths.emplace_back(nm);
        values.emplace_back(0.2 + 0.6 * (nm - 400) / 400.0 * (800 - nm) / 400.0);
    }
    result::ResultHelper helper(&rack);
    helper.setResultInteger("S1", "ApplicationCatalog", 2);
    helper.setResultString("S1", "StandardDateTimeAnalysis", "2024-01-15 09:15:00", 0);
    helper.setResultString("S1", "SampleID", "Juice", 0);
    helper.setResultString("S1", "MethodName", "Spectrum", 0);
    helper.setResultInteger("S1", "Unit", 1);
    helper.setResultInteger("S1", "SampResStat", 0);
    helper.setResultDecimals("S1", "Wavelengths", wavelengths, 0);
    helper.setResultDecimals("S1", "AbsorbanceResults", values, 0);
    const bool stored = add.commit();
    resources.releaseSession(add);
    return stored ? name : std::string();
}

// The code a kit's label carries: test number, lot, expiry month and year.
QByteArray kitCode(std::uint16_t testNumber)
{
    QByteArray payload(35, ' ');
    payload[0] = 'T';
    payload[1] = char(testNumber & 0xff);
    payload[2] = char(testNumber >> 8);
    const char lot[] = "LOT00001";
    for (int i = 0; i < 8; ++i)
        payload[3 + i] = lot[i];
    payload[11] = char(12);
    payload[12] = char(40);
    return payload;
}

struct Page
{
    const char* name;
    // What the user did before (untimed), the change that is timed, and
    // when the page it brings is up.
    std::function<void()> before;
    std::function<void()> show;
    std::function<bool()> shown;
    std::vector<double> ms;
    // Waits the measuring cell's commands impose on the way (not the
    // program's): the page is judged on its time beyond them.
    int cellWaitsMs = 0;
    const char* cellWaits = "";
};

int runPages(QQuickWindow* window, hmi::ContextManager* screens, const benchsupport::TempRoots& roots, int rounds,
             int trips, std::FILE* report)
{
    auto* project = screens->getProxyProvider();
    const auto resources = project != nullptr ? project->getResourceServiceProxy() : nullptr;
    if (!resources) {
        std::fprintf(stderr, "no resource service\n");
        return 1;
    }
    // The warm-up: the check-chamber popup waits for the lid to be opened
    // and closed, then the initialisation methods run.
    const std::string warmUp =
        testsupport::passWarmUp([&](const std::string& line) { return benchsupport::controlCell(roots, line); });
    if (!warmUp.empty()) {
        std::fprintf(stderr, "%s\n", warmUp.c_str());
        return 1;
    }
    settle(1000);
    const std::string stored = storeScanResult(*resources);
    if (stored.empty()) {
        std::fprintf(stderr, "the scan result was not stored\n");
        return 1;
    }

    const auto top = [screens]() -> context::ContextBase* {
        const auto stack = screens->getContextStack();
        return stack.empty() ? nullptr : stack.back();
    };
    const auto always = [] { return true; };
    std::vector<Page> pages;
    const auto add = [&](const char* name, std::function<context::ContextBase*()> make) {
        pages.push_back({name, {}, {}, always, {}});
        Page& page = pages.back();
        page.show = [screens, make] { screens->pushContext(make()); };
    };
    add("screen stand-in", [=] { return new StandInContext(screens); });
    add("coded-test main screen", [=] { return new context::SpectroMainContext(screens); });
    add("setup menu", [=] { return new context::SetupContext(screens); });
    add("results history", [=] { return new context::MultiHistoryResultsContext(screens); });
    add("photometric parameters", [=] { return new context::PhotometricParametersContext(screens, std::string("101")); });
    add("quantification parameters",
        [=] { return new context::QuantificationParametersContext(screens, std::string("301")); });
    add("scan parameters", [=] { return new context::ScanParametersContext(screens, std::string("201")); });
    add("colour parameters", [=] { return new context::ColorParametersContext(screens, std::string("401")); });
    add("scan online screen, chart",
        [=] { return new context::OnlineScreenScanContext(screens, resource::MethodEditSession("201")); });
    add("scan result screen, spectrum", [=] {
        context::ScanOnlineResultContext::Points points;
        for (int nm = 400; nm <= 800; ++nm)
            points.push_back({static_cast<double>(nm), 0.2 + 0.6 * (nm - 400) / 400.0 * (800 - nm) / 400.0});
        qdchart::WorldPort port;
        port.xMin = 400;
        port.xMax = 800;
        port.yMin = -0.2;
        port.yMax = 1.2;
        return new context::ScanOnlineResultContext(screens, resource::MethodEditSession("201"), points, port,
                                                    {points[200]}, {}, false);
    });
    add("stored scan result", [=] { return new context::SingleResultContext(screens, QString::fromStdString(stored), 0); });
    // The coded-test screen opened by its home button (which hands it the
    // reader's codes), then the code read as the internal reader delivers it.
    pages.push_back({"coded-test measurement (kit code read)", [] { g_homeContext->appSpectroBtnClicked(); },
                     [] { g_homeContext->slotInternalBarcodeScan(kitCode(10001)); },
                     // Its zero run's screen follows at once when no zero is kept.
                     [=] {
                         const auto stack = screens->getContextStack();
                         return std::any_of(stack.begin(), stack.end(), [](context::ContextBase* screen) {
                             return qobject_cast<context::SpectroMeasureContext*>(screen) != nullptr;
                         });
                     },
                     {},
                     // The cuvette position is read before the page opens.
                     300,
                     "RSCT: 100 ms after sending, 200 ms before its reply is read"});

    // Back to the home screen as a user leaves: a run the coded test started
    // (its zero) is stopped and its screen left; each screen gives its
    // method back, then goes.
    const auto leave = [&] {
        for (context::ContextBase* screen : screens->getContextStack()) {
            auto* measure = qobject_cast<context::SpectroMeasureContext*>(screen);
            QPointer<context::OnlineScreenSpectroBlankContext> online =
                measure != nullptr ? measure->onlineScreen() : nullptr;
            if (online.isNull() || online->jobId() == 0)
                continue;
            online->sendJobMessage(context::UVContextBase::kUserStop);
            // The stopped run ends and leaves its screen before the user goes home.
            if (!testsupport::waitUntil(
                    [&] {
                        return (online.isNull() || top() != online.data()) &&
                               !setup::ScreenSaver::instance()->m_jobRunning;
                    },
                    30000))
                std::fprintf(stderr, "the coded test's run did not stop within 30 s\n");
            settle(200);
            break;
        }
        for (int guard = 0; guard < 16 && top() != nullptr; ++guard) {
            if (auto* screen = qobject_cast<context::UVContextBase*>(top()))
                screen->releaseMethodSession();
            screens->popContext(nullptr);
        }
    };
    const auto showAndLeave = [&](Page& page, bool timed) {
        if (page.before) {
            page.before();
            settle(50);
        }
        const double ms = untilShown(window, page.show, page.shown);
        if (timed)
            page.ms.push_back(ms);
        settle(50);
        leave();
        return ms;
    };

    Page home{"home (back from the stand-in)", {}, {}, always, {}};
    for (int round = 0; round < rounds; ++round)
        for (Page& page : pages) {
            if (&page == &pages.front()) {
                page.ms.push_back(untilShown(window, page.show, page.shown));
                settle(50);
                home.ms.push_back(untilShown(window, [&] { leave(); }, always));
            } else {
                showAndLeave(page, true);
            }
            settle(50);
        }

    pages.push_back(home);
    double worst = 0;
    const char* worstName = "";
    bool missing = false;
    for (const Page& page : pages) {
        const double whole = median(page.ms);
        const double m = whole - page.cellWaitsMs;
        missing = missing || std::count(page.ms.begin(), page.ms.end(), -1.0) != 0;
        if (page.cellWaitsMs != 0)
            std::fprintf(report,
                         "%-40s %7.1f ms beyond the cell's %d ms (%s), %.1f ms in all (median of %d; goal: at "
                         "most 100 ms)\n",
                         page.name, m, page.cellWaitsMs, page.cellWaits, whole, rounds);
        else
            std::fprintf(report, "%-40s %7.1f ms (median of %d; goal: at most 100 ms)\n", page.name, m, rounds);
        if (m > worst) {
            worst = m;
            worstName = page.name;
        }
    }
    if (missing)
        std::fprintf(report, "some pages did not show within 10 s (counted as -1)\n");
    std::fflush(report);

    // Round trips of every page in turn. The resident memory is read after
    // each trip of one whole cycle of the pages ending at trip 50, and of the
    // cycle ending at the last trip, and the medians compared: one reading
    // moves by about a megabyte with where in the cycle the heap stands.
    pages.pop_back();
    const int cycle = static_cast<int>(pages.size());
    std::vector<double> early, late;
    for (int trip = 1; trip <= trips; ++trip) {
        showAndLeave(pages[static_cast<std::size_t>(trip) % pages.size()], false);
        settle(10);
        if (trip > 50 - cycle && trip <= 50) {
            settle(200);
            early.push_back(residentMB());
        }
        if (trip > trips - cycle) {
            settle(200);
            late.push_back(residentMB());
        }
        if (trip % 50 == 0) {
            std::fprintf(report, "  %d of %d page round trips, VmRSS %.2f MB\n", trip, trips, residentMB());
            std::fflush(report);
        }
    }
    const double after50 = median(early);
    const double after = median(late);
    std::fprintf(report,
                 "VmRSS after 50 page round trips %.2f MB, after %d %.2f MB (medians over the %d trips of one cycle "
                 "of the pages)\n",
                 after50, trips, after, cycle);
    std::fprintf(report, "page switch, worst (%s) = %.1f ms, %.2f of 100 ms (goal: at most 1)\n", worstName, worst,
                 worst / 100);
    std::fprintf(report, "memory kept by %d page round trips after the first 50 = %.2f MB (goal: at most 1)\n",
                 trips - 50, after - after50);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 9;
    int trips = 500;
    std::string logPath;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--trips") == 0)
            trips = std::max(51, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--log") == 0)
            logPath = argv[++i];
    }
    benchsupport::TempRoots roots;
    // The kit definitions a read code is looked up in.
    for (const char* folder : {"uvspec/watertest/", "uvspec/watertest_differetiation/"}) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::create_directories(roots.dataRoot() + folder, ec);
        for (const auto& file : fs::directory_iterator(std::string(BRELANTIS_SOURCE_DIR) + "/resources/" + folder, ec))
            fs::copy_file(file.path(), roots.dataRoot() + folder + file.path().filename().string(), ec);
        if (ec) {
            std::fprintf(stderr, "the kit definitions were not installed: %s\n", ec.message().c_str());
            return 1;
        }
    }
    {
        // The first start makes the databases.
        benchsupport::Simulators sims(roots);
        benchsupport::ProgramRun first(roots);
        if (first.waitFor("SetupDelegatePlugin::systemIsReady") < 0 || first.terminate() < 0) {
            std::fprintf(stderr, "the first start did not get ready and end\n");
            return 1;
        }
    }
    // A simulator ends once its line has been left closed for a few seconds,
    // and the start in this process may take longer than that under load:
    // fresh simulators for it.
    benchsupport::Simulators sims(roots);
    const QProcessEnvironment env = roots.environment();
    for (const QString& key : env.keys())
        qputenv(key.toLocal8Bit(), env.value(key).toLocal8Bit());

    // The program's log goes to a file of the root; the report keeps standard output.
    std::FILE* report = ::fdopen(::dup(STDOUT_FILENO), "w");
    std::fflush(stdout);
    if (logPath.empty())
        logPath = roots.dataRoot() + "bench.log";
    if (report == nullptr || std::freopen(logPath.c_str(), "w", stdout) == nullptr)
        return 1;

    QGuiApplication app(argc, argv);
    int status = 1;
    const bool started = testsupport::runProgramInProcess([&](const testsupport::ProgramWindow& shown) {
        if (shown.screens == nullptr) {
            std::fprintf(stderr, "the user interface did not come up\n");
            return;
        }
        status = runPages(shown.window, shown.screens, roots, rounds, trips, report);
    });
    if (!started)
        std::fprintf(stderr, "the program did not start (its log: %s)\n", logPath.c_str());
    std::fflush(report);
    return started ? status : 1;
}

#include "pageswitch.moc"
