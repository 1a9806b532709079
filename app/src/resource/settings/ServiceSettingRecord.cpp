#include "resource/settings/ServiceSettingRecord.h"

#include "coreex/RecordDefine.h"

COREEX_DEFINE_RECORD(ServiceSettingRecord, 1, SERVICE_SETTING_RECORD_FIELDS)
RESOURCE_DEFINE_RECORD_FAMILY(ServiceSettingRecord)
