#pragma once
// The user-interface language, stored as "LanguageSettings".
// Resource type (2, 3085, 0); blob: the fields below in order, written with
// version 1.

#include "coreex/RecordDeclare.h"
#include "resource/RecordFamily.h"
#include "resource/settings/SettingsEnums.h"

#define LANGUAGE_SETTINGS_RECORD_FIELDS(F)                                                                   \
    F(m_name, Key, "LanguageSettings")                                                                       \
    F(m_language, Enum(ELanguage), eLanguageid_Language_English)
COREEX_RECORD(LanguageSettingsRecord, LANGUAGE_SETTINGS_RECORD_FIELDS)

RESOURCE_RECORD_FAMILY(LanguageSettingsRecord, 3085, nullptr)
