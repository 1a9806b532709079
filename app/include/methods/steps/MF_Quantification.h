#pragma once
// Method step 10. Holds the result definitions of a quantification (formula
// results, auxiliary variables, the calibration curve's result), which the
// calculation step reads, and publishes them in each sample's results. It
// measures nothing; it stops the method on an error of the method, a user
// abort, or the user leaving the blank screen for home.

#include "methods/records/MFQuantificationRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Quantification : public MFStep<MF_Quantification, MFQuantificationRecord, 10>
{
public:
    bool resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                     resource::SessionContainer& sessions) override;
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    // False on an error or abort of the method, and on the user going home
    // (8124, the one message it takes).
    bool executeImpl(job::JobExecutionContext& ctx) override;
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
};

} // namespace method
