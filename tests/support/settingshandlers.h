#pragma once
// The handlers of the settings records (class 2), registered in the program's
// order: the language settings first, so that a request for class 2 with type 0
// finds them.

#include "resource/ResourceHandlerManager.h"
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

namespace testsupport {

inline void registerSettingsHandlers()
{
    using namespace resource;
    ResourceHandlerManager::registerHandler(new LanguageSettingsRecord_ResourceHandler);
    ResourceHandlerManager::registerHandler(new GeneralSettingsRecord_ResourceHandler);
    ResourceHandlerManager::registerHandler(new LatestMethodsIdRecord_ResourceHandler);
    ResourceHandlerManager::registerHandler(new SpectroSettingRecord_ResourceHandler);
    ResourceHandlerManager::registerHandler(new ServiceSettingRecord_ResourceHandler);
    ResourceHandlerManager::registerHandler(new FWUpdateRecord_ResourceHandler);
    ResourceHandlerManager::registerHandler(new InstrumentHistoryRecord_ResourceHandler);
    ResourceHandlerManager::registerHandler(new USBStickRecord_ResourceHandler);
    ResourceHandlerManager::registerHandler(new PeripheralsRecord_ResourceHandler);
    ResourceHandlerManager::registerHandler(new InstrumentTypeRecord_ResourceHandler);
}

} // namespace testsupport
