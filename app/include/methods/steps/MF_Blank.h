#pragma once
// Method step 8. Measures the blank of the method on the measuring cell (at
// the method's wavelengths, or over its spectral range) or reuses the blank
// saved for the cuvette position, shows the values on the online blank
// screen, and keeps the blank in its record, one per optical path, in the
// text form of method::blankdatatext.
//
// A run goes through the preparation hook (the screen adaptor, the blank's
// wavelength plan, the lid, the wait for a blank restart), the execute hook
// (measuring with restarts after the lid or an incomplete result, or reuse,
// then the wait for the user's go) and the after hook (the blank's text into
// the record and the job's rack). A blank that ended with an error is never
// stored or used: the cell is stopped and the job ends.

#include "core/decfloat.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/peripherals/SerialBarcodeRdProxy.h"
#include "methods/records/MFBlankRecord.h"
#include "methods/MFStep.h"
#include "methods/steps/StepCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace context {
class ContextInterfaceMeasureBlank;
}
namespace errorhandling {
class ErrorHandler;
}

namespace method {

class StepWait;

class MF_Blank : public MFStep<MF_Blank, MFBlankRecord, 8>
{
public:
    // Incomplete blanks in a row after which the blank fails (group 13, 34).
    static constexpr int kIncompleteLimit = 3;

    MF_Blank();
    ~MF_Blank() override;

    bool onSuspend(job::JobExecutionContext& ctx) override;
    bool onTerminate(job::JobExecutionContext& ctx) override;
    bool onResume(job::JobExecutionContext& ctx) override;
    bool resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                     resource::SessionContainer& sessions) override;
    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override;
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    bool executeImpl(job::JobExecutionContext& ctx) override;
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;

    // The blank's wavelengths in tenths of a nanometre, a correction
    // wavelength first; the spectral range; EMeasurementType.
    const std::vector<std::uint32_t>& wavelengths() const { return m_wavelengths; }
    int measurementType() const { return m_measurementType; }
    const std::vector<device::component::IOpticalUnit::SwaveBlank>& blanks() const { return m_blanks; }

    // Keeps the text as the saved blank of the slot (0 the fixed path
    // length, 1 to 8 the holder positions) with the local time; no other slot.
    void setSavedBlank(int slot, const std::string& text);
    // The entries of a coded test kit's saved blank at the position that the
    // kit measures: the correction wavelength's (unless the run measures a
    // sample or reagent blank) and the first wavelength's.
    std::string selectTervalinBlank(int position) const;

private:
    using Cell = device::component::MeasureCellProxy;
    struct Futures;
    enum class Outcome
    {
        Done,    // the blank is complete
        Failed,  // ended with an error: cell stopped, job ends
        Stopped, // ended by a stop: nothing more to do, false
    };

    // Preparation: the stored record, the wavelength plan, the lid.
    void refreshRecord(job::JobExecutionContext& ctx);
    // False when the analysis type or range selects no blank.
    bool planWavelengths(int analysisType);
    bool prepareWait(job::JobExecutionContext& ctx, int analysisType);

    bool measureBlank(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, Outcome& outcome);
    // False when the saved blank of the position cannot be read (the step
    // ends) ; measure is set when nothing usable is saved.
    bool reuseBlank(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, bool& measure);
    void startBlankMeasurement(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                               StepWait& wait, Futures& futures, bool checkCuvette);
    void appendBlank(int index, std::uint32_t wavelength, const std::string& value, const std::string& gain);
    // The wait after the blank: true to measure again; else the flags tell a
    // stop or a cuvette change (neither: go on to the samples).
    bool backExecuteImpl(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, bool& userStop,
                         bool& cuvetteChanged);
    // The cuvette was moved: auto-scan, monitor and lid detection off, the
    // cell stopped, the screen told, the job's end; false.
    bool endOnCuvetteChange(job::JobExecutionContext& ctx, StepWait& wait, Futures& futures);
    // The end of a blank with an error: stop sequence, auto-scan off, the
    // error to the handler, analysis finished, the job's end; false.
    bool failBlank(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                   const errorhandling::ErrInfo& err);

    std::shared_ptr<context::ContextInterfaceMeasureBlank> m_context;
    std::vector<std::uint32_t> m_wavelengths;
    decfloat m_maxWavelength;
    decfloat m_minWavelength;
    decfloat m_step;
    bool m_backToSample = false;
    bool m_lidOpen = false;
    bool m_backToBlank = false;
    std::vector<device::component::IOpticalUnit::SwaveBlank> m_blanks;
    // The time of the stored zero a coded test used; empty when it measured
    // its own.
    std::string m_usedZeroTime;
    resource::MeasureCellProxy_ExecuteSession m_measureCellSession;
    resource::SerialBarcodeRdProxy_ExecuteSession m_barcodeSession;
    int m_measurementType = 1;
    bool m_isServiceMode = false;
    int m_analysisType = 0;
    StepCell m_cell;
};

} // namespace method
