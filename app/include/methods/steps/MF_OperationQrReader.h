#pragma once
// Method step 25. The barcode reader test of the service menu: tells the test
// screen whether the built-in reader is there and, for every code read,
// whether a code so far held the test label "HC944735", until the screen
// finishes the test. The screen judges; the step relays.

#include "device/component/peripherals/SerialBarcodeRdProxy.h"
#include "methods/records/MFOperationQrReaderRecord.h"
#include "methods/steps/ServiceStep.h"

namespace method {

class MF_OperationQrReader : public ServiceStep<MF_OperationQrReader, MFOperationQrReaderRecord, 25,
                                                resource::SerialBarcodeRdProxy_ExecuteSession>
{
public:
    static constexpr const char* kClassName = "MF_OperationQrReader";
    static constexpr const char* kResourceName = "RES_SERIALBARCODERD";
    static constexpr ResourceLog kResourceLog = ResourceLog::Scope;
    // The text of the test label.
    static constexpr const char* kTestLabel = "HC944735";

    // True when the screen finished the test; false after a stop. The
    // automatic scanning is off again on every way out.
    bool executeImpl(job::JobExecutionContext& ctx) override;
};

} // namespace method
