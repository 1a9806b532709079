#pragma once
// The whole component system of brelantis-gui in this process, as the
// program's entry starts it: on the roots that BRELANTIS_DATA_ROOT,
// BRELANTIS_SYSFS_ROOT and BRELANTIS_DEV_ROOT name, against the simulated
// devices on them, its window on the process's GUI application. Free of the
// test framework: the page-switch bench runs the program this way too.

#include <functional>
#include <string>

class QQuickWindow;
namespace hmi {
class ContextManager;
}

namespace testsupport {

// The program's window and the screens shown in it.
struct ProgramWindow
{
    QQuickWindow* window = nullptr;
    hmi::ContextManager* screens = nullptr;
};

// Runs the program's own start (setup::prepareProcess and setup::runProgram,
// as the entry does) with no command line and, once the system started,
// calls `run` in place of the event loop with the window and its screens
// (both null when the user interface did not come up); then the program
// shuts the system down in order. False when the system did
// not start, or when this process made a run before: the program's state is
// the process's, so a process starts it once.
bool runProgramInProcess(const std::function<void(const ProgramWindow&)>& run);

// The home screen's warm-up let through as a user does it: once the
// check-chamber popup waits with the lid closed, the lid is opened, and
// closed again once the check saw it open, each through `controlCell` (a
// line for the simulated cell's control file; true once the simulator took
// it); then the initialisation methods run. Ends when the start-up is
// complete or, on the VIS edition, when the lamp's warm-up tip asks to be
// answered. Empty when it got there, else what did not come.
std::string passWarmUp(const std::function<bool(const std::string&)>& controlCell);

} // namespace testsupport
