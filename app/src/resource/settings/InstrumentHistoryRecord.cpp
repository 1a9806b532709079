#include "resource/settings/InstrumentHistoryRecord.h"

#include "coreex/RecordDefine.h"

COREEX_DEFINE_RECORD(InstrumentHistoryOperationRecord, 0, INSTRUMENT_HISTORY_OPERATION_RECORD_FIELDS)
COREEX_DEFINE_RECORD(InstrumentHistoryRecord, 1, INSTRUMENT_HISTORY_RECORD_FIELDS)
RESOURCE_DEFINE_RECORD_FAMILY(InstrumentHistoryRecord)
