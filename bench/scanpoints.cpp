// The scan step's handling of the points of a spectrum against the decimal
// work it cannot avoid.
//
// Points: a 9101-point spectrum (190.0 to 1100.0 nm in steps of 0.1 nm) of
// absorbance texts through MF_Scan::addScanPoint (the display text limited
// and rounded to three places, the point for the chart and the peak search)
// against parsing, rounding and printing the same texts with raw decNumber
// calls. Goal: within 2x. The repetitions run in random order among the
// program's benchmarks, so a busy spell of the machine meets both sides alike.
//
// The peak and valley search over the same spectrum is reported beside.
#include "methods/steps/MF_Scan.h"
#include "methods/MFEnums.h"
#include "methods/helper/MethodHelper.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kFirst = 1900;
constexpr std::uint32_t kLast = 11000;

struct Spectrum
{
    std::vector<std::uint32_t> wavelengths;
    std::vector<std::string> texts;
    Spectrum()
    {
        char text[32];
        for (std::uint32_t wl = kFirst; wl <= kLast; ++wl) {
            const double nm = wl / 10.0;
            const auto band = [&](double centre, double width) {
                const double d = (nm - centre) / width;
                return std::exp(-d * d);
            };
            std::snprintf(text, sizeof text, "%.4f", 0.05 + 0.8 * band(546.0, 40.0) + 0.3 * band(260.0, 25.0));
            wavelengths.push_back(wl);
            texts.emplace_back(text);
        }
    }
};

const Spectrum& spectrum()
{
    static const Spectrum s;
    return s;
}

void BM_ScanStepPoints(benchmark::State& state)
{
    const Spectrum& s = spectrum();
    method::MF_Scan step;
    for (auto _ : state) {
        step.prepareForPoints(eAnalysisTypeid_AnalysisType_Scan, eUnitid_Unit_absorbance);
        for (std::size_t i = 0; i < s.texts.size(); ++i)
            step.addScanPoint(s.wavelengths[i], s.texts[i]);
        benchmark::DoNotOptimize(step.results().data());
    }
    state.counters["points"] = double(s.texts.size());
}

void BM_RawDecNumberPoints(benchmark::State& state)
{
    const Spectrum& s = spectrum();
    decContext ctx;
    decContextDefault(&ctx, DEC_INIT_DECIMAL64);
    ctx.traps = 0;
    decNumber value, places;
    decNumberFromString(&places, "-3", &ctx);
    char out[64];
    std::vector<std::string> texts;
    texts.reserve(s.texts.size());
    for (auto _ : state) {
        texts.clear();
        for (const std::string& text : s.texts) {
            decNumberFromString(&value, text.c_str(), &ctx);
            decNumberRescale(&value, &value, &places, &ctx);
            decNumberToString(&value, out);
            texts.emplace_back(out);
        }
        benchmark::DoNotOptimize(texts.data());
    }
}

void BM_PeakAndValleySearch(benchmark::State& state)
{
    const Spectrum& s = spectrum();
    method::MF_Scan step;
    step.prepareForPoints(eAnalysisTypeid_AnalysisType_Scan, eUnitid_Unit_absorbance);
    for (std::size_t i = 0; i < s.texts.size(); ++i)
        step.addScanPoint(s.wavelengths[i], s.texts[i]);
    for (auto _ : state) {
        std::vector<QPointF> peaks, valleys;
        MethodHelper::findPeaks(step.spectrum(), peaks, true, 3.0, 20.0);
        MethodHelper::findValleys(step.spectrum(), valleys, true, 3.0, 20.0);
        benchmark::DoNotOptimize(peaks.data());
        benchmark::DoNotOptimize(valleys.data());
    }
}

BENCHMARK(BM_ScanStepPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawDecNumberPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeakAndValleySearch)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::RatioReporter::runInterleavedAndPrint(
        argc, argv,
        {{"BM_ScanStepPoints", "BM_RawDecNumberPoints", "scan step points / raw decNumber", 2.0}});
}
