#pragma once
// Method step 29. Runs the instrument diagnosis.

#include "methods/MFServiceDiagnosisRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_Service_Diagnosis : public MFStep<MF_Service_Diagnosis, MFServiceDiagnosisRecord, 29>
{
};

} // namespace method
