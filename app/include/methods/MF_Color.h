#pragma once
// Method step 11. Holds the settings of a colour measurement.

#include "methods/MFColorRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Color : public MFStep<MF_Color, MFColorRecord, 11>
{
};

} // namespace method
