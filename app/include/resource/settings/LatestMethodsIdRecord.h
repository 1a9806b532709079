#pragma once
// The method id last used per method kind, stored as "LatestMethodsId".
// Resource type (2, 3086, 0); blob: the fields below in order, written with
// version 1.

#include "coreex/RecordDeclare.h"
#include "resource/RecordFamily.h"
#include "resource/settings/SettingsEnums.h"

#define LATEST_METHODS_ID_RECORD_FIELDS(F)                                                                   \
    F(m_name, Key, "LatestMethodsId")                                                                        \
    F(m_photometricLatestMethodId, WString, "101")                                                           \
    F(m_scanLatestMethodId, WString, "201")                                                                  \
    F(m_quantificationLatestMethodId, WString, "301")                                                        \
    F(m_colorLatestMethodId, WString, "401")                                                                 \
    F(m_spectroLatestMethodId, WString, "501")
COREEX_RECORD(LatestMethodsIdRecord, LATEST_METHODS_ID_RECORD_FIELDS)

RESOURCE_RECORD_FAMILY(LatestMethodsIdRecord, 3086, "LatestMethodsIdName")
