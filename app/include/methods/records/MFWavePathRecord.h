#pragma once

#include "core/decfloat.h"
#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_WavePath; 19 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_WAVE_PATH_RECORD_FIELDS(F)                                                                        \
    F(m_colorStep, Enum(EColorStep), eColorStep_1nm)                                                         \
    F(m_wavelength1, Decimal, "400.0")                                                                       \
    F(m_wavelength2, Decimal, "400.0")                                                                       \
    F(m_wavelength3, Decimal, "400.0")                                                                       \
    F(m_wavelength4, Decimal, "400.0")                                                                       \
    F(m_wavelength5, Decimal, "400.0")                                                                       \
    F(m_maxWavelength, Decimal, "500.0")                                                                     \
    F(m_minWavelength, Decimal, "400.0")                                                                     \
    F(m_step, Decimal, "1.0")                                                                                \
    F(m_lamdaCorrect, Decimal, "840.0")                                                                      \
    F(m_lamdaMeasure, Decimal, "400.0")                                                                      \
    F(m_wavelengthNum, Short, 0)                                                                             \
    F(m_backgroundCorrect, Bool, true)                                                                       \
    F(m_prompWavelength, Bool, false)                                                                        \
    F(m_wavelength1Active, Bool, true)                                                                       \
    F(m_wavelength2Active, Bool, false)                                                                      \
    F(m_wavelength3Active, Bool, false)                                                                      \
    F(m_wavelength4Active, Bool, false)                                                                      \
    F(m_wavelength5Active, Bool, false)
COREEX_RECORD(MFWavePathRecord, MF_WAVE_PATH_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFWavePathRecord)
