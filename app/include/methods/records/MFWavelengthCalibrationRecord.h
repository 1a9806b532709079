#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_WavelengthCalibration; 1 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_WAVELENGTH_CALIBRATION_RECORD_FIELDS(F)                                                           \
    F(m_wavelengthCalibrationState, Enum(EInitializationState), eNotInProcess)
COREEX_RECORD(MFWavelengthCalibrationRecord, MF_WAVELENGTH_CALIBRATION_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFWavelengthCalibrationRecord)
