#pragma once

#include "core/decfloat.h"
#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_Service_Diagnosis; 7 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_SERVICE_DIAGNOSIS_RECORD_FIELDS(F)                                                                \
    F(m_diagType, Enum(EDiagType), eDiagType_Fix)                                                            \
    F(m_diagWavelength, Decimal, "400.0")                                                                    \
    F(m_diagScanMinWavelength, Decimal, "400.0")                                                             \
    F(m_diagScanMaxWavelength, Decimal, "400.0")                                                             \
    F(m_diagFilterPos, Enum(EDiagFilterPos), eDiagFilterPos_0)                                               \
    F(m_diagGainDetect, Enum(EDiagGainDetect), eDiagGainDetect_1)                                            \
    F(m_diagIntensRefSample, WString)
COREEX_RECORD(MFServiceDiagnosisRecord, MF_SERVICE_DIAGNOSIS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFServiceDiagnosisRecord)
