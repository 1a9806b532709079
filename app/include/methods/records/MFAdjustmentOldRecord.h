#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_AdjustmentOld; 3 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_ADJUSTMENT_OLD_RECORD_FIELDS(F)                                                                   \
    F(m_adjustType, Enum(EAdjustment), eAdjustment_Systembaseline)                                           \
    F(m_result, Enum(EResultType), eRESULT_Unknown)                                                          \
    F(m_str_results, WString)
COREEX_RECORD(MFAdjustmentOldRecord, MF_ADJUSTMENT_OLD_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFAdjustmentOldRecord)
