#pragma once
// Method step 20. Calibrates the wavelength scale.

#include "methods/MFStep.h"
#include "methods/MFWavelengthCalibrationRecord.h"

namespace method {

class MF_WavelengthCalibration : public MFStep<MF_WavelengthCalibration, MFWavelengthCalibrationRecord, 20>
{
};

} // namespace method
