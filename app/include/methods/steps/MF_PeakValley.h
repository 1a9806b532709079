#pragma once
// Method step 14. Holds the settings of the peak and valley search that the
// scan step runs on a scan method's spectrum (which of peaks and valleys,
// threshold, prominence, wavelength range) and publishes them in each
// sample's results. It measures nothing.

#include "methods/records/MFPeakValleyRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_PeakValley : public MFStep<MF_PeakValley, MFPeakValleyRecord, 14>
{
public:
    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override;
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    // False when the method holds an error or the user aborted.
    bool executeImpl(job::JobExecutionContext& ctx) override;
    // "PeaksValleys", "Sensitivity", "Threshold", "Prominence", "MinDetect",
    // "MaxDetect"; the decimals rounded to one place in the record too.
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
};

} // namespace method
