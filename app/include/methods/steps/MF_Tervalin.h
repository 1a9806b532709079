#pragma once
// Method step 12. Holds the definition of a coded test kit (identity, lot and
// expiry, blanks, calibration, citation forms and units, ranges, dilution)
// that the coded-test measuring and calculation steps read, and publishes the
// kit's identity and settings in each sample's results. It measures nothing.

#include "methods/MFStep.h"
#include "methods/records/MFTervalinRecord.h"

namespace method {

class MF_Tervalin : public MFStep<MF_Tervalin, MFTervalinRecord, 12>
{
public:
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    // False when the method holds an error or the user aborted.
    bool executeImpl(job::JobExecutionContext& ctx) override;
    // Takes the record of the method's first coded-test step, then writes
    // "EntityName" ... "Dilution" (the dilution factor rounded to three
    // places in the record too).
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
};

} // namespace method
