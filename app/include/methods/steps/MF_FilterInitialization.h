#pragma once
// Method step 18. Brings the filter disc of the measuring cell to its
// reference position: in the warm-up at once, in the service
// initialisation test (analysis type 24) on the screen's 8122, again on
// every further 8122. Reports 1 on going, 2 finished, 3 failed (with the
// popup that offers to continue).

#include "methods/steps/InitializationStep.h"
#include "methods/records/MFFilterInitializationRecord.h"

namespace method {

class MF_FilterInitialization
    : public InitializationStep<MF_FilterInitialization, MFFilterInitializationRecord, 18>
{
public:
    static constexpr const char* kClassName = "MF_FilterInitialization";
    static constexpr ResourceLog kResourceLog = ResourceLog::None;
    static constexpr InitializationKind kKind{
        kClassName,
        &InitializationKind::Adaptor::updateFilterInitialState,
        &InitializationKind::Adaptor::signal_filterInitialState_finished,
        &InitializationKind::Cell::filterDiscPosition,
        true,
        true,
        true};
};

} // namespace method
