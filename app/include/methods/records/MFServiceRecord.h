#pragma once

#include "core/decfloat.h"
#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_Service; 37 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_SERVICE_RECORD_FIELDS(F)                                                                          \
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
    F(m_userName, WString)                                                                                   \
    F(m_article_id, WString)                                                                                 \
    F(m_serial_id, WString)                                                                                  \
    F(m_manufacturer, WString)                                                                               \
    F(m_refMaterial_ID, WString)                                                                             \
    F(m_certificateID, WString)                                                                              \
    F(m_certificate_date, DateTime)                                                                          \
    F(m_expired_date, DateTime)                                                                              \
    F(m_testMedia, WString)                                                                                  \
    F(m_limitA, Decimal, "0.0010")                                                                           \
    F(m_limitT, Decimal, "0.05")                                                                             \
    F(m_unit, Enum(EPerformanceTestUnit), ePerformanceTestUnit_Absorbance)                                   \
    F(m_interval, Short, 0)                                                                                  \
    F(m_duration, Short, 0)
COREEX_RECORD(MFServiceRecord, MF_SERVICE_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFServiceRecord)
