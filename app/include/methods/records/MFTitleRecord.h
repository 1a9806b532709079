#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_Title; 5 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_TITLE_RECORD_FIELDS(F)                                                                            \
    F(method_id, WString)                                                                                    \
    F(m_method_title, WString)                                                                               \
    F(m_analysisType, Enum(EAnalysisType), eAnalysisTypeid_AnalysisType_Undefined)                           \
    F(m_methodBarcodeStr, WString)                                                                           \
    F(m_methodModifiedTime, DateTime)
COREEX_RECORD(MFTitleRecord, MF_TITLE_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFTitleRecord)
