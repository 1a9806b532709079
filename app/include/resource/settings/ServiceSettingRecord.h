#pragma once
// Service interval and reminder, stored as "ServiceSetting".
// Resource type (2, 3095, 0); blob: the fields below in order, written with
// version 1.

#include "coreex/RecordDeclare.h"
#include "resource/RecordFamily.h"
#include "resource/settings/SettingsEnums.h"

#define SERVICE_SETTING_RECORD_FIELDS(F)                                                                     \
    F(m_name, Key, "ServiceSetting")                                                                         \
    F(m_serviceLife, Short, 0)                                                                               \
    F(m_reminder, Bool, false)                                                                               \
    F(m_daysBeforeExpiry, Short, 0)
COREEX_RECORD(ServiceSettingRecord, SERVICE_SETTING_RECORD_FIELDS)

RESOURCE_RECORD_FAMILY(ServiceSettingRecord, 3095, nullptr)
