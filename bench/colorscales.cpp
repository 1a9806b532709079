// The illuminant-C/2° colour pass over one sample, timed three ways.
//
// The calculation step's pass as a sample pays it (reading the three colour
// files, converting the sample's 471 transmittance texts, running every
// scale, storing their marked texts) against reading the colour-standard
// table alone (pugixml parse plus the decimal conversion of its 4,239
// numbers, which the pass cannot avoid): goal within 3x.
//
// The pass apart from the files (read once before): the texts converted, the
// tristimulus sums and the nine scales, against the work no colour pass can
// leave out, written out by hand with decimal operations: the texts
// converted, the three tristimulus sums over the table's rows, and the
// library's transcendental calls the scales are made of (the three cube roots
// of CIE L*a*b*, the three logarithms of the ASTM colour), which take about
// half of the pass: goal within 2x.
//
// The repetitions run in random order among the program's benchmarks, so a
// busy spell of the machine meets both sides of a ratio alike.
#include "util/color/ColorScales.h"
#include "methods/MFEnums.h"
#include "methods/calculation/Colour.h"
#include "methods/calculation/SampleResults.h"
#include "result/ResultRack.h"
#include "util/color/AbsorbanceScales.h"
#include "util/color/ColorStandardFiles.h"
#include "util/color/Tristimulus.h"

#include "ratio_reporter.h"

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

void BM_ReadColourFiles(benchmark::State& state)
{
    for (auto _ : state) {
        ColorStandardFiles files;
        benchmark::DoNotOptimize(files.tristimulusTable());
        benchmark::DoNotOptimize(files.whitePoints());
        benchmark::DoNotOptimize(files.gardnerStandards());
    }
}

void BM_IlluminantCPassOnReadFiles(benchmark::State& state)
{
    const std::vector<std::string> texts = sampleTexts();
    const WavelengthGrid grid(decfloat(360), decfloat(830), decfloat(1));
    const decfloat pathLength(10);
    ColorStandardFiles files;
    files.tristimulusTable();
    files.whitePoints();
    files.gardnerStandards();
    for (auto _ : state) {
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

// X, Y and Z of the sample under illuminant C, 2° observer, 1 nm steps:
// k = 100 / Σ S·ȳ, then Σ k·T·S·x̄ and its kin, T the fraction of the text;
// then (X/Xn)^(1/3) and its kin, and log10 of X, Y and Z over the ASTM white.
void BM_ColourWorkByHand(benchmark::State& state)
{
    const std::vector<std::string> texts = sampleTexts();
    ColorStandardFiles files;
    std::vector<const TristimulusRow*> rows;
    for (int nm = 360; nm <= 830; ++nm)
        rows.push_back(files.tristimulusTable().find(nm * 10));
    const decfloat hundred(100), hundredth("0.01"), third(1.0 / 3.0);
    const WhitePoint w = files.whitePoints().whitePoint(kIlluminantC, kObserver2);
    const decfloat white[] = {w.X, w.Y, w.Z};
    const decfloat astmWhite[] = {decfloat(98.072), decfloat(100.0), decfloat(118.225)};
    for (auto _ : state) {
        std::vector<decfloat> spectrum;
        spectrum.reserve(texts.size());
        for (const std::string& text : texts)
            spectrum.emplace_back(text);
        decfloat k, x, y, z;
        for (const TristimulusRow* row : rows)
            k += row->value[TristimulusRow::kPowerC] * row->value[TristimulusRow::kYBar2];
        k = hundred / k;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const decfloat weighted = spectrum[i] * hundredth * rows[i]->value[TristimulusRow::kPowerC];
            x += weighted * rows[i]->value[TristimulusRow::kXBar2];
            y += weighted * rows[i]->value[TristimulusRow::kYBar2];
            z += weighted * rows[i]->value[TristimulusRow::kZBar2];
        }
        x *= k;
        y *= k;
        z *= k;
        benchmark::DoNotOptimize(pow(x / white[0], third));
        benchmark::DoNotOptimize(pow(y / white[1], third));
        benchmark::DoNotOptimize(pow(z / white[2], third));
        benchmark::DoNotOptimize(log10(x / astmWhite[0]));
        benchmark::DoNotOptimize(log10(y / astmWhite[1]));
        benchmark::DoNotOptimize(log10(z / astmWhite[2]));
    }
}

void BM_CalculationStepIlluminantCPass(benchmark::State& state)
{
    method::calculation::ColourInputs inputs;
    inputs.colourScale = eColorScale_gardner;
    inputs.illuminant = eIlluminant_C;
    inputs.observer = eObserver_2;
    inputs.wavePath.m_minWavelength = decfloat(360);
    inputs.wavePath.m_maxWavelength = decfloat(830);
    inputs.wavePath.m_step = decfloat(1);
    inputs.opticalPath.m_currentPathLength = decfloat(10);
    result::ResultRack rack("bench");
    method::calculation::SampleResults results(rack, "S1");
    results.setTexts("TransmittanceResults", sampleTexts());
    for (auto _ : state)
        method::calculation::calAllColorScaleResults(inputs, results);
}

} // namespace

BENCHMARK(BM_ReadTristimulusTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadColourFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IlluminantCPassOnReadFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColourWorkByHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculationStepIlluminantCPass)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return benchsupport::RatioReporter::runInterleavedAndPrint(
        argc, argv,
        {{"BM_CalculationStepIlluminantCPass", "BM_ReadTristimulusTable",
          "C/2° pass of the calculation step, files read / table read", 3.0},
         {"BM_IlluminantCPassOnReadFiles", "BM_ColourWorkByHand",
          "C/2° pass apart from the files / tristimulus sums, cube roots and logarithms by hand", 2.0}});
}
