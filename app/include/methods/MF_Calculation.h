#pragma once
// Method step 4. Turns the measured values of a sample into its results.

#include "methods/MFCalculationRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Calculation : public MFStep<MF_Calculation, MFCalculationRecord, 4>
{
};

} // namespace method
