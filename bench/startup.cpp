// Start of the real brelantis-gui against the simulated hardware, on a fresh
// temporary root each round, against a bare Qt Quick window (bench-bare-window:
// the same Qt, platform and renderer, one small QML file) started just before
// each start of the program, so that both meet the same load:
//
// - the first start (it makes the databases) and the second, each from exec
//   to the first frame of the home screen ("HmiComponent: first frame
//   shown"), as a ratio to the bare window's exec to its first frame; the
//   second start also to its first output line and to
//   "SetupDelegatePlugin::systemIsReady", with its phases between;
// - then, the warm-up let through (the check-chamber popup answered by
//   opening and closing the simulated lid, the initialisation methods run),
//   the CPU time the program takes at the home screen and its resident
//   memory (VmRSS) a while after, in English and with Chinese stored as the
//   language.
//
// Goals: the second start to the home screen, beyond the pause the ordered
// start takes after its schedulers start (a fixed 100 ms step of the
// program's start, longer than the bare window's whole start), at most 1.3
// times the bare window's start; it is also printed as it is. Idle CPU at most
// 1 % of a core; idle memory in English at most 80 MB.
//
//   bench_startup [--rounds N] [--idle-seconds S]   (3 rounds, 20 s)
#include "program_run.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/component/ResourceService.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "resource/settings/LanguageSettingsRecord.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The ordered start's pause after its schedulers start.
constexpr double kStartPauseS = 0.100;

using benchsupport::median;
using benchsupport::ProgramRun;
using benchsupport::Simulators;
using benchsupport::TempRoots;

constexpr char kReady[] = "SetupDelegatePlugin::systemIsReady";
constexpr char kHomeShown[] = "HmiComponent: first frame shown";
constexpr char kBareShown[] = "bare window: first frame shown";
constexpr char kCheckChamber[] = "check chamber, lid closed";
constexpr char kWarmUpEnd[] = "HomeContext::run() end";
constexpr char kLidSeen[] = "LidMonitor open status";

// The lines that mark the phases of a start, in order.
const struct
{
    const char* text;
    const char* name;
} kPhases[] = {
    {"SetupDelegatePlugin::systemStarting()", "first line -> systemStarting"},
    {"Create context Context/Home.qml", "systemStarting -> home context"},
    {"HmiComponent::initQml English loaded", "home context -> English loaded"},
    {"HmiComponent::initQml qrc:/main.qml loaded", "English loaded -> main.qml loaded"},
    {kReady, "main.qml loaded -> ready"},
    {kHomeShown, "ready -> home screen shown"},
};
constexpr std::size_t kPhaseCount = sizeof kPhases / sizeof kPhases[0];

struct Start
{
    double firstLine = -1;
    double ready = -1;
    double shown = -1;
    double marks[kPhaseCount] = {};
};

Start timeStart(ProgramRun& run)
{
    Start s;
    s.shown = run.waitFor(kHomeShown);
    s.ready = run.timeOf(kReady);
    s.firstLine = run.firstLine();
    for (std::size_t i = 0; i < kPhaseCount; ++i)
        s.marks[i] = run.timeOf(kPhases[i].text);
    return s;
}

// Says what did not happen, with the program's last lines; answers 1.
int failed(const ProgramRun& run, const char* what)
{
    std::fprintf(stderr, "%s; the program's last lines:\n", what);
    const auto& lines = run.lines();
    for (std::size_t i = lines.size() > 20 ? lines.size() - 20 : 0; i < lines.size(); ++i)
        std::fprintf(stderr, "  %s\n", lines[i].text.c_str());
    return 1;
}

// Exec to the first frame of the bare Qt Quick window; -1 when none came.
double bareWindow(const TempRoots& roots)
{
    ProgramRun bare(roots, "bench-bare-window");
    return bare.waitFor(kBareShown, 60000);
}

// Lets the warm-up through: the check-chamber popup waits for the lid to be
// opened and closed. True once the warm-up has ended.
bool passWarmUp(ProgramRun& run, const TempRoots& roots)
{
    if (run.waitFor(kCheckChamber) < 0)
        return false;
    // The lid monitor has to see the lid open before it is closed again.
    const std::size_t before = run.lines().size();
    return benchsupport::controlCell(roots, "lid=0") && run.waitForAfter(before, kLidSeen) >= 0 &&
           benchsupport::controlCell(roots, "lid=1") && run.waitFor(kWarmUpEnd) >= 0;
}

// Percent of one core the program used over that many seconds.
double idleCpuPercent(ProgramRun& run, int seconds)
{
    const double before = run.cpuSeconds();
    run.readFor(seconds * 1000);
    const double after = run.cpuSeconds();
    return before < 0 || after < 0 || seconds <= 0 ? -1 : 100 * (after - before) / seconds;
}

