#pragma once
// Method step 13. Holds the settings of a coded test kit's difference measurement.

#include "methods/MFStep.h"
#include "methods/MFTervalinDiffRecord.h"

namespace method {

class MF_TervalinDiff : public MFStep<MF_TervalinDiff, MFTervalinDiffRecord, 13>
{
};

} // namespace method
