#pragma once
// Method step 10. Holds the settings of a quantification.

#include "methods/MFQuantificationRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Quantification : public MFStep<MF_Quantification, MFQuantificationRecord, 10>
{
};

} // namespace method
