#pragma once
// A change of a lamp's usage counter, recorded only once the cell shows it
// made and whole at any end: the counter in the cell, the old lamp's stored
// blanks cleared (method::BlankClearing) and the change's instrument-history
// entry. The settings screen's reset, a PC's lamp write, the final
// inspection's resets (which keep no record: no entry, the blanks kept) and
// the start call it.
//
//   const setup::LampChange::Outcome done =
//       setup::LampChange::change(resources, 1, -1, setup::LampChange::Usage::Last);
//
// One change at a time: a second one waits for the first to end, its records
// with it. Before the counter's command goes to the cell a note in the data
// root names the change: the lamp, what is written, what it records, the
// counters read before it and the entry's time
// ("lamp_change_due.<lamp>.<value>.<l|t|n>.<last>.<total>", an empty file
// dated by that time, which needs no room). What decides is the cell's
// counters as it reports them after the command against those it reported
// before (IOpticalUnit::LampCounterWrite::shows): a reset by the total and
// the usage since the last reset, a write by the total; its answer alone
// never does. A change the cell took clears the blanks, enters the entry
// (kept for a later start when the history refuses it) and then lets the
// note go; one it did not take lets the note go with nothing changed. A
// change that would leave every counter as it was is no change: done, with
// no entry and the blanks kept; for a reset that is one from counters both
// zero (on a cell that keeps the total, a reset from no usage since the
// last one reads as not made: LampCounterWrite::unchanged). A note that
// a kill, an undecided change (the counters did not read after the
// command, whatever it answered) or a record that could not be made (a
// method that kept its blank, an entry neither stored nor kept) leaves is
// settled by the next change or by the start (settleAtStart), each with
// the cell at hand, by the counters the note names, also once the lamp has
// burned on: the counters show the change (finished as above) or not (the
// note goes, the blanks kept, no entry), and a counter that does not read
// leaves the note for later. A running program also settles it at the next
// read of the counters (readCounters). A failed read after the command is
// made again at once a few times, before the lamp burns far past them; a
// change whose reads all fail waits for that next read, and where the lamp
// burned on so long meanwhile that the counters cannot tell, it is taken
// as not made (LampCounterWrite::shows).
//
// A change holds the end (core/shutdown_latch.h): it is not begun once the
// end has begun, and the end waits for one under way, the cell's answer to
// its command and the read after it among it.

#include "core/step_hook.h"
#include "device/component/cell/IOpticalUnit.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace device::component {
class MeasureCellProxy;
}
namespace resource::component {
class ResourceServiceProxy;
}

namespace setup {

class LampChange
{
public:
    using Resources = std::shared_ptr<resource::component::ResourceServiceProxy>;

    enum class Outcome
    {
        NotBegun,  // nothing sent to the cell, nothing changed
        Refused,   // the cell refused the command, its counters as they were
        NotTaken,  // the counters read after the command show the change not made
        Undecided, // the counters did not read after the command: nothing
                   // changed now; a later change or start reads them
        Done,      // the cell's counters show it, the records made with it
    };
    struct Result
    {
        Outcome outcome = Outcome::NotBegun;
        bool entered = false; // an entry was made (stored, or kept for a later start)
        // The methods that kept a stored blank: this change's, or, for one
        // not done, those of an earlier change it settled first.
        std::vector<std::string> kept;
        bool done() const { return outcome == Outcome::Done; }
    };
    // Which of the lamp's counters the entry names as the old usage; or no
    // record at all (a production command: no entry, the blanks kept).
    enum class Usage
    {
        Last,     // the usage since the last reset
        Total,    // the total usage
        NoRecord, // none
    };
    using FirmwareState = device::component::IOpticalUnit::FirmwareState;

    // Lamp 1 is the VIS edition's T lamp, 2 the UV edition's X lamp; a
    // negative value resets the counter, any other is written as its total.
    // Not begun when the counter does not read first, or a note of an
    // earlier change lies there that the counter cannot settle.
    static Result change(const Resources& resources, std::uint8_t lamp, std::int64_t value, Usage oldUsage);

    // The start, with what the optical unit's board answered: removes what a
    // kill left of a note's write and, while its firmware runs, settles the
    // notes the counters can (left as they are otherwise). The methods that
    // kept their blanks.
    static std::vector<std::string> settleAtStart(const Resources& resources, FirmwareState unit);

    // A read of a lamp's counters, as every reader of them outside a change
    // makes it (the settings screen, the PC's lamp property, the production
    // and final-inspection commands), on the cell the caller has leased: a
    // change left undecided is settled first, as the start would (the
    // records made, or the note let go), by the counters read now, so that
    // the lamp does not burn far past the counters its note names. Not while
    // another change is under way, which settles it itself, nor once the
    // end has begun. False when the counters do not read.
    static bool readCounters(const Resources& resources, device::component::MeasureCellProxy& cell,
                             std::uint8_t lamp, device::component::IOpticalUnit::SlampStatus& status);

    // A note of a change lies in the data root.
    static bool due();

    // Heard by tests after each step of a change: "leased", "read", "noted",
    // "written", "cleared", "entered", by the settle of a note "settled", and
    // by a change that waits for another under way "waits".
    static core::step_hook steps;
};

} // namespace setup
