#pragma once
// The process-wide description of the instrument's optical unit: a copy of
// the last device-information record read from the cell. Its instrument type
// (0 undefined, 1 VIS edition, 2 UV edition) decides the edition-dependent
// behaviour. Only the cell adapter's device-information read writes it; any
// thread reads it. Reads and writes take a lock, so no reader ever sees a
// half-written record.

#include "device/component/cell/IOpticalUnit.h"

#include <mutex>

namespace device::component {

class InstrumentDeviceInfo
{
public:
    IOpticalUnit::SdeviceInfo get() const;
    void set(const IOpticalUnit::SdeviceInfo& info);
    uint32_t instrumentType() const;

private:
    mutable std::mutex m_mutex;
    IOpticalUnit::SdeviceInfo m_info;
};

extern InstrumentDeviceInfo g_instrumentDeviceInfo;

} // namespace device::component
