#include "resource/settings/AdjustmentRecord.h"

#include "coreex/RecordDefine.h"

COREEX_DEFINE_RECORD(AdjustmentRecord, 1, ADJUSTMENT_RECORD_FIELDS)
RESOURCE_DEFINE_RECORD_FAMILY(AdjustmentRecord)
