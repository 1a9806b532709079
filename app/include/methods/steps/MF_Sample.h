#pragma once
// Method step 2. Takes the identity of each sample: it makes the sample's
// screen adaptor and, when the method asks for an identifier per sample
// (identifier type 2, variable), waits until the screen confirms one (typed,
// or read by the barcode reader for coded test kits) while it watches the
// job's messages and the cuvette position. Then writes the sample's
// identifier and weight.

#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/peripherals/SerialBarcodeRdProxy.h"
#include "methods/records/MFSampleRecord.h"
#include "methods/MFStep.h"

#include <memory>

namespace context {
class CContext;
}

namespace method {

class MF_Sample : public MFStep<MF_Sample, MFSampleRecord, 2>
{
public:
    MF_Sample();
    ~MF_Sample() override;

    bool resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                     resource::SessionContainer& sessions) override;
    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override;
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    // False on a stop (8115), a user stop or an error of the method, and a
    // cuvette change (which also ends the job).
    bool executeImpl(job::JobExecutionContext& ctx) override;
    // "SampleID", "SampleWeight" (rounded to three decimals in the record),
    // "SampleWeightType".
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;

private:
    std::shared_ptr<context::CContext> m_contextInterface;
    resource::MeasureCellProxy_ExecuteSession m_measureCellSession;
    resource::SerialBarcodeRdProxy_ExecuteSession m_barcodeReaderSession;
};

} // namespace method
