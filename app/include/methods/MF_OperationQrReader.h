#pragma once
// Method step 25. Tests the QR reader.

#include "methods/MFOperationQrReaderRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_OperationQrReader : public MFStep<MF_OperationQrReader, MFOperationQrReaderRecord, 25>
{
};

} // namespace method
