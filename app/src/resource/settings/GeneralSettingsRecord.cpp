#include "resource/settings/GeneralSettingsRecord.h"

#include "coreex/RecordDefine.h"

COREEX_DEFINE_RECORD(GeneralSettingsRecord, 1, GENERAL_SETTINGS_RECORD_FIELDS)
RESOURCE_DEFINE_RECORD_FAMILY(GeneralSettingsRecord)
