#pragma once
// One run of the component system, as the program entry makes it, and the
// program's start around it, which the entry and an in-process run share.

#include <functional>
#include <string>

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

// The first step of a start, before anything uses the data root (the log
// folder included): what an instrument update's arming left half is finished
// or undone (setup/UpdateArming.h), with the line to log in told.
enum class StartSettled
{
    goesOn,
    // Not to go on: the arming was finished and the instrument restarts into
    // the rescue system (a reboot is asked for), or the end came while the
    // settle waited for the update service (kept for the next start).
    ends,
    // Not to go on, and the start fails: its undo could not put the user
    // data or the files back, which wait for the next start.
    fails,
};
StartSettled settleUpdateArming(std::string& told);

// Readies the process before the program reads its command line: the
// results' local time stamps, decimals without a negative zero, the thread
// registry, local dates.
void prepareProcess();

// The program's run once its GUI application exists: the first frame's
// warm-up, the data root (databaseFoldersCreated: the command line's
// creation run made the database folders; the data root's check may make
// them too), the start mode, the component system with the program's service
// handler, `eventLoop` in place of the event loop, and after it the end of a
// database-creation run. True when the system started.
bool runProgram(bool databaseFoldersCreated, const std::function<void()>& eventLoop);

} // namespace setup
