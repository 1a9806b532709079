#pragma once
// Method step 18. Initialises the filter wheel.

#include "methods/MFFilterInitializationRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_FilterInitialization : public MFStep<MF_FilterInitialization, MFFilterInitializationRecord, 18>
{
};

} // namespace method
