#pragma once
// Method step 22. The adjustment step of earlier methods; every hook answers true.

#include "methods/records/MFAdjustmentOldRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_AdjustmentOld : public MFStep<MF_AdjustmentOld, MFAdjustmentOldRecord, 22>
{
};

} // namespace method
