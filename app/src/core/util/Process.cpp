#include "core/util/Process.h"

#include "core/log.h"
#include "core/platform.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace core::util {
namespace process_detail {

void logWithheld(const std::string& commandLine)
{
    CORE_LOG(CORE, core::log::kLevelWarning, "withheld: %s", commandLine);
}

// Logs the stream's text piece by piece, as fgets hands it over.
void logOutput(FILE* stream)
{
    char buffer[1024];
    while (std::fgets(buffer, sizeof(buffer), stream) != nullptr)
        CORE_LOG(CORE, core::log::kLevelAny, "%s", buffer);
}

} // namespace process_detail

bool Process::execute(const std::string& command, const std::string& arguments, std::string& output,
                      int /*outputLimit*/)
{
    return execute(command, arguments, output) == 0;
}

int Process::execute(const std::string& command, const std::string& arguments, std::string& /*output*/)
{
    std::string line = command;
    if (!arguments.empty())
        line += ' ' + arguments;
    return runCommandLine(line);
}

int Process::runCommandLine(const std::string& commandLine)
{
    if (core::platform::mustWithhold(commandLine)) {
        process_detail::logWithheld(commandLine);
        return 0;
    }
    FILE* pipe = ::popen(commandLine.c_str(), "r");
    if (pipe == nullptr)
        return 1;
    process_detail::logOutput(pipe);
    return ::pclose(pipe) == 0 ? 0 : 1;
}

std::string Process::joined(const std::vector<std::string>& argv)
{
    std::string line;
    for (const std::string& word : argv) {
        if (!line.empty())
            line += ' ';
        line += word;
    }
    return line;
}

int Process::execute(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv.front().empty())
        return 1;
    if (core::platform::mustWithhold(argv)) {
        process_detail::logWithheld(joined(argv));
        return 0;
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& word : argv)
        args.push_back(const_cast<char*>(word.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return 1;
    }
    if (FILE* stream = ::fdopen(fds[0], "r")) {
        process_detail::logOutput(stream);
        std::fclose(stream);
    } else {
        ::close(fds[0]);
    }
    int status = 0;
    pid_t waited;
    do
        waited = ::waitpid(pid, &status, 0);
    while (waited < 0 && errno == EINTR);
    return waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

} // namespace core::util
