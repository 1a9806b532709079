#pragma once
// The USB stick record: only its name (empty by default).
// Resource type (2, 3073, 0); blob: the fields below in order, written with
// version 1.

#include "coreex/RecordDeclare.h"
#include "resource/RecordFamily.h"
#include "resource/settings/SettingsEnums.h"

#define USB_STICK_RECORD_FIELDS(F) F(m_name, Key)
COREEX_RECORD(USBStickRecord, USB_STICK_RECORD_FIELDS)

RESOURCE_RECORD_FAMILY(USBStickRecord, 3073, nullptr)
