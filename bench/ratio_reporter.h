#pragma once
// Console output of a benchmark program that also keeps each benchmark's
// real time per iteration, to print the ratio of two of them.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.iterations > 0)
                m_perIteration[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // "<label> = <measured / reference> (goal: at most <goal>)", when both ran.
    void printRatio(const char* measured, const char* reference, const char* label, double goal) const
    {
        const auto m = m_perIteration.find(measured);
        const auto r = m_perIteration.find(reference);
        if (m != m_perIteration.end() && r != m_perIteration.end() && r->second > 0)
            std::printf("%s = %.2f (goal: at most %g)\n", label, m->second / r->second, goal);
    }

    // Runs the registered benchmarks with this reporter.
    static int runAndPrint(int argc, char** argv, const char* measured, const char* reference,
                           const char* label, double goal)
    {
        benchmark::Initialize(&argc, argv);
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printRatio(measured, reference, label, goal);
        benchmark::Shutdown();
        return 0;
    }

private:
    std::map<std::string, double> m_perIteration;
};

} // namespace benchsupport
