#include "setup/component/InstrumentInfoService.h"

#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/SystemInfo.h"
#include "setup/instrument/InstrumentInfoServicePluginProxyProvider.h"

#include <cstdio>

namespace instrument::component {

namespace instrumentinfo_detail {
std::string cutSerial(const std::string& text) { return text.size() > 10 ? text.substr(0, 10) : text; }

ModuleProperties module(std::int16_t id, const std::string& name, const std::string& serial,
                        const std::string& sw = std::string(), const std::string& hw = std::string())
{
    ModuleProperties entry;
    entry.module_id = id;
    entry.module_name = name;
    entry.module_serial_number = serial;
    entry.module_version_sw = sw;
    entry.module_version_hw = hw;
    return entry;
}
} // namespace instrumentinfo_detail

void InstrumentInfoService::systemStartInProgressImpl(bool& ok)
{
    CORE_LOG(APP, core::log::kLevelLifecycle, "InstrumentInfoService::systemStartInProgressImpl()");
    ok = true;
}

void InstrumentInfoService::systemStartedImpl(bool& ok)
{
    CORE_LOG(APP, core::log::kLevelLifecycle, "InstrumentInfoService::systemStartedImpl()");
    ok = true;
}

void InstrumentInfoService::systemShutdownInProgressImpl(bool& ok)
{
    CORE_LOG(APP, core::log::kLevelLifecycle, "InstrumentInfoService::systemShutdownInProgressImpl()");
    ok = true;
}

void InstrumentInfoService::systemShutdownImpl(bool& ok)
{
    CORE_LOG(APP, core::log::kLevelLifecycle, "InstrumentInfoService::systemShutdownImpl()");
    ok = true;
}

void InstrumentInfoService::setInstrumentInfo(const std::string& family, const std::string& type,
                                              const std::string& name, const std::string& serialNumber)
{
    m_settingsApplied = true;
    m_family = family;
    m_type = type;
    m_name = name;
    m_serialNumber = serialNumber;
    for (auto* plugin : plugins()) {
        if (auto* typed = dynamic_cast<IInstrumentInfoServicePlugin*>(plugin)) {
            typed->onInstrumentTypeSet(m_type);
            typed->onInstrumentInfoSet();
        }
    }
}

void InstrumentInfoService::getInstrumentProperties(InstrumentProperties& out)
{
    if (!m_settingsApplied) {
        out.instrument_name = "<Name: should be overwritten by application settings>";
        out.instrument_type = "<Type: should be overwritten by application settings>";
        out.instrument_family = "<Family: should be overwritten by application settings>";
    }
    for (auto* plugin : plugins())
        if (auto* typed = dynamic_cast<IInstrumentInfoServicePlugin*>(plugin))
            typed->queryInstrumentProperties(out);
    if (out.modules_properties.empty()) {
        out.modules_properties.push_back(instrumentinfo_detail::module(0, "MODULE_INSTRUMENT", "0123456789"));
        for (int i = 10; i <= 19; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "MODULE_INSTRUMENT%02d", i);
            out.modules_properties.push_back(instrumentinfo_detail::module(
                static_cast<std::int16_t>(i), name, m_settingsApplied ? m_serialNumber : "9876543210"));
        }
    } else if (m_settingsApplied) {
        for (auto& entry : out.modules_properties) {
            if (entry.module_id == 0) {
                entry.module_serial_number = m_serialNumber;
                break;
            }
        }
    }
    if (m_settingsApplied) {
        out.instrument_name = m_name;
        out.instrument_type = m_type;
        out.instrument_family = m_family;
    }
}

void InstrumentInfoService::getInstrumentType(std::string& type)
{
    InstrumentProperties properties;
    getInstrumentProperties(properties);
    type = properties.instrument_type;
}

void InstrumentInfoService::getInstrumentSerialNumber(std::string& serialNumber)
{
    InstrumentProperties properties;
    getInstrumentProperties(properties);
    for (const auto& entry : properties.modules_properties) {
        if (entry.module_id == 0) {
            serialNumber = entry.module_serial_number;
            return;
        }
    }
}

InstrumentInfoServicePlugin::InstrumentInfoServicePlugin(InstrumentInfoServicePluginProxyProvider* provider)
    : m_provider(provider)
{
    CORE_SCOPE_TRACE(true, INSTR, core::log::kLevelFlow,
                     "InstrumentInfoServicePlugin::InstrumentInfoServicePlugin()");
}

void InstrumentInfoServicePlugin::queryInstrumentProperties(InstrumentProperties& out)
{
    out.instrument_family = "KovaPlus UV/VIS";
    out.instrument_name = "";
    out.instrument_type = g_InstrumentType == 1 ? "Kova VIS" : g_InstrumentType == 2 ? "Kova UV" : "";
    out.instrument_interface = "1.0";
    out.modules_properties.clear();
    out.modules_properties.push_back(instrumentinfo_detail::module(
        0, out.instrument_type, instrumentinfo_detail::cutSerial(g_InstrumentSerialNumber),
        g_InstrumentFirmwareVersion, "--"));
    out.modules_properties.push_back(instrumentinfo_detail::module(
        1, "Optical Unit", instrumentinfo_detail::cutSerial(g_OpticalUnitSerialNumber), g_OpticalUnitFirmwareVersion,
        "--"));
    out.modules_properties.push_back(instrumentinfo_detail::module(
        2, "Mainboard", instrumentinfo_detail::cutSerial(mainboardSerialNumber()), "--", "--"));
}

std::string InstrumentInfoServicePlugin::mainboardSerialNumber()
{
    std::string serial;
    const auto resources = m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr;
    device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession> lease(resources.get(),
                                                                                    "RES_MEASURECELL");
    if (!lease.isActive()) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError, "InstrumentInfoServicePlugin::%s(%d) session is not active.",
                       "queryInstrumentProperties", 87);
        return serial;
    }
    if (const auto cell = lease.proxy())
        cell->getMainboardSerialNumber(serial);
    return serial;
}

} // namespace instrument::component
