#pragma once
// Method step 12. Holds the settings of a coded test kit.

#include "methods/MFStep.h"
#include "methods/MFTervalinRecord.h"

namespace method {

class MF_Tervalin : public MFStep<MF_Tervalin, MFTervalinRecord, 12>
{
};

} // namespace method
