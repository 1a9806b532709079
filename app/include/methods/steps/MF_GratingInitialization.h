#pragma once
// Method step 19. Brings the grating of the measuring cell to its reference
// position, at once in the warm-up and in the service initialisation test.
// Reports 1 on going, 2 finished, 3 failed (with the popup that offers to
// continue).

#include "methods/steps/InitializationStep.h"
#include "methods/records/MFGratingInitializationRecord.h"

namespace method {

class MF_GratingInitialization
    : public InitializationStep<MF_GratingInitialization, MFGratingInitializationRecord, 19>
{
public:
    static constexpr const char* kClassName = "MF_GratingInitialization";
    static constexpr ResourceLog kResourceLog = ResourceLog::None;
    static constexpr InitializationKind kKind{
        kClassName,
        &InitializationKind::Adaptor::updateGratingInitialState,
        &InitializationKind::Adaptor::signal_gratingInitialState_finished,
        &InitializationKind::Cell::gratingPosition,
        true,
        false,
        false};
};

} // namespace method
