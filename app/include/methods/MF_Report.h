#pragma once
// Method step 5. Prints, exports and sends the results of a sample.

#include "core/decfloat.h"
#include "methods/MFPerformanceTestRecord.h"
#include "methods/MFReportRecord.h"
#include "methods/MFStep.h"
#include "qdchart/WorldPort.h"

#include <vector>

namespace method {

class MF_Report : public MFStep<MF_Report, MFReportRecord, 5>
{
public:
    using ChartPoints = std::vector<qdchart::WorldPoint>;
    using Decimals = std::vector<decfloat>;

    // Charts of the performance tests run from the service menu -------------
    // (MF_ReportCharts.cpp) SVG files in the service results folder, which
    // is created when missing. A chart that cannot be drawn or written is
    // logged; the step goes on.

    // The charts of the analysis type: wavelength accuracy its result and
    // spectrum charts, photometric accuracy its deviation chart, noise, drift
    // and baseline flatness the screen's curve; other types none. The noise
    // and drift charts take their y text from the result "Unit".
    void exportServiceCharts(job::JobExecutionContext& ctx, int analysisType);
    // Deviations of the detected reference peaks against the limit at every
    // reference wavelength. Skipped without reference wavelengths.
    void exportWavelengthAccuracyChart(job::JobExecutionContext& ctx);
    // Absorbance deviations at the active wavelengths of the performance-test
    // record against their limits. Skipped without an active wavelength.
    void exportPhotometricAccuracyChart(job::JobExecutionContext& ctx);
    // For each active position of the record: its limit (tolerance of the
    // reference absorbance plus the calibration uncertainty, 4 decimals), its
    // reference absorbance and its wavelength to the nearest half nanometre.
    void buildPhotometricAccuracyLists(Decimals& limits, Decimals& references, Decimals& wavelengths) const;
    // (x[i], y[i]) for the pairs both lists hold.
    static void buildResultPoints(ChartPoints& points, const Decimals& y, const Decimals& x);
    // (x[i], -limit[i]) to lower and (x[i], limit[i]) to upper, for the pairs
    // both lists hold.
    static void buildLimitPoints(ChartPoints& lower, ChartPoints& upper, const Decimals& limits,
                                 const Decimals& x);
    // y: plus and minus the largest magnitude of both lists, auto-zoomed (all
    // 0: -1 to 1); x: the first to the last x value widened by 1 (span below
    // 50) or 10, one decimal. False, world untouched, without x values.
    static bool calculateWorldPort(qdchart::WorldPort& world, const Decimals& a, const Decimals& b,
                                   const Decimals& x);

    // What the charts read: the method's performance-test record and the
    // visible range and curve of the performance-test screen's chart.
    void setPerformanceTestRecord(const MFPerformanceTestRecord& record) { m_performanceTestRecord = record; }
    void setSpectrumChart(const qdchart::WorldPort& world, ChartPoints points)
    {
        m_spectrumWorldPort = world;
        m_spectrumPoints = std::move(points);
    }

private:
    MFPerformanceTestRecord m_performanceTestRecord;
    qdchart::WorldPort m_spectrumWorldPort;
    ChartPoints m_spectrumPoints;
};

} // namespace method
