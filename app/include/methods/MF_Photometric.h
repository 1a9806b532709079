#pragma once
// Method step 6. Measures the sample at the method's fixed wavelengths.

#include "methods/MFPhotometricRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Photometric : public MFStep<MF_Photometric, MFPhotometricRecord, 6>
{
};

} // namespace method
