#pragma once
// Method step 14. Holds the settings of the peak and valley search.

#include "methods/MFPeakValleyRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_PeakValley : public MFStep<MF_PeakValley, MFPeakValleyRecord, 14>
{
};

} // namespace method
