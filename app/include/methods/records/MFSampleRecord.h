#pragma once

#include "core/decfloat.h"
#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_Sample; 7 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_SAMPLE_RECORD_FIELDS(F)                                                                           \
    F(m_sampleIDType, Enum(ESampleIDType), eSampleIDTypeid_SampleIDType_None)                                \
    F(m_sampleID, WString)                                                                                   \
    F(m_sampleSizeEntryType, Enum(ESampleSizeEntryType),                                                     \
      eSampleSizeEntryTypeid_SampleSizeEntryType_Variable)                                                   \
    F(m_sampleSizeType, Enum(ESampleSizeType), eSampleSizeType_5g)                                           \
    F(m_sampleSize, Decimal, "0.0")                                                                          \
    F(m_sampleBarcodeStr, WString)                                                                           \
    F(m_sampleSizeUnit, Enum(EUnit), eUnitid_Unit_g)
COREEX_RECORD(MFSampleRecord, MF_SAMPLE_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFSampleRecord)
