#pragma once
// Method step 27. Tests the cuvette position sensor.

#include "methods/MFOperationCuvetteRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_OperationCuvette : public MFStep<MF_OperationCuvette, MFOperationCuvetteRecord, 27>
{
};

} // namespace method
