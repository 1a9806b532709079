#pragma once
// What the next firmware update updates, stored as "FWUpdateSetting".
// Resource type (2, 3096, 0); blob: the fields below in order, written with
// version 1.

#include "coreex/RecordDeclare.h"
#include "resource/RecordFamily.h"
#include "resource/settings/SettingsEnums.h"

#define FW_UPDATE_RECORD_FIELDS(F)                                                                           \
    F(m_name, Key, "FWUpdateSetting")                                                                        \
    F(m_updatetype, Enum(EFirmwareUpdateType), eFirmwareUpdateTypeid_FirmwareUpdateType_Instrument)
COREEX_RECORD(FWUpdateRecord, FW_UPDATE_RECORD_FIELDS)

RESOURCE_RECORD_FAMILY(FWUpdateRecord, 3096, nullptr)
