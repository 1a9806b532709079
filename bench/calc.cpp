// The decimal library against the bare decimal work it cannot avoid.
//
// Formula: FormulaEvaluator on a typical substituted quantification formula
// against parsing its six numbers with decfloat(const char*) and applying
// the five operations directly. Goal: within 4x (the evaluator adds the
// operator pass, its stacks and the guarded context).
//
// Cubic fit: fitCubic on 25 points against summing the powers x … x⁶ and
// x·y … x³·y of the same points with direct decfloat calls, the moment pass
// of the plain normal equations. Goal: within 3x (the fit adds centring,
// the solve and the expansion back into powers of x).
#include "util/calc/CurveFitting.h"
#include "util/calc/FormulaEvaluator.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char kFormula[] = "(0.512-0.031)*12.5^2+(0-0.25)";

void BM_FormulaEvaluator(benchmark::State& state)
{
    for (auto _ : state) {
        util::calc::FormulaEvaluator evaluator;
        decfloat value = evaluator.evaluate(kFormula, std::strlen(kFormula));
        benchmark::DoNotOptimize(value);
    }
}

void BM_FormulaByHand(benchmark::State& state)
{
    for (auto _ : state) {
        const decfloat a("0.512"), b("0.031"), c("12.5"), d("2"), e("0"), f("0.25");
        decfloat value = (a - b) * pow(c, d) + (e - f);
        benchmark::DoNotOptimize(value);
    }
}

struct Points
{
    std::vector<decfloat> x, y;
    Points()
    {
        char text[32];
        for (int i = 0; i < 25; ++i) {
            const double v = 0.02 + 0.05 * i;
            std::snprintf(text, sizeof text, "%.3f", v);
            x.emplace_back(text);
            std::snprintf(text, sizeof text, "%.4f", 2.5 * v * v * v - 1.25 * v * v + 12 * v + 0.4);
            y.emplace_back(text);
        }
    }
};

void BM_FitCubic(benchmark::State& state)
{
    const Points p;
    for (auto _ : state) {
        decfloat a3, a2, a1, a0, r, r2;
        util::calc::fitCubic(p.x, p.y, a3, a2, a1, a0, r, r2);
        benchmark::DoNotOptimize(a0);
    }
}

void BM_CubicPowerSums(benchmark::State& state)
{
    const Points p;
    for (auto _ : state) {
        decfloat s[10];
        for (std::size_t i = 0; i < p.x.size(); ++i) {
            const decfloat& x = p.x[i];
            const decfloat x2 = x * x, x3 = x2 * x, x4 = x3 * x, x5 = x4 * x, x6 = x5 * x;
            s[0] += x;
            s[1] += p.y[i];
            s[2] += x2;
            s[3] += x3;
            s[4] += x4;
            s[5] += x5;
            s[6] += x6;
            s[7] += x * p.y[i];
            s[8] += x2 * p.y[i];
            s[9] += x3 * p.y[i];
        }
        benchmark::DoNotOptimize(s);
    }
}

} // namespace

BENCHMARK(BM_FormulaEvaluator);
BENCHMARK(BM_FormulaByHand);
BENCHMARK(BM_FitCubic);
BENCHMARK(BM_CubicPowerSums);

int main(int argc, char** argv)
{
    return benchsupport::RatioReporter::runInterleavedAndPrint(
        argc, argv,
        {{"BM_FormulaEvaluator", "BM_FormulaByHand", "formula evaluator / the operations by hand", 4},
         {"BM_FitCubic", "BM_CubicPowerSums", "cubic fit / its power sums by hand", 3}});
}
