#pragma once
// Method step 20. Has the measuring cell calibrate its wavelength scale,
// with lid detection off. Reports 1 on going, 2 finished, 3 failed (with the
// popup that offers to continue).

#include "methods/steps/InitializationStep.h"
#include "methods/records/MFWavelengthCalibrationRecord.h"

namespace method {

class MF_WavelengthCalibration
    : public InitializationStep<MF_WavelengthCalibration, MFWavelengthCalibrationRecord, 20>
{
public:
    static constexpr const char* kClassName = "MF_WavelengthCalibration";
    static constexpr ResourceLog kResourceLog = ResourceLog::Line;
    static constexpr InitializationKind kKind{
        kClassName,
        &InitializationKind::Adaptor::updateWavelengthCalibrationState,
        &InitializationKind::Adaptor::signal_wavelengthCalibrationState_finished,
        &InitializationKind::Cell::wavelengthCalib,
        false,
        false,
        false};
};

} // namespace method
