#pragma once
// Method step 26. Tests the lid sensor.

#include "methods/MFOperationLidRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_OperationLid : public MFStep<MF_OperationLid, MFOperationLidRecord, 26>
{
};

} // namespace method
