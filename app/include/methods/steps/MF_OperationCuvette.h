#pragma once
// Method step 27. The cuvette-changer test of the service menu: switches the
// cell's cuvette-position monitor on and reports the holder position at the
// start and after every change to the test screen, until the screen
// finishes the test. The screen judges; the step relays.

#include "device/component/cell/MeasureCellProxy.h"
#include "methods/records/MFOperationCuvetteRecord.h"
#include "methods/steps/ServiceStep.h"

namespace method {

class MF_OperationCuvette : public ServiceStep<MF_OperationCuvette, MFOperationCuvetteRecord, 27,
                                               resource::MeasureCellProxy_ExecuteSession>
{
public:
    static constexpr const char* kClassName = "MF_OperationCuvette";
    static constexpr const char* kResourceName = "RES_MEASURECELL";
    static constexpr ResourceLog kResourceLog = ResourceLog::Scope;

    // True when the screen finished the test; false after a stop or a
    // position the cell did not deliver (at the start: 53/570). The monitor
    // is off again on every way out.
    bool executeImpl(job::JobExecutionContext& ctx) override;
};

} // namespace method
