#pragma once
// The general settings, stored as "GeneralSettings".
// Resource type (2, 3083, 0); blob: the fields below in order, written with
// version 1.

#include "core/decfloat.h"
#include "coreex/RecordDeclare.h"
#include "resource/RecordFamily.h"
#include "resource/settings/SettingsEnums.h"

#define GENERAL_SETTINGS_RECORD_FIELDS(F)                                                                    \
    F(m_name, Key, "GeneralSettings")                                                                        \
    F(m_dateFormat, Enum(EDateFormat), eDateFormatid_DateFormat_EUR)                                         \
    F(m_timeFormat, Enum(ETimeFormat), eTimeFormatid_TimeFormat_24h)                                         \
    F(m_datetime, DateTime)                                                                                  \
    F(m_audioSignal, Bool, true)                                                                             \
    F(m_routineMode, Bool, false)                                                                            \
    F(m_prompforBlank, Bool, true)                                                                           \
    F(m_kdWarning, Bool, false)                                                                              \
    F(m_lampSleep, Enum(ELampSleepType), eLampSleepid_LampSleep_Never)                                       \
    F(m_lampUsageHours, Short, 0)                                                                            \
    F(m_lampUsageFlashes, Short, 0)                                                                          \
    F(m_snrInstrument, WString)                                                                              \
    F(m_fwInstrument, WString)                                                                               \
    F(m_tervalinVersion, WString)                                                                            \
    F(m_snrOpticalUnit, WString)                                                                             \
    F(m_fwOpticalUnit, WString)                                                                              \
    F(m_osVerison, WString)                                                                                  \
    F(m_installationTutorialActivated, Bool, true)                                                           \
    F(m_blankValue, Decimal, "0.0")
COREEX_RECORD(GeneralSettingsRecord, GENERAL_SETTINGS_RECORD_FIELDS)

RESOURCE_RECORD_FAMILY(GeneralSettingsRecord, 3083, "GeneralSettingsName")
