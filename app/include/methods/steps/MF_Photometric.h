#pragma once
// Method step 6. Measures the sample at the method's fixed wavelengths (the
// wave-path step's, a correction wavelength first) against the blank saved
// for the optical path, for photometric, quantification and colour methods
// and the photometric performance tests.
//
// Per sample the preparation hook plans the wavelengths and the number of
// measurements, makes the online screen's adaptor, hands the cell the saved
// blank of each wavelength and waits for a closed lid when the identifier is
// entered per sample; the execute hook runs measurements on the cell
// (restarted after the lid was opened, or after an incomplete run: three in
// a row fail the sample) until the planned number is complete; the after
// hook writes "Unit", the correction values and the result texts. A sample
// whose run ended with the cell's error keeps no measured values.

#include "core/decfloat.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "methods/records/MFPhotometricRecord.h"
#include "methods/MFStep.h"
#include "methods/MeasuringRun.h"
#include "methods/steps/StepCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace context {
class ContextInterfaceMeasureValues;
}
namespace errorhandling {
class ErrorHandler;
}

namespace method {

class StepWait;
namespace measuring {
struct RunFutures;
}

class MF_Photometric : public MFStep<MF_Photometric, MFPhotometricRecord, 6>, protected measuring::SampleRun
{
public:
    MF_Photometric();
    ~MF_Photometric() override;

    bool resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                     resource::SessionContainer& sessions) override;
    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override;
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    bool executeImpl(job::JobExecutionContext& ctx) override;
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;

    // One value the cell measured, at its position in the run: corrected,
    // limited and rounded, shown on the screen, kept as a result text (or as
    // the correction value).
    void addMeasuredValue(std::uint8_t index, const std::string& text);

    // The sample's plan in tenths of a nanometre, a correction wavelength first.
    const std::vector<std::uint32_t>& wavelengths() const { return m_wavelengths; }
    const std::vector<std::string>& results() const { return m_results; }

private:
    void startMeasurement(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepWait& wait,
                          measuring::RunFutures& run, bool checkCell);
    // Result texts of the measurements completed so far stay; the others go.
    void keepCompletedResults();
    bool isComplete() const;
    // The colour scale of a colour method is measured from a spectrum.
    bool skipsSample() const;

    std::shared_ptr<context::ContextInterfaceMeasureValues> m_contextInterface;
    decfloat m_absorbanceCorr;
    decfloat m_transmittanceCorr;
    std::int16_t m_measurementTarget = 0;
    bool m_lidOpenAtStart = false;
    bool m_backgroundCorrect = false;
};

} // namespace method
