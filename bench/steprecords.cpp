// The descriptor-driven record engine on the largest method-step record
// (MFQuantificationRecord, 73 fields, 572-byte default blob): blob writing and
// reading (a read goes through a temporary record and one assignment), and the
// parameter-tree export and import used by the XML databases.
#include "core/bytebuffer.h"
#include "importexport/RecordConverter.h"
#include "methods/records/MFQuantificationRecord.h"

#include <benchmark/benchmark.h>

namespace {

void BM_QuantificationBlobWrite(benchmark::State& state)
{
    const MFQuantificationRecord record;
    for (auto _ : state) {
        core::bytebuffer buffer(1024);
        core::serialize(record, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}

void BM_QuantificationBlobRead(benchmark::State& state)
{
    core::bytebuffer blob(1024);
    core::serialize(MFQuantificationRecord(), blob);
    MFQuantificationRecord record;
    for (auto _ : state) {
        blob.rewind();
        benchmark::DoNotOptimize(core::deserialize(record, blob));
    }
}

void BM_QuantificationTreeExport(benchmark::State& state)
{
    const MFQuantificationRecord record;
    for (auto _ : state) {
        auto desc = MFQuantificationRecord_Converter().exportRecord(record);
        benchmark::DoNotOptimize(desc.get());
    }
}

void BM_QuantificationTreeImport(benchmark::State& state)
{
    const auto desc = MFQuantificationRecord_Converter().exportRecord(MFQuantificationRecord());
    for (auto _ : state) {
        auto record = MFQuantificationRecord_Converter().importRecord(*desc);
        benchmark::DoNotOptimize(record.get());
    }
}

} // namespace

BENCHMARK(BM_QuantificationBlobWrite);
BENCHMARK(BM_QuantificationBlobRead);
BENCHMARK(BM_QuantificationTreeExport);
BENCHMARK(BM_QuantificationTreeImport);
BENCHMARK_MAIN();
