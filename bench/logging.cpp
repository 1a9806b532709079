// Cost of a log statement on a channel that is off, on a channel that does
// not pass the level, and of a line queued for the log file.
#include "core/log.h"
#include "core/logger_manager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

static void BM_LogChannelOff(benchmark::State& state)
{
    core::log::channel& ch = core::log::log_channel_TESTOUTPUT();
    ch.disable();
    int i = 0;
    for (auto _ : state)
        CORE_LOG(TESTOUTPUT, core::log::kLevelError, "never written %d %s", ++i, "text");
    ch.enable();
    benchmark::DoNotOptimize(i);
}
BENCHMARK(BM_LogChannelOff);

static void BM_LogLevelNotPassed(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state)
        CORE_LOG(RESULT, core::log::kLevelAny, "never written %d %s", ++i, "text");
    benchmark::DoNotOptimize(i);
}
BENCHMARK(BM_LogLevelNotPassed);

// A line formatted, given the program's prefix and copied into the queued
// file buffer; the "Logger" thread writes full buffers to a temporary file.
static void BM_LogQueuedFileLine(benchmark::State& state)
{
    char folder[] = "/tmp/brelantis-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto manager = std::make_shared<core::log::logger_manager>();
    core::log::channel ch("BENCH", core::log::kLevelAny, manager);
    ch.setSinkMask(core::log::kSinkFile);
    ch.setPrefixBits(0x06);
    manager->start(std::string(folder) + "/KovaUV_VIS");
    int i = 0;
    for (auto _ : state)
        CORE_LOG_TO(ch, core::log::kLevelAny, "MeasureCellVDD::%s(%d) sample %d done", "measure", 120, ++i);
    manager->shutdown(true);
    const std::string files[] = {"/KovaUV_VIS.log", "/KovaUV_VIS2.log", "/KovaUV_VIS3.log"};
    for (const auto& f : files)
        ::unlink((std::string(folder) + f).c_str());
    ::rmdir(folder);
}
BENCHMARK(BM_LogQueuedFileLine);

BENCHMARK_MAIN();