// Chinese as the stored language, written into the main store of the data
// root while no program runs.
bool storeChinese(const TempRoots& roots)
{
    const std::string path = roots.dataRoot() + "database/database.sqlite";
    resource::ResourceHandlerManager::clear();
    if (!objectstorage::objectstoragemanager::registerStorage(new objectstorage::objectstorageapp_sqlite(path, 1)))
        return false;
    resource::ResourceHandlerManager::registerHandler(new resource::LanguageSettingsRecord_ResourceHandler);
    bool ok = false;
    {
        resource::component::ResourceService service;
        resource::LanguageSettingsRecord_EditSession session("LanguageSettings");
        service.requestSession(session);
        if (session.isActive()) {
            session.getRecord().m_language = eLanguageid_Language_Chinese;
            ok = session.commit();
        }
        service.releaseSession(session);
    }
    resource::ResourceHandlerManager::clear();
    objectstorage::objectstoragemanager::destroyInstance();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 3;
    int idleSeconds = 20;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--idle-seconds") == 0)
            idleSeconds = std::max(1, std::atoi(argv[++i]));
    }

    std::vector<double> firstShown, firstRatio, firstBare, secondLine, secondReady, secondShown, secondBare,
        secondRatio, secondBeyondPause, idleCpu, english, chinese;
    std::vector<double> shares[kPhaseCount + 1];
    for (int round = 0; round < rounds; ++round) {
        TempRoots roots;
        // Fresh simulators for each start: the simulated cell ends a few
        // seconds after its peer hung up, which a loaded machine can exceed
        // between one start's end and the next start.
        {
            Simulators sims(roots);
            const double bare = bareWindow(roots);
            ProgramRun first(roots);
            const Start s = timeStart(first);
            if (bare < 0 || s.shown < 0 || first.waitFor(kReady) < 0 || first.terminate() < 0)
                return failed(first, bare < 0 ? "the bare window did not show" : "the first start did not show and end");
            firstShown.push_back(s.shown);
            firstBare.push_back(bare);
            firstRatio.push_back(s.shown / bare);
        }
        {
            Simulators sims(roots);
            const double bare = bareWindow(roots);
            ProgramRun second(roots);
            const Start s = timeStart(second);
            if (bare < 0 || s.shown < 0 || s.ready < 0)
                return failed(second, bare < 0 ? "the bare window did not show" : "the second start did not show");
            secondBare.push_back(bare);
            secondShown.push_back(s.shown);
            secondRatio.push_back(s.shown / bare);
            secondBeyondPause.push_back((s.shown - kStartPauseS) / bare);
            secondReady.push_back(s.ready);
            secondLine.push_back(s.firstLine);
            shares[0].push_back(s.firstLine / s.shown);
            double before = s.firstLine;
            for (std::size_t i = 0; i < kPhaseCount; ++i) {
                const double at = s.marks[i] >= 0 ? s.marks[i] : before;
                shares[i + 1].push_back((at - before) / s.shown);
                before = at;
            }
            if (!passWarmUp(second, roots))
                return failed(second, "the warm-up did not end");
            second.readFor(2000); // what the end of the warm-up left to do
            idleCpu.push_back(idleCpuPercent(second, idleSeconds));
            english.push_back(second.residentMB());
            second.terminate();
        }
        if (storeChinese(roots)) {
            Simulators sims(roots);
            ProgramRun third(roots);
            if (third.waitFor(kHomeShown) >= 0 && passWarmUp(third, roots)) {
                third.readFor(idleSeconds * 1000);
                chinese.push_back(third.residentMB());
            }
            third.terminate();
        }
        std::printf("round %d: first start %.3f s (bare window %.3f s), second %.3f s (bare window %.3f s), idle "
                    "CPU %.2f %%, idle %.1f MB English, %.1f MB Chinese\n",
                    round + 1, firstShown.back(), firstBare.back(), secondShown.back(), secondBare.back(),
                    idleCpu.back(), english.back(), chinese.empty() ? -1.0 : chinese.back());
    }

    std::printf("first start: exec -> home screen shown %.3f s, bare window %.3f s\n", median(firstShown),
                median(firstBare));
    std::printf("second start: exec -> first line %.3f s, -> ready %.3f s, -> home screen shown %.3f s, bare "
                "window %.3f s; phases (share of the time to the home screen):\n",
                median(secondLine), median(secondReady), median(secondShown), median(secondBare));
    std::printf("  %-36s %5.1f %%\n", "exec -> first line", 100 * median(shares[0]));
    for (std::size_t i = 0; i < kPhaseCount; ++i)
        std::printf("  %-36s %5.1f %%\n", kPhases[i].name, 100 * median(shares[i + 1]));
    std::printf("idle VmRSS %d s after the warm-up: %.1f MB English, %.1f MB Chinese (goal: English at most 80 MB)\n",
                idleSeconds, median(english), median(chinese));
    std::printf("idle CPU at the home screen = %.2f %% of a core (goal: at most 1 %%)\n", median(idleCpu));
    std::printf("start to the home screen, first start / bare Qt Quick window = %.2f (printed)\n",
                median(firstRatio));
    std::printf("start to the home screen, second start / bare Qt Quick window = %.2f (printed: the goal is "
                "beyond the pause, below)\n",
                median(secondRatio));
    std::printf("start to the home screen beyond the ordered start's fixed %.0f ms pause, second start / bare Qt "
                "Quick window = %.2f (goal: at most 1.3)\n",
                kStartPauseS * 1000, median(secondBeyondPause));
    return 0;
}
