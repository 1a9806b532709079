#include "setup/SystemRun.h"

#include "core/datetime.h"
#include "core/decfloat.h"
#include "core/left_running.h"
#include "core/log.h"
#include "core/reboot_request.h"
#include "core/shutdown_latch.h"
#include "core/thread.h"
#include "coreex/CServiceHandler.h"
#include "coreex/CServiceHandlerImpl.h"
#include "result/LocalTimeStamps.h"
#include "setup/ProjectServiceHandler.h"
#include "setup/RunMode.h"
#include "setup/StartupFiles.h"
#include "setup/StartupWarmUp.h"
#include "setup/StaticRegistration.h"
#include "setup/UpdateArming.h"
#include "setup/component/SetupDelegatePlugin.h"

#include <cstdlib>
#include <limits>
#include <memory>

namespace setup {

namespace {
// The end waits for work that must end whole as long as it takes: such work
// (a factory reset, a lamp reset, an update's arming) ends by its own bounds,
// and an end that left it half would leave the instrument half changed. An
// arming waits for the update service's answer to its mark only as long as
// the switching off allows, and leaves the rest to its journal.
constexpr std::uint32_t kHoldsWaitMs = std::numeric_limits<std::uint32_t>::max();
} // namespace

namespace systemrun_detail {

coreex::CServiceHandlerImpl* g_kept = nullptr; // the components a given-up job may still call

} // namespace systemrun_detail

bool runComponentSystem(coreex::CServiceHandler& serviceHandler, coreex::CServiceHandlerImpl* implementation,
                        const std::function<void()>& eventLoop)
{
    serviceHandler.setImpl(implementation);
    const bool started = serviceHandler.start(false);
    if (started) {
        component::SetupDelegatePlugin::systemIsReady();
        eventLoop();
        serviceHandler.eventLoopFinished();
    } else {
        // The service handler has named the component that failed.
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "main: the component system did not start");
    }
    // The GUI thread serves no queued call from here on: the waits for it,
    // and the others that would only hold up the end, end at once.
    core::shutdown_latch::raise(started ? "the event loop is over" : "the start failed");
    // Work begun before the raise that must end whole ends before the
    // components it uses go down.
    core::shutdown_latch::wait_for_holds(kHoldsWaitMs, "SystemRun::holdsWait");
    serviceHandler.shutdown();
    serviceHandler.setImpl(nullptr);
    // A job the shutdown gave up on may still call the components: they stay
    // for the rest of the process.
    if (core::left_running::mayGo("the components"))
        delete implementation;
    else
        systemrun_detail::g_kept = implementation;
    return started;
}

StartSettled settleUpdateArming(std::string& told)
{
    switch (UpdateArming::settleFilesAtStart(told)) {
    case UpdateArming::AtStart::restart:
        core::reboot_request::ask();
        return StartSettled::ends;
    case UpdateArming::AtStart::kept:
        return StartSettled::ends;
    case UpdateArming::AtStart::stopped:
        return StartSettled::fails;
    default:
        return StartSettled::goesOn;
    }
}

void prepareProcess()
{
    result::setLocalTimeStamps(1);
    decfloat_context::setDefaultNoNegativeZero(true);
    core::thread::initialize(1);
    core::datetime::setDefaultLocal(true);
}

bool runProgram(bool databaseFoldersCreated, const std::function<void()>& eventLoop)
{
    auto warmUp = std::make_unique<StartupWarmUp>();
    std::srand(static_cast<unsigned int>(core::datetime().toTimeT()));

    prepareDataRoot(databaseFoldersCreated);

    g_ApplicationMode = kApplicationModeStart;

    // Link anchor: the handler registrations made before main are part of
    // the program.
    [[maybe_unused]] const bool handlersRegistered = staticRegistrationDone();

    // For the process: a job the shutdown gave up on may still reach it.
    static coreex::CServiceHandler serviceHandler;
    const bool started =
        runComponentSystem(serviceHandler, new ProjectServiceHandler(&serviceHandler), eventLoop);

    warmUp.reset();
    finishDatabaseRun(databaseFoldersCreated);
    return started;
}

} // namespace setup
