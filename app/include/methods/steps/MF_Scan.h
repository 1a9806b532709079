#pragma once
// Method step 9. Scans a spectrum of the sample between the wave-path step's
// lower and upper wavelengths at its step, for scan methods, colour methods
// whose scale is computed from a spectrum, and the wavelength-accuracy and
// baseline-flatness tests.
//
// Per sample the preparation hook takes the range, the saved blank of the
// optical path and the peak-and-valley settings and waits for a closed lid
// when the identifier is entered per sample; the execute hook sets the
// cell's single mode, hands it the blank in requests of at most 50 records
// and scans (again after the lid was opened, or after a scan with a wrong
// number of points: three in a row fail the sample), then searches the
// peaks and valleys of a scan method's spectrum; the after hook writes the
// range, the points, and the peaks and valleys asked for. A sample whose
// scan ended with the cell's error keeps no measured values.

#include "core/decfloat.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "methods/records/MFPeakValleyRecord.h"
#include "methods/records/MFScanRecord.h"
#include "methods/MFStep.h"
#include "methods/MeasuringRun.h"
#include "methods/steps/StepCell.h"

#include <QPointF>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace context {
class CContext;
}
namespace errorhandling {
class ErrorHandler;
}

namespace method {

class StepWait;

class MF_Scan : public MFStep<MF_Scan, MFScanRecord, 9>, protected measuring::SampleRun
{
public:
    // Blank records per request to the cell.
    static constexpr std::size_t kBlankChunk = 50;

    MF_Scan();
    ~MF_Scan() override;

    bool resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                     resource::SessionContainer& sessions) override;
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    bool executeImpl(job::JobExecutionContext& ctx) override;
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;

    // One point the cell measured: its display text (absorbance to three
    // places, six in a wavelength-accuracy test, transmission to two; not a
    // number stays "NaN") to the screen and the results, the point to the
    // spectrum.
    void addScanPoint(std::uint32_t wavelength, const std::string& value);
    // Up to kBlankChunk blank records from first on, appended to out; their number.
    std::size_t nextBlankChunk(std::size_t first,
                               std::vector<device::component::IOpticalUnit::SwaveBlank>& out) const;

    // Prepares the step for points without a job (benchmarks): no screen.
    void prepareForPoints(int analysisType, int unit);
    const std::vector<std::string>& results() const { return m_results; }
    const std::vector<QPointF>& spectrum() const { return m_spectrum; }

private:
    struct Futures;
    bool skipsSample() const;
    // Points a measurement delivers.
    std::size_t pointsPerMeasurement() const;
    void startSingleModeParamSet(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                                 StepWait& wait, Futures& futures, bool check);
    void restartMeasurement(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                            StepWait& wait, Futures& futures, bool check);
    void searchPeaksAndValleys();
    bool finish(bool search);

    MFPeakValleyRecord m_peakValleyRecord;
    decfloat m_maxWavelength;
    decfloat m_minWavelength;
    decfloat m_step;
    std::shared_ptr<context::CContext> m_contextInterface;
    std::vector<QPointF> m_spectrum;
    std::vector<QPointF> m_peaks;
    std::vector<QPointF> m_valleys;
    measuring::ValueRules m_pointRules; // the value rules of addScanPoint, kept between points
    bool m_lidOpen = false;
};

} // namespace method
