#pragma once
// Method step 7. Measures the prepared sample of a coded test kit at the
// wave-path step's wavelengths (a correction wavelength first, except in a
// reagent- or sample-blank run) against the blank saved for the optical path.
//
// Per sample the preparation hook makes the coded-test online screen's
// adaptor, plans the wavelengths, hands the cell the saved blank of each
// wavelength, switches lid detection on and, with the lid open, starts the
// barcode reader (blank runs) or waits for the lid to close (identifier
// entered per sample). The execute hook runs the measurement: the lid starts
// and abandons runs (lid-driven mode), or only the screen's 8113 starts one
// (manual mode, the B measurement of a difference pair); codes read with the
// lid open go to the screen. The after hook writes "DiffMeasure", "Unit", the
// correction values and the result texts; the B measurement of a kit without
// difference measurement measures nothing and writes "DiffMeasure" 0. A
// sample whose run ended with the cell's error keeps no measured values.

#include "core/decfloat.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/peripherals/SerialBarcodeRdProxy.h"
#include "methods/MFStep.h"
#include "methods/records/MFTervalinPhotometricRecord.h"
#include "methods/MeasuringRun.h"
#include "methods/steps/StepCell.h"
#include "resource/settings/SpectroSettingRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace context {
class ContextInterfaceMeasureSpectro;
}
namespace errorhandling {
class ErrorHandler;
}

namespace method {

class StepWait;
namespace measuring {
struct RunFutures;
}

class MF_TervalinPhotometric : public MFStep<MF_TervalinPhotometric, MFTervalinPhotometricRecord, 7>,
                               protected measuring::SampleMeasurement
{
public:
    MF_TervalinPhotometric();
    ~MF_TervalinPhotometric() override;

    bool resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                     resource::SessionContainer& sessions) override;
    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override;
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    bool executeImpl(job::JobExecutionContext& ctx) override;
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;

    // One value the cell measured, at its place in the run: rounded, shown
    // on the screen (the first result and the correction value), kept as a
    // result text or as the correction value.
    void addMeasuredValue(std::uint8_t index, const std::string& text);

    const std::vector<std::uint32_t>& wavelengths() const { return m_wavelengths; }
    const std::vector<std::string>& results() const { return m_results; }

private:
    // The B measurement of a kit without difference measurement.
    bool skipsSample() const;
    void fillWavelengths(job::JobExecutionContext& ctx);
    // Lid-driven mode (the lid starts and abandons runs), else manual.
    bool lidDriven(job::JobExecutionContext& ctx) const;
    void startMeasurement(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepWait& wait,
                          measuring::RunFutures& run, bool checkCell);
    // The reader's codes are not watched any more, its auto-scan off.
    void stopScans(StepWait& wait, StepCell::ScanCode& scan);

    resource::SpectroSettingRecord_ReadSession m_spectroSettingSession;
    resource::SerialBarcodeRdProxy_ExecuteSession m_barcodeReaderSession;
    std::shared_ptr<context::ContextInterfaceMeasureSpectro> m_contextInterface;
    decfloat m_sampleTurbidityCorr;
    decfloat m_transmittanceCorr;
    bool m_lidOpen = false;
    bool m_spectroBMeasure = false;
    bool m_differential = false;
    // The plan starts with the correction wavelength.
    bool m_correctionFirst = false;
};

} // namespace method
