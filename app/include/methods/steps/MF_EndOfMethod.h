#pragma once
// Method step 3. Closes the per-sample block and carries the method's
// statistics flag (MethodHelper::isStatisticsEnabled).

#include "methods/records/MFEndOfMethodRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_EndOfMethod : public MFStep<MF_EndOfMethod, MFEndOfMethodRecord, 3>
{
public:
    bool isBlockEnd() const override { return true; }
    // Only logs; true also while the method's error handler holds an error.
    bool executeImpl(job::JobExecutionContext& ctx) override;
};

} // namespace method
