// The remote service's property table: its entries, the live reads, the
// refresh on entering service mode and the writes.

#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "remoteservice/hesk3/HeskPropertyPaths.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "remoteservice/hesk3/HeskServicePluginProxyProvider.h"
#include "setup/SystemInfo.h"

namespace hesk3::component {

namespace {

using CellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;
using CellSession = HeskServicePlugin::CellSession;
using Value = qdhesk3::PropertyValue;

enum class Refresh
{
    once,    // on entering service mode
    live,    // also on every request
    liveVis, // also on every request of a VIS instrument; on no other
};

// Reads the entry's value from the instrument into the value, which holds
// the previous one: a read that produces nothing leaves it.
using Reader = void (*)(const HeskServicePlugin&, Value&, CellSession&);

struct PropertyEntry
{
    const char* path;
    bool text; // else a 32-bit integer
    Refresh refresh;
    bool cell;   // read through the cell's lease
    Reader read; // null for the two energies, read together
};

// Readers of a getter of the plug-in, without and with the cell's lease.
template <auto Get, typename T> void own(const HeskServicePlugin& p, Value& v, CellSession&)
{
    (p.*Get)(std::get<T>(v));
}
template <auto Get, typename T> void fromCell(const HeskServicePlugin& p, Value& v, CellSession& cell)
{
    (p.*Get)(std::get<T>(v), cell);
}
using Text = std::string;
using Int = std::int32_t;
using P = HeskServicePlugin;

// The table, in the order the entries are read on entering service mode.
const PropertyEntry kEntries[] = {
    {property::kInstrumentType, true, Refresh::once, false, own<&P::getInstrumentType, Text>},
    {property::kInstrumentSNR, true, Refresh::once, false, own<&P::getInstrumentSerialNumber, Text>},
    {property::kInstrumentFW, true, Refresh::once, false, own<&P::getInstrumentFW, Text>},
    {property::kOSVersion, true, Refresh::once, false, own<&P::getOSVersion, Text>},
    {property::kOpticalUnitSNR, true, Refresh::once, false, own<&P::getOpticalUnitSNR, Text>},
    {property::kOpticalUnitFW, true, Refresh::once, false, own<&P::getOpticalUnitFW, Text>},
    {property::kFilterInitialization, false, Refresh::once, false, own<&P::getFilterInitialization, Int>},
    {property::kGratingInitialization, false, Refresh::once, false, own<&P::getGratingInitialization, Int>},
    {property::kWavelengthCalibration, false, Refresh::once, false, own<&P::getWavelengthCalibration, Int>},
    {property::kLightSourceInitialization, false, Refresh::once, false,
     own<&P::getLightSourceInitialization, Int>},
    {property::kLastServiceDate, true, Refresh::once, false,
     [](const HeskServicePlugin& p, Value& v, CellSession&) {
         core::datetime date;
         p.getLastServiceDate(date);
         v = date.toString();
     }},
    {property::kNextServiceDate, true, Refresh::once, false,
     [](const HeskServicePlugin& p, Value& v, CellSession&) {
         core::datetime date;
         p.getNextServiceDate(date);
         v = date.toString();
     }},
    {property::kDarkCurrentAdjustment, true, Refresh::liveVis, false,
     own<&P::getDarkCurrentAdjustment, Text>},
    {property::kBaselineAdjustment, true, Refresh::live, false, own<&P::getBaselineAdjustment, Text>},
    {property::kLampUsage, false, Refresh::once, true, fromCell<&P::getLampUsage, Int>},
    {property::kLidStatus, false, Refresh::live, true, fromCell<&P::getLidStatus, Int>},
    {property::kBarcode, false, Refresh::once, false, own<&P::getBarcodeReaderState, Int>},
    {property::kSampleHolderPosition, true, Refresh::live, true, fromCell<&P::getSampleHolderPosition, Text>},
    {property::kFilterPosition, false, Refresh::live, true, fromCell<&P::getFilterPos, Int>},
    {property::kCurrentWavelength, true, Refresh::live, true, fromCell<&P::getCurrentWavelength, Text>},
    {property::kCurrentSampleEnergy, false, Refresh::live, true, nullptr},
    {property::kCurrentReferenceEnergy, false, Refresh::live, true, nullptr},
    {property::kCurrentGain, false, Refresh::once, true, fromCell<&P::getCurrentGain, Int>},
};

const PropertyEntry* entryOf(const std::string& path)
{
    for (const PropertyEntry& entry : kEntries)
        if (path == entry.path)
            return &entry;
    return nullptr;
}

bool refreshedNow(const PropertyEntry& entry)
{
    return entry.refresh == Refresh::live || (entry.refresh == Refresh::liveVis && g_InstrumentType == 1);
}

// The cell's lease for the reads of one request; refused, the reads fall
// back on their own.
class CellReads
{
public:
    CellReads(std::shared_ptr<resource::component::ResourceServiceProxy> resources, const char* caller)
        : m_service(std::move(resources)), m_lease(m_service.get(), "RES_MEASURECELL")
    {
        if (!m_lease.isActive())
            CORE_LOG_ERROR(HESK3, core::log::kLevelError,
                           "HeskServicePlugin::%s(%d) request resource failed!", caller, __LINE__);
    }
    CellSession& session() { return m_lease.session(); }

private:
    std::shared_ptr<resource::component::ResourceServiceProxy> m_service;
    CellLease m_lease;
};

} // namespace

HeskServicePlugin::PropertyTable HeskServicePlugin::initialPropertyTable()
{
    PropertyTable table;
    for (const PropertyEntry& entry : kEntries)
        table[entry.path] = entry.text ? Value(std::string()) : Value(std::int32_t{0});
    return table;
}

std::int32_t HeskServicePlugin::intEntry(const char* path) const
{
    const auto found = m_properties.find(path);
    const auto* value = found != m_properties.end() ? std::get_if<std::int32_t>(&found->second) : nullptr;
    return value != nullptr ? *value : 0;
}

void HeskServicePlugin::readEnergies(CellSession& cell, bool sample, bool reference)
{
    std::int32_t sampleEnergy = intEntry(property::kCurrentSampleEnergy);
    std::int32_t referenceEnergy = intEntry(property::kCurrentReferenceEnergy);
    getCurrentEnergy(sampleEnergy, referenceEnergy, cell);
    if (sample)
        m_properties[property::kCurrentSampleEnergy] = sampleEnergy;
    if (reference)
        m_properties[property::kCurrentReferenceEnergy] = referenceEnergy;
}

void HeskServicePlugin::readEntry(const char* path, CellSession& cell)
{
    const PropertyEntry* entry = entryOf(path);
    if (entry == nullptr)
        return;
    if (entry->read == nullptr) {
        readEnergies(cell, path == std::string(property::kCurrentSampleEnergy),
                     path == std::string(property::kCurrentReferenceEnergy));
        return;
    }
    // Writes keep an entry's kind (setProperty checks it).
    entry->read(*this, m_properties[path], cell);
}

bool HeskServicePlugin::getProperty(const std::string& path, qdhesk3::PropertyValue& value)
{
    const auto found = m_properties.find(path);
    if (found == m_properties.end())
        return false;
    const PropertyEntry* entry = entryOf(path);
    if (entry != nullptr && refreshedNow(*entry)) {
        if (entry->cell) {
            CellReads reads(resources(), __func__);
            readEntry(entry->path, reads.session());
        } else {
            CellSession none;
            readEntry(entry->path, none);
        }
    }
    value = found->second;
    return true;
}

bool HeskServicePlugin::writeProperty(const std::string& path, const qdhesk3::PropertyValue& value)
{
    const auto* text = std::get_if<std::string>(&value);
    const auto* number = std::get_if<std::int32_t>(&value);
    if (path == property::kInstrumentSNR)
        return text != nullptr && setInstrumentSNR(*text);
    if (path == property::kOpticalUnitSNR)
        return text != nullptr && setOptUnitSNR(*text);
    if (path == property::kLampUsage)
        return number != nullptr && resetLampUsage(*number);
    if (path == property::kNextServiceDate)
        return text != nullptr && setNextServiceDate(*text);
    if (path == property::kLastServiceDate)
        return text != nullptr && setLastServiceDate();
    return false; // read-only
}

bool HeskServicePlugin::setProperty(const std::string& path, const qdhesk3::PropertyValue& value)
{
    const auto found = m_properties.find(path);
    if (found == m_properties.end() || !writeProperty(path, value)) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError, "HeskServicePlugin::%s(%d) Set property(%s) failed.",
                       __func__, __LINE__, path.c_str());
        return false;
    }
    // The service log has just dated the last service itself.
    if (path != property::kLastServiceDate)
        found->second = value;
    CORE_LOG(HESK3, core::log::kLevelEvent, "HeskServicePlugin::%s(%d) Set property(%s) succeed.", __func__,
             __LINE__, path.c_str());
    return true;
}

bool HeskServicePlugin::initialProperties()
{
    CellSession none;
    for (const PropertyEntry& entry : kEntries)
        if (!entry.cell && (entry.refresh != Refresh::liveVis || g_InstrumentType == 1))
            readEntry(entry.path, none);
    CellReads reads(resources(), __func__);
    for (const PropertyEntry& entry : kEntries) {
        if (!entry.cell)
            continue;
        if (entry.read != nullptr)
            readEntry(entry.path, reads.session());
        else if (entry.path == std::string(property::kCurrentSampleEnergy))
            readEnergies(reads.session(), true, true);
    }
    return true;
}

std::shared_ptr<resource::component::ResourceServiceProxy> HeskServicePlugin::resources() const
{
    return m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr;
}

} // namespace hesk3::component
