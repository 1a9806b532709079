// Entry of brelantis-gui: prepares the process and the data root, decides the
// run mode, runs the component system and the Qt event loop, takes the
// system down (the jobs first, then the rest in reverse order) and ends with
// "sync" and a power-off or reboot.
#include "core/datetime.h"
#include "core/io/path_spec.h"
#include "core/log.h"
#include "core/logger_manager.h"
#include "core/platform.h"
#include "coreex/CServiceHandler.h"
#include "setup/RunMode.h"
#include "setup/StartupFiles.h"
#include "setup/StartupHelpers.h"
#include "setup/SystemRun.h"
#include "setup/TerminationSignals.h"
#include "translator/ThaiWordBreaks.h"
#include "util/CommandLineOptions.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

// Version markers kept in the program image.
[[maybe_unused]] volatile const char kVersionMarker[] = "BRELANTISVERSION_1.1.04_\"29.01.2022\"";
[[maybe_unused]] volatile const char kVersionMarkerShort[] = "BRELANTISVERSION_1.1.04";

namespace {

constexpr char kApplicationName[] = "Brelantis";
constexpr char kSoftwareVersion[] = "1.1.04";
constexpr char kBuildDate[] = "20230109";

constexpr int kOptionCreate = 4;
constexpr int kOptionHelp = 5;

bool alwaysOn()
{
    return core::log::log_channel_ALWAYS().passes(core::log::kLevelAny);
}

// The first option of the command line decides; with more than 60
// arguments none is looked at.
void readCommandLine(int argc, char* argv[], bool& databaseFoldersCreated)
{
    static const CommandLineOption kOptions[] = {{kOptionCreate, "-create", CommandLineOptions::kArgNone},
                                                 {kOptionHelp, "-help", CommandLineOptions::kArgNone},
                                                 {-1, nullptr, CommandLineOptions::kArgNone}};
    CommandLineOptions parser(kOptions, argc, argv);
    parser.next();
    if (parser.lastError() != CommandLineOptions::kErrNone)
        return;
    if (parser.optionId() == kOptionCreate) {
        CORE_LOG(CORE, core::log::kLevelAny, "creating database by command line and exit");
        g_ExitCode = kExitCodeDatabaseCreation;
        databaseFoldersCreated = createDatabaseDirectories();
    } else {
        CORE_LOG(CORE, core::log::kLevelAny, "-create : creates database new");
        g_ExitCode = kExitCodeOrdinaryRun;
        databaseFoldersCreated = false;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Log lines on standard output leave at once, also into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    installCrashHandlers();
    setup::TerminationSignals::install();
    qInstallMessageHandler(qtMessageHandler);

    const std::string applicationName = kApplicationName;

    // An instrument update that an end left half armed is finished or undone
    // before anything uses the data root; its line is logged once logging runs.
    // A terminate signal meanwhile raises the shutdown latch, which ends the
    // settle's wait for the update service.
    std::string updateSettled;
    setup::StartSettled settled = setup::StartSettled::goesOn;
    {
        const setup::EarlyTermination early;
        settled = setup::settleUpdateArming(updateSettled);
    }

    const core::io::path_spec logFolder(core::platform::dataPath("logs/"));
    logFolder.create_directory();

    auto logger = core::log::logger_manager::instance();
    logger->removePrefix(core::log::kPrefixThreadId);
    logger->start(core::platform::dataPath("logs/KovaUV_VIS"));
    logger->addSinks(core::log::kSinkFile);
    logger->addSinks(core::log::kSinkUdp);
    logger->addSinks(core::log::kSinkStdout2);
    logger->addSinks(core::log::kSinkStdout);

    CORE_LOG(ALWAYS, core::log::kLevelEvent, "................%s %s %s", applicationName, kSoftwareVersion,
             kBuildDate);
    logger->shutdown(false); // the banner reaches the file, so the crash line has a file to go to
    setCrashLogFile(logger->currentLogFile());

    core::datetime startTime;
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "%s", startTime.toString());
    if (!updateSettled.empty())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "%s", updateSettled);

    setup::prepareProcess();

    bool databaseFoldersCreated = false;
    // A start that fails for its undo makes no database folders either.
    if (settled != setup::StartSettled::fails)
        readCommandLine(argc, argv, databaseFoldersCreated);

    // Outside the instrument a run touches nothing but its roots: the QML
    // engine keeps its compiled files below the data root, not in the
    // user's cache folder.
    if constexpr (!core::platform::kTargetBuild) {
        const std::string qmlCache = core::platform::dataPath("qmlcache/");
        core::io::path_spec(qmlCache).create_directory();
        qputenv("QML_DISK_CACHE_PATH", QByteArray::fromStdString(qmlCache));
    }

    // Thai lines break between words, the loanwords of the texts too.
    translator::useThaiDictionary();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setApplicationName(QString::fromStdString(applicationName));
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    auto terminationWatch = std::make_unique<setup::TerminationSignals>();

    // A start whose undo could not put the user's data back makes nothing in
    // its place: it fails, and the next start goes on with the undo.
    const bool started = settled == setup::StartSettled::ends ||
                         (settled == setup::StartSettled::goesOn &&
                          setup::runProgram(databaseFoldersCreated, [] { QGuiApplication::exec(); }));

    const int exitStatus = started ? g_ExitCode : kExitCodeStartFailed;
    if (alwaysOn())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "Exiting with ExitCode = %d", exitStatus);
    core::datetime stopTime;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s", stopTime.toString());

    setCrashLogFile(std::string());
    logger->shutdown(true);
    logger->stop();

    // Whoever sent a terminate or interrupt signal decides what happens to
    // the machine: the program only syncs then.
    const bool signalled = setup::TerminationSignals::received() != 0;
    setup::endDevice(setup::processRunner(), !signalled);

    terminationWatch.reset();
    app.reset();
    return exitStatus;
}
