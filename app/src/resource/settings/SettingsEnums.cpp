#include "resource/settings/SettingsEnums.h"

COREEX_DEFINE_ENUM_NAMES(ELanguage, "eLanguageid_Language_English", "eLanguageid_Language_Chinese",
                         "eLanguageid_Language_German", "eLanguageid_Language_Spanish",
                         "eLanguageid_Language_French", "eLanguageid_Language_Italian",
                         "eLanguageid_Language_Japanese", "eLanguageid_Language_Portuguese",
                         "eLanguageid_Language_Thai", "eLanguageid_Language_Turkish",
                         "eLanguageid_Language_Korean", "eLanguageid_Language_Polish",
                         "eLanguageid_Language_Bahasa", "eLanguageid_Language_Russian",
                         "eLanguageid_Language_Empty")
COREEX_DEFINE_ENUM_NAMES(EDateFormat, "eDateFormatid_DateFormat_EUR", "eDateFormatid_DateFormat_US",
                         "eDateFormatid_DateFormat_YearFirst")
COREEX_DEFINE_ENUM_NAMES(ETimeFormat, "eTimeFormatid_TimeFormat_24h", "eTimeFormatid_TimeFormat_AmPm")
COREEX_DEFINE_ENUM_NAMES(ELampSleepType, "eLampSleepid_LampSleep_1hour", "eLampSleepid_LampSleep_2hours",
                         "eLampSleepid_LampSleep_3hours", "eLampSleepid_LampSleep_5hours",
                         "eLampSleepid_LampSleep_Never")
COREEX_DEFINE_ENUM_NAMES(EFirmwareUpdateType, "eFirmwareUpdateTypeid_FirmwareUpdateType_Instrument",
                         "eFirmwareUpdateTypeid_FirmwareUpdateType_OpticalUnit",
                         "eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin")
COREEX_DEFINE_ENUM_NAMES(EInstrumentHistoryOperationType, "eInstrumentHistoryOperationType_General",
                         "eInstrumentHistoryOperationType_DarkCurrentAdjustment",
                         "eInstrumentHistoryOperationType_BaselineAdjustment",
                         "eInstrumentHistoryOperationType_Initial")
COREEX_DEFINE_ENUM_NAMES(EInstrumentType, "eInstrumentTypeid_InstrumentType_Undefined",
                         "eInstrumentTypeid_InstrumentType_Kova_VIS",
                         "eInstrumentTypeid_InstrumentType_Kova_UV")
