#include "resource/settings/InstrumentTypeRecord.h"

#include "coreex/RecordDefine.h"

COREEX_DEFINE_RECORD(InstrumentTypeRecord, 1, INSTRUMENT_TYPE_RECORD_FIELDS)
RESOURCE_DEFINE_RECORD_FAMILY(InstrumentTypeRecord)
