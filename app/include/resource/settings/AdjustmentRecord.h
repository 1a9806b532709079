#pragma once
// The adjustment chosen on the setup adjustment screen, stored as
// "AdjustmentSetting". Resource type (2, 3097, 0), object type 0x020C1900; blob:
// the fields below in order (26 bytes for the default record), written with
// version 1.

#include "coreex/RecordDeclare.h"
#include "methods/MFEnums.h"
#include "resource/RecordFamily.h"

#define ADJUSTMENT_RECORD_FIELDS(F)                                                                          \
    F(m_name, Key, "AdjustmentSetting")                                                                      \
    F(m_adjustmenttype, Enum(EAdjustment), eAdjustment_Systembaseline)
COREEX_RECORD(AdjustmentRecord, ADJUSTMENT_RECORD_FIELDS)

RESOURCE_RECORD_FAMILY(AdjustmentRecord, 3097, nullptr)
