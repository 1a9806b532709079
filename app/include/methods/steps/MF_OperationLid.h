#pragma once
// Method step 26. The lid sensor test of the service menu: switches the
// cell's lid detection on and reports the lid state found at the start and
// every later change to the test screen, until the screen finishes the test.
// The screen judges; the step relays.

#include "device/component/cell/MeasureCellProxy.h"
#include "methods/records/MFOperationLidRecord.h"
#include "methods/steps/ServiceStep.h"

namespace method {

class MF_OperationLid
    : public ServiceStep<MF_OperationLid, MFOperationLidRecord, 26, resource::MeasureCellProxy_ExecuteSession>
{
public:
    static constexpr const char* kClassName = "MF_OperationLid";
    static constexpr const char* kResourceName = "RES_MEASURECELL";
    static constexpr ResourceLog kResourceLog = ResourceLog::Scope;

    // True when the screen finished the test; false after a stop or a lid
    // reading that failed (its error went to the method's handler). Lid
    // detection is off again on every way out.
    bool executeImpl(job::JobExecutionContext& ctx) override;
};

} // namespace method
