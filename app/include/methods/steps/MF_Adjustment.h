#pragma once
// Method step 30. Adjusts the optics of the measuring cell: the dark-current
// calibration (analysis type 19) or the system-baseline calibration (18). It
// starts the calibration once the lid is closed, draws the values on the
// adjustment screen as they arrive, restarts after the lid was opened and
// closed again, and stores the values and the outcome in the sample's
// results ("Darkcurrent", "Systembaseline", "AdjustmentWVs",
// "AdjustMainResult").

#include "device/component/cell/MeasureCellProxy.h"
#include "methods/records/MFAdjustmentRecord.h"
#include "methods/MFStep.h"
#include "methods/steps/StepCell.h"

#include <memory>
#include <string>
#include <vector>

namespace context {
class ContextInterfaceMeasureAdjust;
}

namespace method {

class StepWait;

class MF_Adjustment : public MFStep<MF_Adjustment, MFAdjustmentRecord, 30>
{
public:
    // The number of system-baseline values of the UV and the VIS edition.
    static constexpr std::size_t kBaselineCountUV = 811;
    static constexpr std::size_t kBaselineCountVIS = 671;

    MF_Adjustment();
    ~MF_Adjustment() override;

    bool resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                     resource::SessionContainer& sessions) override;
    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override;
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    // False only after a stop (8115 or the user's stop); the cell is then
    // stopped and nothing is stored.
    bool executeImpl(job::JobExecutionContext& ctx) override;
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;

    bool succeeded() const { return m_adjustSucceeded; }

private:
    using Cell = device::component::MeasureCellProxy;
    struct Futures;

    // Starts the calibration of the analysis type when the lid is closed;
    // with the lid open the screen is told and the start waits for the lid.
    void startAdjustment(StepWait& wait, Futures& futures);
    void addAdjustValue(std::uint32_t wavelength, const std::string& value);

    std::shared_ptr<context::ContextInterfaceMeasureAdjust> m_context;
    bool m_adjustSucceeded = false;
    std::vector<Cell::SwaveValue> m_adjusts;
    resource::MeasureCellProxy_ExecuteSession m_measureCellSession;
    StepCell m_cell;
};

} // namespace method
