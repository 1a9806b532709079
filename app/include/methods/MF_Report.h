#pragma once
// Method step 5. Prints, exports and sends the results of a sample.

#include "methods/MFReportRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Report : public MFStep<MF_Report, MFReportRecord, 5>
{
};

} // namespace method
