#pragma once
// The enumerations held by the settings records; each value's name is the
// text that the records' XML form writes for it.

#include "coreex/EnumNames.h"

#include <cstdint>

enum ELanguage : int32_t
{
    eLanguageid_Language_English = 0,
    eLanguageid_Language_Chinese = 1,
    eLanguageid_Language_German = 2,
    eLanguageid_Language_Spanish = 3,
    eLanguageid_Language_French = 4,
    eLanguageid_Language_Italian = 5,
    eLanguageid_Language_Japanese = 6,
    eLanguageid_Language_Portuguese = 7,
    eLanguageid_Language_Thai = 8,
    eLanguageid_Language_Turkish = 9,
    eLanguageid_Language_Korean = 10,
    eLanguageid_Language_Polish = 11,
    eLanguageid_Language_Bahasa = 12,
    eLanguageid_Language_Russian = 13,
    eLanguageid_Language_Empty = 14,
};
COREEX_ENUM_NAMES(ELanguage)

enum EDateFormat : int32_t
{
    eDateFormatid_DateFormat_EUR = 0,
    eDateFormatid_DateFormat_US = 1,
    eDateFormatid_DateFormat_YearFirst = 2,
};
COREEX_ENUM_NAMES(EDateFormat)

enum ETimeFormat : int32_t
{
    eTimeFormatid_TimeFormat_24h = 0,
    eTimeFormatid_TimeFormat_AmPm = 1,
};
COREEX_ENUM_NAMES(ETimeFormat)

enum ELampSleepType : int32_t
{
    eLampSleepid_LampSleep_1hour = 0,
    eLampSleepid_LampSleep_2hours = 1,
    eLampSleepid_LampSleep_3hours = 2,
    eLampSleepid_LampSleep_5hours = 3,
    eLampSleepid_LampSleep_Never = 4,
};
COREEX_ENUM_NAMES(ELampSleepType)

enum EFirmwareUpdateType : int32_t
{
    eFirmwareUpdateTypeid_FirmwareUpdateType_Instrument = 0,
    eFirmwareUpdateTypeid_FirmwareUpdateType_OpticalUnit = 1,
    eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin = 2,
};
COREEX_ENUM_NAMES(EFirmwareUpdateType)

enum EInstrumentHistoryOperationType : int32_t
{
    eInstrumentHistoryOperationType_General = 0,
    eInstrumentHistoryOperationType_DarkCurrentAdjustment = 1,
    eInstrumentHistoryOperationType_BaselineAdjustment = 2,
    eInstrumentHistoryOperationType_Initial = 3,
};
COREEX_ENUM_NAMES(EInstrumentHistoryOperationType)

enum EInstrumentType : int32_t
{
    eInstrumentTypeid_InstrumentType_Undefined = 0,
    eInstrumentTypeid_InstrumentType_Kova_VIS = 1,
    eInstrumentTypeid_InstrumentType_Kova_UV = 2,
};
COREEX_ENUM_NAMES(EInstrumentType)
