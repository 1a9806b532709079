#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_OperationCuvette; 12 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_OPERATION_CUVETTE_RECORD_FIELDS(F)                                                                \
    F(m_cuvette_result, WString)                                                                             \
    F(m_1016_result, WString)                                                                                \
    F(m_10nm_result1, WString)                                                                               \
    F(m_10nm_result2, WString)                                                                               \
    F(m_16nm_result, WString)                                                                                \
    F(m_2030_result, WString)                                                                                \
    F(m_20nm_result, WString)                                                                                \
    F(m_30nm_result, WString)                                                                                \
    F(m_40501Inch_result, WString)                                                                           \
    F(m_40nm_result, WString)                                                                                \
    F(m_50nm_result, WString)                                                                                \
    F(m_1Inch_result, WString)
COREEX_RECORD(MFOperationCuvetteRecord, MF_OPERATION_CUVETTE_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFOperationCuvetteRecord)
