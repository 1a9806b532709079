#pragma once
// Runs operating-system commands synchronously in the calling thread.
//
// Everything a command writes to its standard output goes to the "CORE" log
// channel (any level), in pieces of at most 1023 bytes; the caller learns only
// whether the command succeeded (exit status 0).
//
// Two forms:
// - a command line run by the shell: only for the system's fixed command
//   lines ("sync", "shutdown -P 0", ...);
// - an argument vector run without a shell: for every command that takes a
//   part from outside the program (a mount point, a file name), so that no
//   such text can change what runs.
//
// Outside the target build, commands that would power off, reboot, set the
// clock, mount or write into /sys or /dev (core::platform::mustWithhold) are
// not run: "withheld: <command line>" goes to "CORE" and success is reported.

#include <string>
#include <vector>

namespace core::util {

class Process
{
public:
    // The command line is the command, then (only when the arguments are not
    // empty) one blank and the arguments. The output text comes back as it was
    // passed; the limit is not used. True when the command ended with status 0.
    static bool execute(const std::string& command, const std::string& arguments, std::string& output,
                        int outputLimit);
    // The same; 0 for status 0, otherwise 1.
    static int execute(const std::string& command, const std::string& arguments, std::string& output);

    // Runs argv[0] (searched in PATH) with the arguments, no shell involved.
    // 0 for exit status 0, otherwise 1 (also when the program is missing).
    static int execute(const std::vector<std::string>& argv);

    // Runs one shell command line; 0 for exit status 0, otherwise 1.
    static int runCommandLine(const std::string& commandLine);

    // The text logged for an argument vector: the words joined by blanks.
    static std::string joined(const std::vector<std::string>& argv);
};

} // namespace core::util
