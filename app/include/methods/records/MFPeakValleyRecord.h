#pragma once

#include "core/decfloat.h"
#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_PeakValley; 6 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_PEAK_VALLEY_RECORD_FIELDS(F)                                                                      \
    F(m_peakvalleyType, Enum(EPeakValleyType), ePeakValleyType_No)                                           \
    F(m_sensitivity, Enum(ESensitivity), eSensitivity_Low)                                                   \
    F(m_threshold, Short, 20)                                                                                \
    F(m_prominence, Decimal, "3.0")                                                                          \
    F(m_minDetect, Decimal, "400.0")                                                                         \
    F(m_maxDetect, Decimal, "500.0")
COREEX_RECORD(MFPeakValleyRecord, MF_PEAK_VALLEY_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFPeakValleyRecord)
