#include "support/program_in_process.h"

#include "context/home/HomeContext.h"
#include "hmi/ContextManager.h"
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
    std::string told;
    switch (setup::settleUpdateArming(told)) {
    case setup::StartSettled::ends:
        return true;
    case setup::StartSettled::fails:
        return false;
    case setup::StartSettled::goesOn:
        break;
    }
    setup::prepareProcess();
    return setup::runProgram(false, [&] { run(shownProgram()); });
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
