#pragma once
// The instrument edition, stored as "InstrumentType".
// Resource type (2, 3093, 0); blob: the fields below in order, written with
// version 1.

#include "coreex/RecordDeclare.h"
#include "resource/RecordFamily.h"
#include "resource/settings/SettingsEnums.h"

#define INSTRUMENT_TYPE_RECORD_FIELDS(F)                                                                     \
    F(m_name, Key, "InstrumentType")                                                                         \
    F(m_instrumentType, Enum(EInstrumentType), eInstrumentTypeid_InstrumentType_Undefined)
COREEX_RECORD(InstrumentTypeRecord, INSTRUMENT_TYPE_RECORD_FIELDS)

RESOURCE_RECORD_FAMILY(InstrumentTypeRecord, 3093, nullptr)
