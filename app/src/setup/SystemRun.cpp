#include "setup/SystemRun.h"

#include "core/left_running.h"
#include "core/log.h"
#include "core/shutdown_latch.h"
#include "coreex/CServiceHandler.h"
#include "coreex/CServiceHandlerImpl.h"
#include "setup/component/SetupDelegatePlugin.h"

namespace setup {

namespace {
// The longest the end waits for work that must end whole.
constexpr std::uint32_t kHoldsWaitMs = 1500;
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
    core::shutdown_latch::wait_for_holds(kHoldsWaitMs);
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

} // namespace setup
