#pragma once
// Method step 9. Scans a spectrum of the sample.

#include "methods/MFScanRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Scan : public MFStep<MF_Scan, MFScanRecord, 9>
{
};

} // namespace method
