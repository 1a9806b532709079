#include "support/program_in_process.h"

#include "context/home/HomeContext.h"
#include "core/datetime.h"
#include "core/decfloat.h"
#include "core/thread.h"
#include "coreex/CServiceHandler.h"
#include "hmi/ContextManager.h"
#include "result/LocalTimeStamps.h"
#include "setup/ProjectServiceHandler.h"
#include "setup/RunMode.h"
#include "setup/StartupFiles.h"
#include "setup/StaticRegistration.h"
#include "setup/SystemInfo.h"
#include "setup/SystemRun.h"
#include "support/gui_wait.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <atomic>

namespace testsupport {

namespace {

// The start's own waits (the cell's identity, the store, the initialisation
// methods) on a slow, loaded machine.
constexpr int kStartWaitMs = 300000;

ProgramWindow shownProgram()
{
    ProgramWindow shown;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(w))
            shown.window = quick;
    QQmlEngine* engine = shown.window != nullptr ? qmlEngine(shown.window) : nullptr;
    if (engine != nullptr)
        shown.screens = qobject_cast<hmi::ContextManager*>(
            engine->rootContext()->contextProperty("_contextManager").value<QObject*>());
    if (shown.screens == nullptr)
        shown.window = nullptr;
    return shown;
}

} // namespace

bool runProgramInProcess(const std::function<void(const ProgramWindow&)>& run)
{
    static std::atomic<bool> ran{false};
    if (ran.exchange(true))
        return false;
    result::setLocalTimeStamps(1);
    decfloat_context::setDefaultNoNegativeZero(true);
    core::thread::initialize(1);
    core::datetime::setDefaultLocal(true);
    bool databaseFoldersCreated = false;
    setup::prepareDataRoot(databaseFoldersCreated);
    g_ApplicationMode = kApplicationModeStart;
    [[maybe_unused]] const bool handlersRegistered = setup::staticRegistrationDone();

    coreex::CServiceHandler serviceHandler;
    return setup::runComponentSystem(serviceHandler, new ProjectServiceHandler(&serviceHandler),
                                     [&] { run(shownProgram()); });
}

std::string passWarmUp(const std::function<bool(const std::string&)>& controlCell)
{
    setup::SystemInfo* info = setup::SystemInfo::instance();
    const auto checking = [info] {
        return info->m_chamberCheckHoldsCell.load() && g_homeContext != nullptr &&
               g_homeContext->isLidClosed();
    };
    if (!waitUntil(checking, kStartWaitMs))
        return "the check-chamber popup did not wait with the lid closed";
    if (!controlCell("lid=0"))
        return "the simulated cell did not open its lid";
    // The lid line is polled: it is closed again once the open lid was seen.
    if (!waitUntil([&] { return !g_homeContext->isLidClosed(); }, kStartWaitMs))
        return "the chamber check did not see the lid open";
    if (!controlCell("lid=1"))
        return "the simulated cell did not close its lid";
    if (!waitUntil(
            [] { return g_homeContext->isInitialized() || g_homeContext->isKVISMachineSpecialTipVisible(); },
            kStartWaitMs))
        return "the initialisation did not end";
    return {};
}

} // namespace testsupport
