#include "resource/settings/SpectroSettingRecord.h"

#include "coreex/RecordDefine.h"

COREEX_DEFINE_RECORD(SpectroSettingRecord, 1, SPECTRO_SETTING_RECORD_FIELDS)
RESOURCE_DEFINE_RECORD_FAMILY(SpectroSettingRecord)
