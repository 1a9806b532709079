// decfloat against the same operations as plain decNumber calls. The wrapper
// adds a thread-context lookup and a context copy per operation; the goal is
// to stay within 1.5x of the raw library. The text of a value (toChars into
// the caller's buffer, toString as a std::string) is written by decfloat
// itself from the value's coefficient, not by the library, and is compared
// with the library's decNumberToString into a stack buffer: within 1.2x,
// toString included, though a text longer than the string's inline buffer
// (15 characters) costs it one heap allocation that the raw call does not pay.
// The repetitions run in random order among the program's benchmarks, so a
// busy spell of the machine meets both sides of a ratio alike.
#include "core/decfloat.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

namespace {

struct Raw
{
    decContext ctx;
    decNumber a, b, r;
    Raw()
    {
        decContextDefault(&ctx, DEC_INIT_DECIMAL64);
        ctx.traps = 0;
        decNumberFromString(&a, "1234.567890123456", &ctx);
        decNumberFromString(&b, "0.9876543210987654", &ctx);
    }
};

void BM_RawAdd(benchmark::State& state)
{
    Raw raw;
    for (auto _ : state) {
        decNumberAdd(&raw.r, &raw.a, &raw.b, &raw.ctx);
        benchmark::DoNotOptimize(raw.r);
    }
}

void BM_DecfloatAdd(benchmark::State& state)
{
    const decfloat a("1234.567890123456"), b("0.9876543210987654");
    for (auto _ : state) {
        decfloat r = a + b;
        benchmark::DoNotOptimize(r);
    }
}

void BM_RawMultiply(benchmark::State& state)
{
    Raw raw;
    for (auto _ : state) {
        decNumberMultiply(&raw.r, &raw.a, &raw.b, &raw.ctx);
        benchmark::DoNotOptimize(raw.r);
    }
}

void BM_DecfloatMultiply(benchmark::State& state)
{
    const decfloat a("1234.567890123456"), b("0.9876543210987654");
    for (auto _ : state) {
        decfloat r = a * b;
        benchmark::DoNotOptimize(r);
    }
}

void BM_RawToString(benchmark::State& state)
{
    Raw raw;
    char text[64];
    for (auto _ : state) {
        decNumberToString(&raw.a, text);
        benchmark::DoNotOptimize(text);
    }
}

void BM_DecfloatToString(benchmark::State& state)
{
    const decfloat a("1234.567890123456");
    for (auto _ : state) {
        std::string text = a.toString();
        benchmark::DoNotOptimize(text);
    }
}

void BM_RawToStringShort(benchmark::State& state)
{
    Raw raw;
    decNumberFromString(&raw.r, "-12.75", &raw.ctx);
    char text[64];
    for (auto _ : state) {
        decNumberToString(&raw.r, text);
        benchmark::DoNotOptimize(text);
    }
}

void BM_DecfloatToStringShort(benchmark::State& state)
{
    const decfloat a("-12.75");
    for (auto _ : state) {
        std::string text = a.toString();
        benchmark::DoNotOptimize(text);
    }
}

void BM_DecfloatToChars(benchmark::State& state, const char* value)
{
    const decfloat a(value);
    decfloat::chars text;
    for (auto _ : state) {
        a.toChars(text);
        benchmark::DoNotOptimize(text);
    }
}

void BM_RawFromString(benchmark::State& state)
{
    Raw raw;
    for (auto _ : state) {
        decNumberFromString(&raw.r, "1234.567890123456", &raw.ctx);
        benchmark::DoNotOptimize(raw.r);
    }
}

void BM_DecfloatFromString(benchmark::State& state)
{
    for (auto _ : state) {
        decfloat r("1234.567890123456");
        benchmark::DoNotOptimize(r);
    }
}

} // namespace

BENCHMARK(BM_RawAdd);
BENCHMARK(BM_DecfloatAdd);
BENCHMARK(BM_RawMultiply);
BENCHMARK(BM_DecfloatMultiply);
BENCHMARK(BM_RawToString);
BENCHMARK(BM_DecfloatToString);
BENCHMARK(BM_RawToStringShort);
BENCHMARK(BM_DecfloatToStringShort);
BENCHMARK_CAPTURE(BM_DecfloatToChars, long, "1234.567890123456");
BENCHMARK_CAPTURE(BM_DecfloatToChars, short, "-12.75");
BENCHMARK(BM_RawFromString);
BENCHMARK(BM_DecfloatFromString);

int main(int argc, char** argv)
{
    return benchsupport::RatioReporter::runInterleavedAndPrint(
        argc, argv,
        {{"BM_DecfloatAdd", "BM_RawAdd", "add / raw decNumber", 1.5},
         {"BM_DecfloatToChars/long", "BM_RawToString", "toChars, 16 digits / decNumberToString", 1.2},
         {"BM_DecfloatToChars/short", "BM_RawToStringShort", "toChars, short / decNumberToString", 1.2},
         {"BM_DecfloatToString", "BM_RawToString", "toString, 16 digits / decNumberToString", 1.2},
         {"BM_DecfloatToStringShort", "BM_RawToStringShort", "toString, short / decNumberToString", 1.2}});
}
