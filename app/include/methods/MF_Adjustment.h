#pragma once
// Method step 30. Adjusts the system baseline or the dark current.

#include "methods/MFAdjustmentRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Adjustment : public MFStep<MF_Adjustment, MFAdjustmentRecord, 30>
{
};

} // namespace method
