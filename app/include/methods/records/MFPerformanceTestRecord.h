#pragma once

#include "core/decfloat.h"
#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_PerformanceTest; 44 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_PERFORMANCE_TEST_RECORD_FIELDS(F)                                                                 \
    F(m_wavelengthNum, Short, 0)                                                                             \
    F(m_wavelength1, Decimal, "400.00")                                                                      \
    F(m_wavelength2, Decimal, "400.00")                                                                      \
    F(m_wavelength3, Decimal, "400.00")                                                                      \
    F(m_wavelength4, Decimal, "400.00")                                                                      \
    F(m_wavelength5, Decimal, "400.00")                                                                      \
    F(m_wavelength6, Decimal, "400.00")                                                                      \
    F(m_wavelength7, Decimal, "400.00")                                                                      \
    F(m_wavelength8, Decimal, "400.00")                                                                      \
    F(m_wavelength9, Decimal, "400.00")                                                                      \
    F(m_wavelength10, Decimal, "400.00")                                                                     \
    F(m_wavelength1Active, Bool, false)                                                                      \
    F(m_wavelength2Active, Bool, false)                                                                      \
    F(m_wavelength3Active, Bool, false)                                                                      \
    F(m_wavelength4Active, Bool, false)                                                                      \
    F(m_wavelength5Active, Bool, false)                                                                      \
    F(m_wavelength6Active, Bool, false)                                                                      \
    F(m_wavelength7Active, Bool, false)                                                                      \
    F(m_wavelength8Active, Bool, false)                                                                      \
    F(m_wavelength9Active, Bool, false)                                                                      \
    F(m_wavelength10Active, Bool, false)                                                                     \
    F(m_maxWavelength, Decimal, "900.0")                                                                     \
    F(m_minWavelength, Decimal, "190.0")                                                                     \
    F(m_refAbsorbance1, Decimal, "1.0000")                                                                   \
    F(m_refAbsorbance2, Decimal, "1.0000")                                                                   \
    F(m_refAbsorbance3, Decimal, "1.0000")                                                                   \
    F(m_refAbsorbance4, Decimal, "1.0000")                                                                   \
    F(m_refAbsorbance5, Decimal, "1.0000")                                                                   \
    F(m_calibrationUncertainty1, Decimal, "0.14")                                                            \
    F(m_calibrationUncertainty2, Decimal, "0.0100")                                                          \
    F(m_calibrationUncertainty3, Decimal, "0.0100")                                                          \
    F(m_calibrationUncertainty4, Decimal, "0.0100")                                                          \
    F(m_calibrationUncertainty5, Decimal, "0.0100")                                                          \
    F(m_refMaterial_ID, WString)                                                                             \
    F(m_certificateID, WString)                                                                              \
    F(m_lastPerformedTime, WString)                                                                          \
    F(m_testMedia, WString)                                                                                  \
    F(m_duration, Short, 0)                                                                                  \
    F(m_limitA, Decimal, "0.0010")                                                                           \
    F(m_limitT, Decimal, "0.05")                                                                             \
    F(m_unit, Enum(EPerformanceTestUnit), ePerformanceTestUnit_Absorbance)                                   \
    F(m_interval, Short, 0)                                                                                  \
    F(m_lotNumber, WString)                                                                                  \
    F(m_expiryDate, WString)
COREEX_RECORD(MFPerformanceTestRecord, MF_PERFORMANCE_TEST_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFPerformanceTestRecord)
