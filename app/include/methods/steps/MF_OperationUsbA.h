#pragma once
// Method step 24. The USB port tests of the service menu: the screens check
// the ports; the step keeps the test's job running until the screen finishes
// the test or it is stopped. In the USB-B test (analysis type 25) it reports
// false to the screen once and ends at once.

#include "methods/records/MFOperationUSBARecord.h"
#include "methods/steps/ServiceStep.h"

namespace method {

class MF_OperationUsbA : public ServiceStep<MF_OperationUsbA, MFOperationUSBARecord, 24>
{
public:
    static constexpr const char* kClassName = "MF_OperationUsbA";
    static constexpr ResourceLog kResourceLog = ResourceLog::Scope;

    // True when the screen finished the test (and always in the USB-B test);
    // false after a stop.
    bool executeImpl(job::JobExecutionContext& ctx) override;
};

} // namespace method
