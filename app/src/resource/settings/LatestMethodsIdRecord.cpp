#include "resource/settings/LatestMethodsIdRecord.h"

#include "coreex/RecordDefine.h"

COREEX_DEFINE_RECORD(LatestMethodsIdRecord, 1, LATEST_METHODS_ID_RECORD_FIELDS)
RESOURCE_DEFINE_RECORD_FAMILY(LatestMethodsIdRecord)
