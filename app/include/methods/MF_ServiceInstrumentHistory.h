#pragma once
// Method step 31. Shows and keeps the instrument history.

#include "methods/MFServiceInstrumentHistoryRecord.h"
#include "methods/MFStep.h"

namespace method {

class MF_ServiceInstrumentHistory
    : public MFStep<MF_ServiceInstrumentHistory, MFServiceInstrumentHistoryRecord, 31>
{
};

} // namespace method
