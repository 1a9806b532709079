#pragma once
// Whether the program's end reboots the instrument instead of powering it off.
//
// The launcher may ask for it with the environment variable REBOOT set to
// exactly "true"; the program's own screens and tasks ask with ask(). The
// environment is never written while the program runs: setenv from one thread
// can move the environment under another thread's getenv (Qt reads TZ and its
// own variables on its threads at any time).
//
//   core::reboot_request::ask();          // any thread
//   if (core::reboot_request::asked())    // the end: "reboot", else "shutdown -P 0"

namespace core::reboot_request {

void ask();
// True once ask() was called, or when REBOOT is "true".
bool asked();
// Tests start each case from no request of the program's own.
void withdrawForTesting();

} // namespace core::reboot_request
