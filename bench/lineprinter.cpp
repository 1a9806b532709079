// Building the line printer's bytes: a printout page of report lines through
// the code-page conversion, and the raster lines of a 144-pixel-wide chart.
// The printer takes 19200 baud (about 1900 bytes/s), so encoding must stay
// far below the time the bytes need on the line.
#include "device/component/peripherals/PrinterL43.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

void BM_ConvertReportLine(benchmark::State& state)
{
    device::component::PrinterL43 printer(nullptr);
    const std::u32string line = U"Nitrat NO\u2083\u207B  12,5 mg/l  \u00B1 0,3  (x\u00B2 = 0,9998)";
    std::string bytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(printer.convertText(line, bytes));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_ConvertReportLine);

void BM_RasterChart(benchmark::State& state)
{
    const std::uint32_t width = 144, height = static_cast<std::uint32_t>(state.range(0));
    std::vector<std::uint8_t> pixels(width * height * 4, 0xFF);
    for (std::size_t i = 0; i < pixels.size(); i += 28)
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(device::component::PrinterLxx::rasterLines(pixels.data(), width, height, 4));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * height));
}
BENCHMARK(BM_RasterChart)->Arg(16)->Arg(400);

} // namespace

BENCHMARK_MAIN();
