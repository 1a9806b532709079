// The check of a test-kit update's set (importexport::WatertestMethodSet::
// check, as an update runs it before the set is put in place) for main files
// of 100, 1,000 and 2,500 kits, made from the shipped records as the tests
// make them, with the shipped differentiation file. Goal: the cost per kit
// at 2,500 kits within 1.5x of that at 100 kits, so that the check grows
// with the file's size. The files go to $BENCH_DB_DIR, or /var/tmp.

#include "importexport/WatertestMethodSet.h"
#include "ratio_reporter.h"
#include "support/kit_sets.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int kSizes[] = {100, 1000, 2500};

std::string benchPath(const std::string& name)
{
    const char* dir = std::getenv("BENCH_DB_DIR");
    return std::string(dir != nullptr ? dir : "/var/tmp") + "/bench-kitset-" + std::to_string(::getpid()) +
           "-" + name;
}

std::string shipped(const char* relative)
{
    std::ifstream in(std::string(BRELANTIS_SOURCE_DIR) + "/resources/uvspec/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string nameOf(int kits)
{
    return "KitCheck" + std::to_string(kits);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string norm = shipped("watertest/TK20240115_norm.xml");
    const std::string differentiation = benchPath("TK20250101_diff.xml");
    write(differentiation, shipped("watertest_differetiation/TK20240115_diff.xml"));
    for (const int kits : kSizes) {
        const std::string path = benchPath(std::to_string(kits) + "_norm.xml");
        write(path, testsupport::manyKitsFile(norm, kits));
        benchmark::RegisterBenchmark(nameOf(kits).c_str(), [path, differentiation,
                                                            kits](benchmark::State& state) {
            for (auto _ : state) {
                if (importexport::WatertestMethodSet::check(path, differentiation) !=
                    importexport::WatertestMethodSet::Result::installed) {
                    state.SkipWithError("the set was refused");
                    break;
                }
            }
            state.SetItemsProcessed(state.iterations() * kits);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const int kits : kSizes)
        if (const auto times = reporter.times(nameOf(kits)))
            std::printf("check per kit at %d kits: %.1f us\n", kits, times->real / kits * 1e6);
    const auto small = reporter.times(nameOf(kSizes[0]));
    const auto large = reporter.times(nameOf(kSizes[2]));
    if (small && large && small->real > 0)
        std::printf("check per kit at 2500 kits / at 100 kits = %.2f (goal: at most 1.5)\n",
                    (large->real / kSizes[2]) / (small->real / kSizes[0]));
    benchmark::Shutdown();
    for (const int kits : kSizes)
        std::filesystem::remove(benchPath(std::to_string(kits) + "_norm.xml"));
    std::filesystem::remove(differentiation);
    return 0;
}
