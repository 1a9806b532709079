#pragma once
// Method step 31. Hands the work back to the service instrument-history
// screen that started its job: executing it makes the screen export the
// instrument history, in the job's thread. Needs no device.

#include "methods/records/MFServiceInstrumentHistoryRecord.h"
#include "methods/steps/ServiceStep.h"

namespace method {

class MF_ServiceInstrumentHistory
    : public ServiceStep<MF_ServiceInstrumentHistory, MFServiceInstrumentHistoryRecord, 31>
{
public:
    static constexpr const char* kClassName = "MF_ServiceInstrumentHistory";
    static constexpr ResourceLog kResourceLog = ResourceLog::Scope;

    bool executeImpl(job::JobExecutionContext& ctx) override;
};

} // namespace method
