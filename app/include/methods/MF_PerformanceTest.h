#pragma once
// Method step 17. Runs a performance test of the instrument.

#include "methods/MFPerformanceTestRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_PerformanceTest : public MFStep<MF_PerformanceTest, MFPerformanceTestRecord, 17>
{
};

} // namespace method
