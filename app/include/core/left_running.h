#pragma once
// Work the shutdown gave up waiting for that still runs: a job that outlived
// the job service's wait. What such work uses (the step, sample and result
// factories, the stores, the components) asks mayGo() before it goes at the
// end, and stays while any runs; the process ends with it kept.
//
// Contract: begin() and end() pair up, each from any thread; mayGo() logs,
// on "CORE", what it keeps.

#include <cstddef>

namespace core {

class left_running
{
public:
    static void begin();
    static void end();
    static std::size_t count();
    // True when nothing given up on runs; otherwise false and a log line
    // naming what stays.
    static bool mayGo(const char* what);
};

} // namespace core
