// The illuminant-C/2° pass over one sample against reading the colour-standard
// table once. The pass reads each colour file once (the table dominates),
// converts the sample's 471 transmittance texts and runs the nine spectral
// scales on them; the goal is to stay within 3x of the table read alone
// (pugixml parse plus the decimal conversion of its 4,239 numbers).
#include "util/color/ColorScales.h"
#include "util/color/AbsorbanceScales.h"
#include "util/color/ColorStandardFiles.h"
#include "util/color/Tristimulus.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace util::color;

namespace {

std::vector<std::string> sampleTexts()
{
    std::vector<std::string> texts;
    for (int nm = 360; nm <= 830; ++nm)
        texts.push_back(std::to_string(40.0 + 55.0 * (nm - 360) / 470.0).substr(0, 7));
    return texts;
}

void BM_ReadTristimulusTable(benchmark::State& state)
{
    const std::string path = colorStandardFolder() + "tristimulus.xml";
    for (auto _ : state) {
        TristimulusTable table;
        benchmark::DoNotOptimize(table.load(path));
    }
}

void BM_IlluminantCPassOfOneSample(benchmark::State& state)
{
    const std::vector<std::string> texts = sampleTexts();
    const WavelengthGrid grid(decfloat(360), decfloat(830), decfloat(1));
    const decfloat pathLength(10);
    for (auto _ : state) {
        ColorStandardFiles files;
        std::vector<decfloat> spectrum;
        spectrum.reserve(texts.size());
        for (const std::string& text : texts)
            spectrum.emplace_back(text);
        const Tristimulus t = tristimulusOfSpectra(files.tristimulusTable(), grid, spectrum, 1, pathLength,
                                                   kIlluminantC, kObserver2)[0];
        const WhitePoint white = files.whitePoints().whitePoint(kIlluminantC, kObserver2);
        const Chromaticity xy = chromaticity(t);
        const CieLab lab = cieLab(t, white);
        const CieLuv luv = cieLuv(xy.x, xy.y, t.Y, white);
        const decfloat yellowness = yellownessIndex(t, kIlluminantC, kObserver2);
        const decfloat hazen = hazenColor(yellowness);
        const decfloat astm = astmHalfUnits(astmColor(t));
        const decfloat gardner = gardnerColor(xy.x, xy.y, files.gardnerStandards());
        const decfloat saybolt = sayboltColor(lab.L, lab.a, lab.b);
        benchmark::DoNotOptimize(luv);
        benchmark::DoNotOptimize(hazen);
        benchmark::DoNotOptimize(astm);
        benchmark::DoNotOptimize(gardner);
        benchmark::DoNotOptimize(saybolt);
    }
}

} // namespace

BENCHMARK(BM_ReadTristimulusTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IlluminantCPassOfOneSample)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
