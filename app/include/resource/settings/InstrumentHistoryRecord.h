#pragma once
// The instrument history, stored as "InstrumentHistory" in the service database.
// Resource type (2, 3098, 0); blob: the fields below in order, written with
// version 1.

#include "coreex/RecordDeclare.h"
#include "resource/RecordFamily.h"
#include "resource/settings/SettingsEnums.h"

// One entry of the history; never stored on its own.
#define INSTRUMENT_HISTORY_OPERATION_RECORD_FIELDS(F)                                                        \
    F(m_operation_type, Enum(EInstrumentHistoryOperationType), eInstrumentHistoryOperationType_General)      \
    F(m_operation_datetime, DateTime)                                                                        \
    F(m_instrument_FW, WString)                                                                              \
    F(m_opticalUnit_FW, WString)                                                                             \
    F(m_tervalin_version, WString)                                                                           \
    F(m_instrument_SNR, WString)                                                                             \
    F(m_opticalUnit_SNR, WString)                                                                            \
    F(m_old_lampUsage, WString)                                                                              \
    F(m_new_lampUsage, WString)                                                                              \
    F(m_darkCurrent_adjust_value, WString)                                                                   \
    F(m_baseline_adjust_value, WString)
COREEX_RECORD(InstrumentHistoryOperationRecord, INSTRUMENT_HISTORY_OPERATION_RECORD_FIELDS)

#define INSTRUMENT_HISTORY_RECORD_FIELDS(F)                                                                  \
    F(m_name, Key, "InstrumentHistory")                                                                      \
    F(OperationList, Sequence(InstrumentHistoryOperationRecord))
COREEX_RECORD(InstrumentHistoryRecord, INSTRUMENT_HISTORY_RECORD_FIELDS)

RESOURCE_RECORD_FAMILY(InstrumentHistoryRecord, 3098, nullptr)
