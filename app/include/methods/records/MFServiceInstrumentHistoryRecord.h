#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_ServiceInstrumentHistory; 1 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_SERVICE_INSTRUMENT_HISTORY_RECORD_FIELDS(F) F(m_instrumentHistory, WString)
COREEX_RECORD(MFServiceInstrumentHistoryRecord, MF_SERVICE_INSTRUMENT_HISTORY_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFServiceInstrumentHistoryRecord)
