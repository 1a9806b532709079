#include "setup/StaticRegistration.h"

#include "device/component/DeviceProxyHandlers.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "importexport/RecordTypeTable.h"
#include "methods/MFStepClasses.h"
#include "resource/MethodResourceHandler.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/ResultResourceHandler.h"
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

namespace setup {

namespace staticregistration_detail {

// Allocates and registers one handler; a failed construction propagates and
// nothing half-built reaches the registry.
template <typename Handler> bool registerHandler()
{
    return resource::ResourceHandlerManager::registerHandler(new Handler());
}

bool registerAll()
{
    bool ok = true;
    // Settings records (class 2). The language settings come first: a request
    // for class 2 with type 0, or for any resource, finds them.
    ok &= registerHandler<resource::LanguageSettingsRecord_ResourceHandler>();
    ok &= registerHandler<resource::GeneralSettingsRecord_ResourceHandler>();
    ok &= registerHandler<resource::LatestMethodsIdRecord_ResourceHandler>();
    ok &= registerHandler<resource::SpectroSettingRecord_ResourceHandler>();
    ok &= registerHandler<resource::ServiceSettingRecord_ResourceHandler>();
    ok &= registerHandler<resource::FWUpdateRecord_ResourceHandler>();
    ok &= registerHandler<resource::InstrumentHistoryRecord_ResourceHandler>();
    ok &= registerHandler<resource::USBStickRecord_ResourceHandler>();
    ok &= registerHandler<resource::PeripheralsRecord_ResourceHandler>();
    ok &= registerHandler<resource::InstrumentTypeRecord_ResourceHandler>();
    // Device proxies (class 1: EEPROM first, so a request for class 1 with
    // type 0 finds it; serial bar-code reader, measuring cell, power-off
    // detection, USB device port).
    ok &= device::component::registerDeviceProxyHandlers(device::component::DeviceHandlerGroup::beforeCell);
    ok &= registerHandler<resource::MeasureCellProxy_ResourceHandler>();
    ok &= device::component::registerDeviceProxyHandlers(device::component::DeviceHandlerGroup::afterCell);
    // The record factory's callbacks (its registrar is built with its unit;
    // referring to it links that unit in), then the method-step callbacks.
    ok &= importexport::recordFactoryRegistrar() != nullptr;
    ok &= method::stepExchangeRegistrar() != nullptr;
    ok &= registerHandler<resource::AdjustmentRecord_ResourceHandler>();
    // Methods (3, 3) and result racks (4, 4); these handlers keep their own
    // registration flags.
    ok &= resource::MethodResourceHandler::registerHandler();
    ok &= resource::ResultResourceHandler::registerHandler();
    // The further device proxies (bar-code reader, buzzer, EEPROM, line
    // printer, USB stick, USB charger status, USB observer).
    ok &= device::component::registerDeviceProxyHandlers(device::component::DeviceHandlerGroup::further);
    return ok;
}

const bool g_registered = registerAll();

} // namespace staticregistration_detail

bool staticRegistrationDone()
{
    return staticregistration_detail::g_registered;
}

} // namespace setup
