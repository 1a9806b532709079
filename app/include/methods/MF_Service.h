#pragma once
// Method step 23. Runs a service test.

#include "methods/MFServiceRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Service : public MFStep<MF_Service, MFServiceRecord, 23>
{
};

} // namespace method
