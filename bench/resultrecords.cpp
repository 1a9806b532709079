// Nested result records through the record factory: a wavelength-accuracy output
// with two chart sections and ten test points exported and imported as the XML
// databases do (every nested record found by name in the 85-entry type table), and
// the name look-up alone for the first and the last entry. Every default test
// point parses its empty wavelength text, which the decimal context logs as an
// error on "ALWAYS"; reading and importing points therefore include that logging.
#include "core/bytebuffer.h"
#include "importexport/RecordFactory.h"
#include "importexport/RecordTypeTable.h"
#include "result/MFWavelengthAccuracyOutputRecord.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

MFWavelengthAccuracyOutputRecord fullOutput()
{
    MFWavelengthAccuracyOutputRecord output;
    output.method_id = "VIVUZIDPTWA";
    output.chart_section_list = {result::makeChartSection(0), result::makeChartSection(1)};
    for (int k = 0; k < 10; ++k) {
        WavelengthAccuracyOutputRecord point;
        point.wavelength = decfloat(241.13 + 40 * k);
        point.wavelength.rescale(-2);
        point.indiv_status = eStatus_Passed;
        output.main_results.output_list.push_back(point);
    }
    return output;
}

void registerFactory()
{
    importexport::RecordFactory::instance()->registerCallbacks(
        &importexport::createAddSessionByType, &importexport::createDelSessionByType,
        &importexport::importRecordByType, &importexport::exportRecordByType);
}

void BM_WavelengthOutputTreeExport(benchmark::State& state)
{
    registerFactory();
    const MFWavelengthAccuracyOutputRecord output = fullOutput();
    for (auto _ : state) {
        auto desc = importexport::RecordFactory::instance()->exportRecord(output);
        benchmark::DoNotOptimize(desc.get());
    }
}

void BM_WavelengthOutputTreeImport(benchmark::State& state)
{
    registerFactory();
    const auto desc = importexport::RecordFactory::instance()->exportRecord(fullOutput());
    for (auto _ : state) {
        std::unique_ptr<coreex::abstractrecord> record(importexport::RecordFactory::instance()->importRecord(*desc));
        benchmark::DoNotOptimize(record.get());
    }
}

void BM_WavelengthOutputBlobRoundTrip(benchmark::State& state)
{
    const MFWavelengthAccuracyOutputRecord output = fullOutput();
    MFWavelengthAccuracyOutputRecord back;
    for (auto _ : state) {
        core::bytebuffer buffer(2048);
        core::serialize(output, buffer);
        buffer.rewind();
        benchmark::DoNotOptimize(core::deserialize(back, buffer));
    }
}

void BM_RecordTypeLookUp(benchmark::State& state)
{
    const std::string name = state.range(0) == 0 ? "InstrumentProperties" : "ServiceHistoryItem";
    for (auto _ : state)
        benchmark::DoNotOptimize(importexport::findRecordType(name));
}

} // namespace

BENCHMARK(BM_WavelengthOutputTreeExport);
BENCHMARK(BM_WavelengthOutputTreeImport);
BENCHMARK(BM_WavelengthOutputBlobRoundTrip);
BENCHMARK(BM_RecordTypeLookUp)->Arg(0)->Arg(1);
BENCHMARK_MAIN();
