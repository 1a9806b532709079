#pragma once
// Method step 24. Tests the USB-A port.

#include "methods/MFOperationUSBARecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_OperationUsbA : public MFStep<MF_OperationUsbA, MFOperationUSBARecord, 24>
{
};

} // namespace method
