#pragma once
// The completion of an optical-unit firmware update, made only when the board
// runs the new firmware: the stored blanks of the old optics cleared (the
// coded test's, then every method's), the EEPROM's upgrade marker for the
// optical unit, and, once the board reports its version, the update's
// instrument-history entry with that version.
//
// The update task notes the completion due once the board holds the whole
// image, before the board boots it (markDue): a note in the data root names
// the image ("opticalunit_update_due.<file>.<size>", an empty file dated when
// it was made, which needs no room). The progress screen completes the update
// once the boot step has been answered (complete()). An end or a kill before
// that leaves the note, and the start (settleAtStart), with what the board
// answered, completes the update the note names only when it finds that
// image in the data root and the board running firmware that reports a
// version; a board in its boot loader, or an image gone, lets the note go
// with nothing entered or cleared (the start offers the update again), and
// while nothing is known of the board (the cell did not connect) or its
// version is no version text the note waits for a later start. A note that
// names no image (an older form, a time as text) goes as well. The note goes
// last and only once the completion is whole: a stop inside it, a method
// that kept its old blank, a marker that could not be set or an entry
// neither stored nor kept leaves it for the next start, which completes it
// again (the entry made once).
//
// The update's history entry is made here, by the start, with the version
// the board reports: for an update the screen completed from the EEPROM's
// marker, which lasts until then (setup::UpgradeMarker::enter); for one the
// start completes itself, dated by its note.

#include "core/step_hook.h"
#include "device/component/cell/IOpticalUnit.h"

#include <memory>
#include <string>
#include <vector>

namespace resource::component {
class ResourceServiceProxy;
}

namespace setup {

class OpticalUnitUpdate
{
public:
    using Resources = std::shared_ptr<resource::component::ResourceServiceProxy>;
    using FirmwareState = device::component::IOpticalUnit::FirmwareState;

    // The board holds the whole image of this edition's firmware file;
    // false when the note could not be made.
    static bool markDue();
    // A note lies in the data root (of any form).
    static bool due();
    // The completion: blanks, marker, then the note goes once all of it was
    // made. The methods that kept their blanks.
    static std::vector<std::string> complete(const Resources& resources);
    // The start, with what the board answered and the version it reports:
    // removes what a kill left of a note's write; completes the update a
    // note names, lets the note go or leaves it (above); then enters an
    // optical-unit update the EEPROM's marker asks for with that version
    // (left for a later start while the board runs none or reports none).
    // The methods that kept their blanks.
    static std::vector<std::string> settleAtStart(const Resources& resources, FirmwareState unit,
                                                  const std::string& unitVersion);

    // Heard by tests after each step of a completion: "coded test cleared",
    // "cleared", then "marked" (the screen's) or "entered" (the start's).
    static core::step_hook steps;
};

} // namespace setup
