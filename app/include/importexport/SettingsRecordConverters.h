#pragma once
// The converters of the records stored as settings resources: tree conversion plus
// the add and delete sessions of each record's resource family.

#include "importexport/SettingsRecordConverter.h"
#include "resource/settings/AdjustmentRecord.h"
#include "resource/settings/FWUpdateRecord.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "resource/settings/InstrumentTypeRecord.h"
#include "resource/settings/LanguageSettingsRecord.h"
#include "resource/settings/LatestMethodsIdRecord.h"
#include "resource/settings/PeripheralsRecord.h"
#include "resource/settings/ServiceSettingRecord.h"
#include "resource/settings/SpectroSettingRecord.h"
#include "resource/settings/USBStickRecord.h"

IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(LanguageSettingsRecord)
IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(GeneralSettingsRecord)
IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(LatestMethodsIdRecord)
IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(SpectroSettingRecord)
IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(ServiceSettingRecord)
IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(FWUpdateRecord)
IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(AdjustmentRecord)
IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(InstrumentHistoryRecord)
IMPORTEXPORT_RECORD_CONVERTER(InstrumentHistoryOperationRecord)
IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(USBStickRecord)
IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(PeripheralsRecord)
IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(InstrumentTypeRecord)
