#pragma once
// Method step 7. Measures a coded test kit.

#include "methods/MFStep.h"
#include "methods/MFTervalinPhotometricRecord.h"

namespace method {

class MF_TervalinPhotometric : public MFStep<MF_TervalinPhotometric, MFTervalinPhotometricRecord, 7>
{
};

} // namespace method
