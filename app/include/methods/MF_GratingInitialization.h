#pragma once
// Method step 19. Initialises the grating.

#include "methods/MFGratingInitializationRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_GratingInitialization : public MFStep<MF_GratingInitialization, MFGratingInitializationRecord, 19>
{
};

} // namespace method
