#pragma once
// A crash writer (tools/storage-writer, tools/kitset-writer) run as a
// process of its own, to be killed in the middle of its work: it reports
// each step it made as a line "<tag> <n>..." on its stdout, which the test
// reads through a pipe. And SQLite's own check of a store file.

#include "support/testsupport.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Starts a program of the build (a crash writer) with the arguments and the
// environment's additions, its stdout on a pipe whose reading end goes to
// readEnd (and, with writeEnd, its stdin on a pipe whose writing end goes
// there); its pid, or -1.
inline pid_t startReportingProgram(const std::string& name, const std::vector<std::string>& arguments,
                                   const std::vector<std::pair<std::string, std::string>>& environment,
                                   int& readEnd, int* writeEnd = nullptr)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    int in[2] = {-1, -1};
    if (writeEnd != nullptr && ::pipe2(in, O_CLOEXEC) != 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return -1;
    }
    const std::string program = programPath(name);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (in[0] >= 0)
            ::dup2(in[0], STDIN_FILENO);
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        for (const auto& [name, value] : environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    readEnd = pid > 0 ? fds[0] : -1;
    if (pid < 0)
        ::close(fds[0]);
    if (writeEnd != nullptr) {
        ::close(in[0]);
        *writeEnd = pid > 0 ? in[1] : -1;
        if (pid < 0)
            ::close(in[1]);
    }
    return pid;
}

// The storage writer (tools/storage-writer).
inline pid_t startStorageWriter(const std::vector<std::string>& arguments,
                                const std::vector<std::pair<std::string, std::string>>& environment,
                                int& readEnd, int* writeEnd = nullptr)
{
    return startReportingProgram("storage-writer", arguments, environment, readEnd, writeEnd);
}

// Lets a paced writer take its next steps: one byte a step.
inline bool letSteps(int writeEnd, std::size_t steps)
{
    const std::string go(steps, 'g');
    return ::write(writeEnd, go.data(), go.size()) == static_cast<ssize_t>(go.size());
}

// Appends what the writer printed next to text; false at the end of the
// pipe or after a minute without a byte.
inline bool readMore(int fd, std::string& text)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 60000) <= 0)
        return false;
    char chunk[4096];
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n <= 0)
        return false;
    text.append(chunk, static_cast<std::size_t>(n));
    return true;
}

// Reads the writer's "<tag> <n>" lines into numbers: up to wanted of them
// (0: to the end of the pipe). Gives up after a minute without a byte.
template <typename Number>
void readReported(int fd, char tag, std::string& pending, std::set<Number>& numbers, std::size_t wanted)
{
    std::size_t seen = 0;
    while ((wanted == 0 || seen < wanted) && readMore(fd, pending)) {
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            if (end > 2 && pending[0] == tag && pending[1] == ' ') {
                numbers.insert(static_cast<Number>(std::strtoul(pending.c_str() + 2, nullptr, 10)));
                ++seen;
            }
            pending.erase(0, end + 1);
        }
    }
}

// All the writer printed, up to the end of the pipe.
inline std::string readToEnd(int fd)
{
    std::string text;
    while (readMore(fd, text)) {
    }
    return text;
}

// SQLite's integrity check of the file: "ok" for a whole store.
inline std::string integrityCheck(const std::string& path)
{
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] != nullptr ? values[0] : "NULL";
                return 0;
            },
            &result, nullptr);
    sqlite3_close(db);
    return result;
}

} // namespace testsupport
