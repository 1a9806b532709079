#include "resource/settings/PeripheralsRecord.h"

#include "coreex/RecordDefine.h"

COREEX_DEFINE_RECORD(PeripheralsRecord, 1, PERIPHERALS_RECORD_FIELDS)
RESOURCE_DEFINE_RECORD_FAMILY(PeripheralsRecord)
