#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_EndOfMethod; 1 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_END_OF_METHOD_RECORD_FIELDS(F) F(m_statistics, Bool, false)
COREEX_RECORD(MFEndOfMethodRecord, MF_END_OF_METHOD_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFEndOfMethodRecord)
