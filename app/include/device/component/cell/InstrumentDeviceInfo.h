#pragma once
// The process-wide description of the instrument's optical unit: a copy of
// the last device-information record read from the cell. The type it names
// (0 undefined, 1 VIS edition, 2 UV edition) is offered to the instrument's
// edition (g_InstrumentType, setup/InstrumentEdition.h), which is what every
// edition-dependent behaviour reads; reportedType() is what the cell itself
// said, for the start's comparison with the EEPROM. Only the cell adapter's
// device-information read writes it; any thread reads it. Reads and writes
// take a lock, so no reader ever sees a half-written record.
//
// Besides, whether a connect with the cell is under way: set by the cell's
// delegate from its start until its first connect has ended, and during each
// later one, so that the start judges the cell by its answer, never by how
// long a loaded machine took to get it.

#include "device/component/cell/IOpticalUnit.h"

#include <atomic>
#include <mutex>

namespace device::component {

class InstrumentDeviceInfo
{
public:
    IOpticalUnit::SdeviceInfo get() const;
    // Keeps the record and offers its type as the instrument's edition.
    void set(const IOpticalUnit::SdeviceInfo& info);
    // The type the cell's last identity named; 0 before the cell identified.
    uint32_t reportedType() const;
    // Whether the text is a version as the identity's version field (3)
    // holds one: whole numbers separated by single dots ("2.1.3"), at most
    // 32 characters. The record keeps the field as the cell sent it; a
    // version that is none ("x", empty) names no firmware.
    static bool isVersionText(const std::string& text);

    void setConnecting(bool connecting) { m_connecting.store(connecting); }
    bool connecting() const { return m_connecting.load(); }

private:
    mutable std::mutex m_mutex;
    IOpticalUnit::SdeviceInfo m_info;
    std::atomic<bool> m_connecting{false};
};

extern InstrumentDeviceInfo g_instrumentDeviceInfo;

} // namespace device::component
