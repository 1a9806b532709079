// Cost of the host-safety check that guards every command the process runner starts.
#include "core/platform.h"

#include <benchmark/benchmark.h>

static void BM_MustWithholdHarmless(benchmark::State& state)
{
    const std::string line = "cp /media/data/database/database.sqlite /media/data/backup/database.sqlite";
    for (auto _ : state)
        benchmark::DoNotOptimize(core::platform::mustWithhold(line));
}
BENCHMARK(BM_MustWithholdHarmless);

static void BM_MustWithholdRedirect(benchmark::State& state)
{
    const std::string line = "echo 8 > /sys/class/backlight/backlight/brightness";
    for (auto _ : state)
        benchmark::DoNotOptimize(core::platform::mustWithhold(line));
}
BENCHMARK(BM_MustWithholdRedirect);

BENCHMARK_MAIN();
