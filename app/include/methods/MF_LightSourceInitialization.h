#pragma once
// Method step 21. Initialises the light sources.

#include "methods/MFLightSourceInitializationRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_LightSourceInitialization
    : public MFStep<MF_LightSourceInitialization, MFLightSourceInitializationRecord, 21>
{
};

} // namespace method
