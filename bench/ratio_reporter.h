#pragma once
// Console output of a benchmark program that also keeps each benchmark's
// time per iteration, to print the ratio of two of them.
//
// With repetitions the median row stands for the benchmark (the mean, the
// deviation and the coefficient of variation rows are printed, not kept);
// without, the single run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace benchsupport {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Seconds per iteration, wall and CPU.
    struct Times
    {
        double real = 0;
        double cpu = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            keep(run);
        ConsoleReporter::ReportRuns(runs);
    }

    // The median when the benchmark was repeated, else its single run.
    std::optional<Times> times(const std::string& name) const
    {
        const auto median = m_medians.find(name);
        if (median != m_medians.end())
            return median->second;
        const auto single = m_singles.find(name);
        if (single != m_singles.end())
            return single->second;
        return std::nullopt;
    }

    // measured / reference by wall time, when both ran.
    std::optional<double> ratio(const std::string& measured, const std::string& reference) const
    {
        const auto m = times(measured);
        const auto r = times(reference);
        if (!m || !r || r->real <= 0)
            return std::nullopt;
        return m->real / r->real;
    }

    // "<label> = <measured / reference> (goal: at most <goal>)", when both ran.
    void printRatio(const char* measured, const char* reference, const char* label, double goal) const
    {
        if (const auto r = ratio(measured, reference))
            std::printf("%s = %.2f (goal: at most %g)\n", label, *r, goal);
    }

    // One ratio line of the end of the output.
    struct Comparison
    {
        const char* measured;
        const char* reference;
        const char* label;
        double goal;
    };

    // Runs the registered benchmarks with this reporter, then prints the ratios.
    static int runAndPrint(int argc, char** argv, std::initializer_list<Comparison> comparisons)
    {
        benchmark::Initialize(&argc, argv);
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        for (const Comparison& c : comparisons)
            reporter.printRatio(c.measured, c.reference, c.label, c.goal);
        benchmark::Shutdown();
        return 0;
    }
    static int runAndPrint(int argc, char** argv, const char* measured, const char* reference,
                           const char* label, double goal)
    {
        return runAndPrint(argc, argv, {{measured, reference, label, goal}});
    }

    // The same with the repetitions of the benchmarks run in random order,
    // so that a change in the machine's load meets both sides of a ratio
    // alike.
    static int runInterleavedAndPrint(int argc, char** argv, std::initializer_list<Comparison> comparisons)
    {
        std::vector<char*> args = interleavedArguments(argc, argv);
        return runAndPrint(static_cast<int>(args.size()) - 1, args.data(), comparisons);
    }

    // The program's arguments (null-terminated) with random interleaving
    // asked for first, so that the command line can still turn it off.
    static std::vector<char*> interleavedArguments(int argc, char** argv)
    {
        static char interleave[] = "--benchmark_enable_random_interleaving=true";
        std::vector<char*> args(argv, argv + argc);
        args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
        args.push_back(nullptr);
        return args;
    }

private:
    void keep(const Run& run)
    {
        if (run.error_occurred || run.iterations <= 0)
            return;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median)
            return;
        // Benchmarks of one program may print in different units.
        const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
        const Times t{run.GetAdjustedRealTime() / unit, run.GetAdjustedCPUTime() / unit};
        (median ? m_medians : m_singles)[run.run_name.function_name] = t;
    }

    std::map<std::string, Times> m_medians;
    std::map<std::string, Times> m_singles;
};

} // namespace benchsupport
