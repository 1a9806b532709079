#pragma once
// One run of the component system, as the program entry makes it.

#include <functional>

namespace coreex {
class CServiceHandler;
class CServiceHandlerImpl;
} // namespace coreex

namespace setup {

// Hands the implementation to the service handler and starts the system
// (stopping at the first failure). Only when it started: tells the setup
// delegate that the system is ready, runs the event loop and reports its
// end. Always, also after a failed start: raises the shutdown latch
// (core/shutdown_latch.h), shuts the system down (the implementation's
// shutdown order: the jobs end first) and deletes the implementation, unless
// a job the shutdown gave up on still runs (core/left_running.h). True when
// the start succeeded.
bool runComponentSystem(coreex::CServiceHandler& serviceHandler, coreex::CServiceHandlerImpl* implementation,
                        const std::function<void()>& eventLoop);

} // namespace setup
