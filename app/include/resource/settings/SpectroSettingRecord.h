#pragma once
// Options of the coded test-kit measurements, stored as "SpectroSetting".
// Resource type (2, 3094, 0); blob: the fields below in order, written with
// version 1.

#include "coreex/RecordDeclare.h"
#include "resource/RecordFamily.h"
#include "resource/settings/SettingsEnums.h"

#define SPECTRO_SETTING_RECORD_FIELDS(F)                                                                     \
    F(m_name, Key, "SpectroSetting")                                                                         \
    F(m_rapidMeasure, Bool, false)                                                                           \
    F(m_sampleId, Bool, false)                                                                               \
    F(m_exportKovaDirect, Bool, true)
COREEX_RECORD(SpectroSettingRecord, SPECTRO_SETTING_RECORD_FIELDS)

RESOURCE_RECORD_FAMILY(SpectroSettingRecord, 3094, nullptr)
