#include "resource/settings/FWUpdateRecord.h"

#include "coreex/RecordDefine.h"

COREEX_DEFINE_RECORD(FWUpdateRecord, 1, FW_UPDATE_RECORD_FIELDS)
RESOURCE_DEFINE_RECORD_FAMILY(FWUpdateRecord)
