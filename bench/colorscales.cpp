// The illuminant-C/2° pass over one sample against reading the colour-standard
// table once. The pass reads each colour file once (the table dominates),
// converts the sample's 471 transmittance texts and runs the nine spectral
// scales on them; the goal is to stay within 3x of the table read alone
// (pugixml parse plus the decimal conversion of its 4,239 numbers). The
// calculation step's pass does the same through a sample's results: reading
// the texts, storing every scale's marked texts.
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
BENCHMARK(BM_IlluminantCPassOfOneSample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculationStepIlluminantCPass)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return benchsupport::RatioReporter::runAndPrint(argc, argv, "BM_CalculationStepIlluminantCPass",
                                                    "BM_ReadTristimulusTable",
                                                    "C/2° pass of the calculation step / table read", 3.0);
}
