#pragma once
// The peripherals record: only its name.
// Resource type (2, 3084, 0); blob: the fields below in order, written with
// version 1.

#include "coreex/RecordDeclare.h"
#include "resource/RecordFamily.h"
#include "resource/settings/SettingsEnums.h"

#define PERIPHERALS_RECORD_FIELDS(F) F(m_name, Key, "Peripherals")
COREEX_RECORD(PeripheralsRecord, PERIPHERALS_RECORD_FIELDS)

RESOURCE_RECORD_FAMILY(PeripheralsRecord, 3084, nullptr)
