// Start of the real brelantis-gui against the simulated hardware, on a fresh
// temporary root each round: the first start (it makes the databases) and
// the second, each from exec to its first output line and to
// "SetupDelegatePlugin::systemIsReady", with the phases of the second start
// between (as shares of its total); then the resident memory (VmRSS) at the
// home screen a while after ready, in English and with Chinese stored as the
// language. Goals: second start to ready at most 0.5 s (on a quiet machine),
// idle memory in English at most 80 MB.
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

using benchsupport::median;
using benchsupport::ProgramRun;
using benchsupport::Simulators;
using benchsupport::TempRoots;

constexpr char kReady[] = "SetupDelegatePlugin::systemIsReady";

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
};
constexpr std::size_t kPhaseCount = sizeof kPhases / sizeof kPhases[0];

struct Start
{
    double firstLine = -1;
    double ready = -1;
    double marks[kPhaseCount] = {};
};

Start timeStart(ProgramRun& run)
{
    Start s;
    s.ready = run.waitFor(kReady);
    s.firstLine = run.firstLine();
    for (std::size_t i = 0; i < kPhaseCount; ++i)
        s.marks[i] = run.timeOf(kPhases[i].text);
    return s;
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
            idleSeconds = std::max(0, std::atoi(argv[++i]));
    }

    std::vector<double> firstReady, firstLine, secondReady, secondLine, english, chinese;
    std::vector<double> shares[kPhaseCount + 1];
    for (int round = 0; round < rounds; ++round) {
        TempRoots roots;
        Simulators sims(roots);
        {
            ProgramRun first(roots);
            const Start s = timeStart(first);
            if (s.ready < 0 || first.terminate() < 0) {
                std::fprintf(stderr, "first start did not get ready and end\n");
                return 1;
            }
            firstReady.push_back(s.ready);
            firstLine.push_back(s.firstLine);
        }
        {
            ProgramRun second(roots);
            const Start s = timeStart(second);
            if (s.ready < 0) {
                std::fprintf(stderr, "second start did not get ready\n");
                return 1;
            }
            secondReady.push_back(s.ready);
            secondLine.push_back(s.firstLine);
            shares[0].push_back(s.firstLine / s.ready);
            double before = s.firstLine;
            for (std::size_t i = 0; i < kPhaseCount; ++i) {
                const double at = s.marks[i] >= 0 ? s.marks[i] : before;
                shares[i + 1].push_back((at - before) / s.ready);
                before = at;
            }
            second.readFor(idleSeconds * 1000);
            english.push_back(second.residentMB());
            second.terminate();
        }
        if (storeChinese(roots)) {
            ProgramRun third(roots);
            if (third.waitFor(kReady) >= 0) {
                third.readFor(idleSeconds * 1000);
                chinese.push_back(third.residentMB());
            }
            third.terminate();
        }
        std::printf("round %d: first start %.3f s, second %.3f s, idle %.1f MB English, %.1f MB Chinese\n",
                    round + 1, firstReady.back(), secondReady.back(), english.back(),
                    chinese.empty() ? -1.0 : chinese.back());
    }

    std::printf("first start: exec -> first line %.3f s, -> ready %.3f s\n", median(firstLine),
                median(firstReady));
    std::printf("second start: exec -> first line %.3f s, -> ready %.3f s; phases (share of the total):\n",
                median(secondLine), median(secondReady));
    std::printf("  %-36s %5.1f %%\n", "exec -> first line", 100 * median(shares[0]));
    for (std::size_t i = 0; i < kPhaseCount; ++i)
        std::printf("  %-36s %5.1f %%\n", kPhases[i].name, 100 * median(shares[i + 1]));
    std::printf("idle VmRSS %d s after ready: %.1f MB English, %.1f MB Chinese (goal: English at most 80 MB)\n",
                idleSeconds, median(english), median(chinese));
    std::printf("start to ready, second start = %.3f s (goal: at most 0.5 s)\n", median(secondReady));
    return 0;
}
