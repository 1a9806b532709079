#pragma once
// Method step 8. Measures and keeps the blank per optical path.

#include "methods/MFBlankRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Blank : public MFStep<MF_Blank, MFBlankRecord, 8>
{
};

} // namespace method
