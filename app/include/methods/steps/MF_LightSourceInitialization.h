#pragma once
// Method step 21. Has the measuring cell check the energy of its lamp and
// reports 2 sufficient, 4 low (with the low-light popup) or, for a faulty
// lamp (light-error popup, the warm-up stops), a failed check or a stop, 3.
// Opening the lid during the check stops it (popup); closing it with a
// cuvette in the holder starts it again.

#include "methods/steps/InitializationStep.h"
#include "methods/records/MFLightSourceInitializationRecord.h"

namespace method {

class MF_LightSourceInitialization
    : public InitializationStep<MF_LightSourceInitialization, MFLightSourceInitializationRecord, 21>
{
public:
    static constexpr const char* kClassName = "MF_LightSourceInitialization";
    static constexpr ResourceLog kResourceLog = ResourceLog::None;
    static constexpr InitializationKind kKind{
        kClassName,
        &InitializationKind::Adaptor::updateLightSourceInitialState,
        &InitializationKind::Adaptor::signal_lightSourceInitialState_finished,
        nullptr,
        true,
        false,
        true};
    // Pause before the finished signal; the shutdown cuts it short.
    static constexpr std::uint32_t kFinishedDelayMs = 1000;

    bool executeImpl(job::JobExecutionContext& ctx) override;
    // Logs, pauses a second, sends the finished signal (false).
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
};

} // namespace method
