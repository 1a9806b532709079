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
// that leaves the note, and the start (settleAtStart), with the optical
// unit's state known, completes the update the note names only when it finds
// that image in the data root and the board running firmware; otherwise the
// note goes and nothing is entered or cleared (the start offers the update
// again). A note that names no image (an older form, a time as text) goes
// as well. The note goes last: a stop inside a completion leaves it for the
// next start, which completes it again (the entry made once).
//
// The update's history entry is made by the start with the optical unit's
// version at hand (setup::SystemInfo::recordFirmwareUpgrade), from the
// EEPROM's marker, which lasts until then.

#include "core/step_hook.h"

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

    // The board holds the whole image of this edition's firmware file;
    // false when the note could not be made.
    static bool markDue();
    // A note lies in the data root (of any form).
    static bool due();
    // The completion: blanks, marker, then the note goes. The methods that
    // kept their blanks.
    static std::vector<std::string> complete(const Resources& resources);
    // The start, the optical unit's state known: removes what a kill left of
    // a note's write; completes the update a note names once the board runs
    // firmware and the image is there, else lets the note go; then enters
    // an optical-unit update the EEPROM's marker asks for with the version
    // the board reports (left for a later start while it reports none). The
    // methods that kept their blanks.
    static std::vector<std::string> settleAtStart(const Resources& resources, bool unitRuns,
                                                  const std::string& unitVersion);

    // Heard by tests after each step of a completion: "coded test cleared",
    // "cleared", "marked".
    static core::step_hook steps;
};

} // namespace setup
