#pragma once
// The upgrade marker a firmware update leaves in the EEPROM for the next
// start: 0 no upgrade pending, 1 instrument firmware, 2 optical-unit
// firmware. The screens (ContextHelper) and the start (setup::SystemInfo for
// the instrument's own update, setup::OpticalUnitUpdate for the optical
// unit's) read and write it here; each EEPROM operation leases "RES_EEPROM"
// for the one operation, and a refused lease is logged and answered false
// without touching the EEPROM.
//
// The update's history entry is made once, at the first start after it whose
// entry the history takes (enter): the entry's time stands in the data root
// ("upgrade_entry", a mark that needs no room) from before the entry is
// written until the marker is cleared, so that a stop between the two finds
// the entry and adds none; a time that cannot be kept there leaves the entry
// to a later start, and so does an entry the history refuses.

#include <cstdint>
#include <functional>
#include <memory>

class InstrumentHistoryOperationRecord;

namespace resource::component {
class ResourceServiceProxy;
}

namespace setup {

struct UpgradeMarker
{
    using Resources = std::shared_ptr<resource::component::ResourceServiceProxy>;
    static constexpr std::uint32_t kNone = 0;
    static constexpr std::uint32_t kInstrumentFw = 1;
    static constexpr std::uint32_t kOpticalUnitFw = 2;

    // True when a marker with a valid check value was read; type receives it
    // then (it stays unchanged otherwise).
    static bool readEeprom(const Resources& resources, std::uint32_t& type);
    // Writes the marker; types other than 1 and 2 are written as 0. True when
    // the EEPROM component reports the write done.
    static bool writeEeprom(const Resources& resources, std::uint32_t type);
    // Back to "no upgrade pending" (reads as type 0).
    static bool resetEeprom(const Resources& resources);

    // The marker's three operations: read gives the upgrade type (false when
    // it cannot be read), clear sets it to none, reset clears an unreadable
    // one. A test may stand them in for the EEPROM's.
    std::function<bool(std::uint32_t& type)> read;
    std::function<bool()> clear;
    std::function<bool()> reset;

    // The EEPROM's, through the resource service.
    static UpgradeMarker eeprom(const Resources& resources);

    // When the marker names the update of that type: its history entry (a
    // general operation dated at the first try, filled by fill) made once,
    // then the marker cleared. False when the marker names another type or
    // cannot be read, or the entry waits for a later start.
    bool enter(const Resources& resources, std::uint32_t type,
               const std::function<void(InstrumentHistoryOperationRecord&)>& fill) const;
    // The marker cleared, and with it the time an entry kept.
    bool finish() const;
};

} // namespace setup
