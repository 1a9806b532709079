#pragma once
// Whether another thread of this process sleeps (waits on a lock or a
// condition, or in a call that blocks): a test that holds what that thread
// needs sees it wait so, where a pause would only guess.

#include "support/testsupport.h"

#include <string>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace testsupport {

// The calling thread's id, as /proc/self/task names it.
inline pid_t currentThreadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

inline bool threadSleeps(pid_t tid)
{
    const std::string stat = readFile("/proc/self/task/" + std::to_string(tid) + "/stat");
    const std::size_t end = stat.rfind(')');
    return end != std::string::npos && stat.compare(end, 3, ") S") == 0;
}

} // namespace testsupport
