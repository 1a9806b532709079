#include "resource/settings/LanguageSettingsRecord.h"

#include "coreex/RecordDefine.h"

COREEX_DEFINE_RECORD(LanguageSettingsRecord, 1, LANGUAGE_SETTINGS_RECORD_FIELDS)
RESOURCE_DEFINE_RECORD_FAMILY(LanguageSettingsRecord)
