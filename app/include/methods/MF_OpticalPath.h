#pragma once
// Method step 16. Checks the cuvette against the method's optical path.

#include "methods/MFOpticalPathRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_OpticalPath : public MFStep<MF_OpticalPath, MFOpticalPathRecord, 16>
{
};

} // namespace method
