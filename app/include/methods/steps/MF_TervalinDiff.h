#pragma once
// Method step 13. Holds the definition of a coded test kit's difference test
// (the tests it combines, its expressions, units and ranges) that the
// calculation step reads, and publishes its identity in each sample's
// results. It measures nothing.

#include "methods/MFStep.h"
#include "methods/records/MFTervalinDiffRecord.h"

namespace method {

class MF_TervalinDiff : public MFStep<MF_TervalinDiff, MFTervalinDiffRecord, 13>
{
public:
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    // False when the method holds an error or the user aborted.
    bool executeImpl(job::JobExecutionContext& ctx) override;
    // "EntityNo", "EntityVer", "ArticalNo".
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
};

} // namespace method
