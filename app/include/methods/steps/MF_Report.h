#pragma once
// Method step 5. Finishes the analysis of a sample: stamps the analysis date
// and time into the results and the rack, prints the analysis, exports it to
// the USB stick and sends it to the PC software, as its record asks; tells
// the online screen that the analysis finished; warns when the stored
// measurement results reach 50, 60, 70, 80 or 90. A performance test or an
// adjustment started from the service menu writes its service result file
// ("service/results/" of the data root) and its charts instead, and is never
// printed, exported or sent; a stopped or failed run writes nothing.
//
// The step leases the line printer and the USB observer itself, only while
// it prints or exports. Every wait for them is bounded: the printer's open
// and type answers 10 s each, the print and the export 120 s; a failure is
// logged and shown in an error popup, and the step goes on.

#include "core/decfloat.h"
#include "methods/records/MFPerformanceTestRecord.h"
#include "methods/records/MFReportRecord.h"
#include "methods/steps/ServiceStep.h"
#include "qdchart/WorldPort.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace context {
class CContext;
}

namespace method {

class MF_Report : public ServiceStep<MF_Report, MFReportRecord, 5>
{
public:
    static constexpr const char* kClassName = "MF_Report";
    static constexpr ResourceLog kResourceLog = ResourceLog::Line;
    static constexpr std::uint32_t kPrinterAnswerMs = 10000;
    static constexpr std::uint32_t kPrintMs = 120000;
    static constexpr std::uint32_t kExportMs = 120000;

    MF_Report();
    ~MF_Report() override;

    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override;
    bool finishesAMeasuredSample() const override { return true; }
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    bool executeImpl(job::JobExecutionContext& ctx) override;
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;

    // Service result files ------------------------------------------------------
    // The file of the method's analysis type (6, 7, 8, 10, 11, 12, 18, 19);
    // nothing for another type.
    void createServiceResultFile(job::JobExecutionContext& ctx);
    // The results folder of the service tools (made when missing) and the
    // file name of the type; the folder alone for a type without a file.
    static std::string getServiceResultFilePath(int analysisType);

    // Charts of the performance tests run from the service menu -------------
    // (MF_ReportCharts.cpp) SVG files in the service results folder, which
    // is created when missing. A chart that cannot be drawn or written is
    // logged; the step goes on.
    using ChartPoints = std::vector<qdchart::WorldPoint>;
    using Decimals = std::vector<decfloat>;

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
    // visible range and curve of the performance-test screen's chart (both
    // taken by the hooks before the run).
    void setPerformanceTestRecord(const MFPerformanceTestRecord& record) { m_performanceTestRecord = record; }
    void setSpectrumChart(const qdchart::WorldPort& world, ChartPoints points)
    {
        m_spectrumWorldPort = world;
        m_spectrumPoints = std::move(points);
    }

    bool isServiceMode() const { return m_isServiceMode; }
    bool isCodedTest() const { return m_isCodedTest; }

private:
    // Print on the line printer, export to the stick, send to the PC.
    void print(job::JobExecutionContext& ctx);
    void exportToStick(job::JobExecutionContext& ctx);
    void sendToPc(job::JobExecutionContext& ctx);
    // The history warning: the number of stored measurement results.
    void warnOnHistorySize(job::JobExecutionContext& ctx);
    void analysisFinished(bool userStop);

    // A copy of the method's performance-test record (types 6 and 7).
    MFPerformanceTestRecord m_performanceTestRecord;
    std::shared_ptr<context::CContext> m_screenInterface;
    bool m_isCodedTest = false;
    bool m_isServiceMode = false;
    // The performance-test screen's chart as the run ended.
    qdchart::WorldPort m_spectrumWorldPort;
    ChartPoints m_spectrumPoints;
};

} // namespace method
