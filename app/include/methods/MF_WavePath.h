#pragma once
// Method step 15. Holds the wavelengths of the method.

#include "methods/MFStep.h"
#include "methods/MFWavePathRecord.h"

namespace method {

class MF_WavePath : public MFStep<MF_WavePath, MFWavePathRecord, 15>
{
};

} // namespace method
