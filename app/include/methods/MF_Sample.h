#pragma once
// Method step 2. Takes the identity of each sample.

#include "methods/MFSampleRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Sample : public MFStep<MF_Sample, MFSampleRecord, 2>
{
};

} // namespace method
