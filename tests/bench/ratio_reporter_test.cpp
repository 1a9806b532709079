#include "ratio_reporter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using BenchRun = benchmark::BenchmarkReporter::Run;

// One row: seconds per iteration as the library accumulates them.
BenchRun row(const char* name, double secondsPerIteration, const char* aggregate = nullptr,
        benchmark::TimeUnit unit = benchmark::kMicrosecond)
{
    BenchRun run;
    run.run_name.function_name = name;
    run.time_unit = unit;
    run.iterations = 10;
    run.real_accumulated_time = secondsPerIteration * 10;
    run.cpu_accumulated_time = secondsPerIteration * 10;
    if (aggregate != nullptr) {
        run.run_type = BenchRun::RT_Aggregate;
        run.aggregate_name = aggregate;
        if (std::string(aggregate) == "cv")
            run.aggregate_unit = benchmark::kPercentage;
    }
    return run;
}

// The rows one repeated benchmark reports: three runs, then the aggregates.
std::vector<BenchRun> repeated(const char* name, double a, double b, double c, double median, double cv)
{
    return {row(name, a),           row(name, b),
            row(name, c),           row(name, (a + b + c) / 3, "mean"),
            row(name, median, "median"), row(name, 0.01, "stddev"),
            row(name, cv, "cv")};
}

class RatioReporterRows : public ::testing::Test
{
protected:
    RatioReporterRows() { reporter.SetOutputStream(&console); }
    std::ostringstream console;
    benchsupport::RatioReporter reporter;
};

TEST_F(RatioReporterRows, RepeatedBenchmarksCompareByTheirMedians)
{
    reporter.ReportRuns(repeated("BM_Measured", 3.0, 3.4, 3.3, 3.3, 0.07));
    reporter.ReportRuns(repeated("BM_Reference", 2.0, 2.1, 2.6, 2.1, 0.13));

    const auto r = reporter.ratio("BM_Measured", "BM_Reference");
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, 3.3 / 2.1, 1e-9);
    EXPECT_NE(console.str().find("BM_Measured_cv"), std::string::npos) << "every row still printed";
}

TEST_F(RatioReporterRows, SingleRunsAndMixedUnits)
{
    reporter.ReportRuns({row("BM_Measured", 0.004, nullptr, benchmark::kMillisecond)});
    reporter.ReportRuns({row("BM_Reference", 0.002, nullptr, benchmark::kMicrosecond)});
    const auto r = reporter.ratio("BM_Measured", "BM_Reference");
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, 2.0, 1e-9);
}

TEST_F(RatioReporterRows, MissingOrFailedBenchmarkGivesNoRatio)
{
    BenchRun failed = row("BM_Reference", 1.0);
    failed.error_occurred = true;
    failed.error_message = "skipped";
    reporter.ReportRuns({row("BM_Measured", 1.0), failed});
    EXPECT_FALSE(reporter.ratio("BM_Measured", "BM_Reference").has_value());
    EXPECT_FALSE(reporter.ratio("BM_Measured", "BM_Unknown").has_value());
}

} // namespace
